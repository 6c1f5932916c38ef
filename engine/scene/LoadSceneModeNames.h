/*
 * Specialises gh::EnumNames for LoadSceneMode with one table of text and value pairs, built on the
 * first call to Get and returned by reference afterwards.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"
#include "engine/scene/SceneManager.h"

// Scene files name a load mode "Single" or "Additive".
template <>
struct gh::EnumNames<gh::LoadSceneMode> {
    static const std::vector<std::pair<const char*, gh::LoadSceneMode>>& Get() {
        static const std::vector<std::pair<const char*, gh::LoadSceneMode>> names{
            {"Single", gh::LoadSceneMode::Single},
            {"Additive", gh::LoadSceneMode::Additive},
        };
        return names;
    }
};
