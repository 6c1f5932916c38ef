/*
 * Gives read-only access to three shared sound clips and an item list limit, so that callers need
 * not know the store behind them.
 */
#pragma once
#include <memory>

#include "engine/media/AudioClip.h"

namespace Orvo::EscapeFramework {

class IEscapeGameDefinsDataStore {
  public:
    virtual ~IEscapeGameDefinsDataStore() = default;
    virtual std::shared_ptr<gh::AudioClip> DecisionSE() const = 0;
    virtual std::shared_ptr<gh::AudioClip> DiscoverSE() const = 0;
    virtual std::shared_ptr<gh::AudioClip> CancelSE() const = 0;
    virtual int MAX_ITEM_LIST_COUNT() const = 0;
};

}  // namespace Orvo::EscapeFramework
