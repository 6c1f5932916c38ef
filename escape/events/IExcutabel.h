/*
 * Two entry points for running events, one for scene load and one for updates.
 */
#pragma once

namespace Orvo::EscapeFramework {

class IExcutabel {
  public:
    virtual ~IExcutabel() = default;
    virtual void ExcuteSceneLoadTimingEvent() = 0;
    virtual void ExcuteUpdateEvent() = 0;
};

}  // namespace Orvo::EscapeFramework
