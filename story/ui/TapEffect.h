#pragma once
#include "engine/object/Component.h"

// The mark left where the player touched; it removes itself a second after it appears.
class TapEffect : public gh::Component {
  public:
    static constexpr double LIFETIME_SECONDS = 1.0;
    void Start() override;
};
