/*
 * Fixes the numbers and text names of the scene animations. One enum serves both directions: the
 * loader reads it for leaving and the screen's root for entering, and each has values it does not
 * animate.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

// How a screen leaves (CenterScale, SlideOutToLeft) or enters (any) when scenes change.
enum class SceneLoadTweenType : int32_t {
    CenterScale = 0,
    SlideInFromBottom = 1,
    SlideInFromRight = 2,
    SlideOutToLeft = 3,
};

template <>
struct gh::EnumNames<SceneLoadTweenType> {
    static const std::vector<std::pair<const char*, SceneLoadTweenType>>& Get() {
        // A new value needs a pair here and a case in both switches.
        static const std::vector<std::pair<const char*, SceneLoadTweenType>> names{
            {"CenterScale", SceneLoadTweenType::CenterScale},
            {"SlideInFromBottom", SceneLoadTweenType::SlideInFromBottom},
            {"SlideInFromRight", SceneLoadTweenType::SlideInFromRight},
            {"SlideOutToLeft", SceneLoadTweenType::SlideOutToLeft},
        };
        return names;
    }
};
