#pragma once

namespace Orvo::EscapeFramework {

class AEvent;

class IJudgeIgnitionOverTheLimitUseCase {
  public:
    virtual ~IJudgeIgnitionOverTheLimitUseCase() = default;
    // True when the event may act now.
    virtual bool JudgeEventIgnitionOverTheLimit(const AEvent& gameEvent) = 0;
};

}  // namespace Orvo::EscapeFramework
