#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace gh {

// Where content sits in a rectangle (labels, grid cells). The value is row * 3 + column, rows
// from the top.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1: how far along the free space the content sits (x from the left, y from the top).
inline float AnchorAlongX(TextAnchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorAlongYFromTop(TextAnchor a) { return (static_cast<int>(a) / 3) * 0.5f; }

template <>
struct EnumNames<TextAnchor> {
    static const std::vector<std::pair<const char*, TextAnchor>>& Get() {
        static const std::vector<std::pair<const char*, TextAnchor>> names = {
            {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
            {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
            {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
            {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
            {"LowerRight", TextAnchor::LowerRight}};
        return names;
    }
};

}  // namespace gh
