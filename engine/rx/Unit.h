#pragma once

namespace gh::rx {

// The value of a stream that only says "it happened" (a click, a frame, a timer).
struct Unit {
    bool operator==(const Unit&) const = default;
};

}  // namespace gh::rx
