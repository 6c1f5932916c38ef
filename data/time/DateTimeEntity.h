#pragma once
#include "data/time/DateTimeState.h"
#include "engine/core/DeviceClock.h"

// A local date and whether it holds anything. The default date is 0001-01-01 00:00:00.
class DateTimeEntity {
  public:
    explicit DateTimeEntity(::DateTimeState state) : DateTimeState(state) {}
    explicit DateTimeEntity(const gh::LocalDateTime& date)
        : Date(date), DateTimeState(::DateTimeState::CONTAINS) {}

    gh::LocalDateTime Date;
    ::DateTimeState DateTimeState = ::DateTimeState::EMPTY;
};
