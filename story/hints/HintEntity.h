#pragma once
#include <string>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// One hint row: the quest it belongs to, its number among that quest's hints and its page.
class HintEntity {
  public:
    int ID() const { return id; }
    int Chapter() const { return 章; }
    int Episode() const { return エピソード; }
    const std::string& number() const { return 番号; }
    const std::string& URL() const { return url; }

    int id = 0;
    int 章 = 0;
    int エピソード = 0;
    std::string 番号;
    std::string url;

    static void Fields(gh::FieldSet<HintEntity>& f) {
        f("id", &HintEntity::id);
        f("章", &HintEntity::章);
        f("エピソード", &HintEntity::エピソード);
        f("番号", &HintEntity::番号);
        f("url", &HintEntity::url);
    }
};

}  // namespace Orvo::ADVGame
