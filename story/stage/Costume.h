/*
 * Numbers the costumes and gives the field code a table that pairs each value with its written
 * name. The two lists must stay in step: a value added to the enum also needs a line in Get.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// Body pictures. Only the macro runner chooses bodies by costume.
enum class Costume : int32_t {
    // Body records start with this value until a costume is set.
    NONE = 0,
    通常服 = 1,
    制服冬服 = 2,
    私服部屋着 = 3,
    私服コート = 4,
    冬服 = 5,
    私服冬服 = 6,
    制服ジャージ = 7,
};

}  // namespace Orvo::ADVGame

template <>
struct gh::EnumNames<Orvo::ADVGame::Costume> {
    using E = Orvo::ADVGame::Costume;
    static const std::vector<std::pair<const char*, E>>& Get() {
        // Built on the first call and shared by later ones, so the returned reference stays valid
        // after the call.
        static const std::vector<std::pair<const char*, E>> names{
            {"NONE", E::NONE},
            {"通常服", E::通常服},
            {"制服冬服", E::制服冬服},
            {"私服部屋着", E::私服部屋着},
            {"私服コート", E::私服コート},
            {"冬服", E::冬服},
            {"私服冬服", E::私服冬服},
            {"制服ジャージ", E::制服ジャージ},
        };
        return names;
    }
};
