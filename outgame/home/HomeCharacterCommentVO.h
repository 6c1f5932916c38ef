#pragma once
#include <cstdint>
#include <string>

#include "engine/object/Fields.h"
#include "story/scenario/Character.h"
#include "story/scenario/VocabularyParser.h"
#include "story/stage/Expression.h"

namespace WVRNEscapeOut {

// One row of the home-comment sheet: what a character says for a range of episodes of a chapter.
class HomeCharacterCommentVO {
  public:
    int32_t ChapterNumber() const { return 章; }
    int32_t MinSectionNumber() const { return 開始エピソード; }
    int32_t MaxSectionNumber() const { return 終了エピソード; }
    // Read from the text on every call; a name the story engine does not know gives NONE.
    Orvo::ADVGame::Character Character() const {
        return Orvo::ADVGame::VocabularyParser::Parse<Orvo::ADVGame::Character>(キャラクター);
    }
    Orvo::ADVGame::Expression CharacterExpression() const {
        return Orvo::ADVGame::VocabularyParser::Parse<Orvo::ADVGame::Expression>(表情);
    }
    const std::string& Comment() const { return コメント; }

    bool Covers(int32_t chapter, int32_t episode) const {
        return 章 == chapter && 開始エピソード <= episode && episode <= 終了エピソード;
    }

    int32_t 章 = 0;
    int32_t 開始エピソード = 0;
    int32_t 終了エピソード = 0;
    std::string キャラクター;
    std::string 表情;
    std::string コメント;

    static void Fields(gh::FieldSet<HomeCharacterCommentVO>& f) {
        f("章", &HomeCharacterCommentVO::章);
        f("開始エピソード", &HomeCharacterCommentVO::開始エピソード);
        f("終了エピソード", &HomeCharacterCommentVO::終了エピソード);
        f("キャラクター", &HomeCharacterCommentVO::キャラクター);
        f("表情", &HomeCharacterCommentVO::表情);
        f("コメント", &HomeCharacterCommentVO::コメント);
    }
};

}  // namespace WVRNEscapeOut
