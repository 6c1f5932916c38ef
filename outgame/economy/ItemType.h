#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::WVRNEscape {

// What an exchange row gives: tickets, a story item, or a keepsake (a picture to look at in the
// extras, kept once).
enum class ItemType : int32_t {
    NONE = 0,
    チケット = 1,
    ストーリー = 2,
    おまけ = 3,
};

}  // namespace Orvo::WVRNEscape

template <>
struct gh::EnumNames<Orvo::WVRNEscape::ItemType> {
    static const std::vector<std::pair<const char*, Orvo::WVRNEscape::ItemType>>& Get() {
        using Orvo::WVRNEscape::ItemType;
        static const std::vector<std::pair<const char*, ItemType>> names{
            {"NONE", ItemType::NONE},
            {"チケット", ItemType::チケット},
            {"ストーリー", ItemType::ストーリー},
            {"おまけ", ItemType::おまけ},
        };
        return names;
    }
};
