/*
 * Turns the text cells of a scenario row into typed values. The vocabulary cells go through
 * VocabularyParser, 値2 is split at its dashes, and WindowVO pairs the speaker's name with the
 * line.
 */
#include "escape/scenario/NewCutVO.h"

#include "escape/scenario/VocabularyParser.h"

namespace Orvo::ADVGame {

namespace {

constexpr std::string_view kSec = "sec";

std::string WithoutSec(std::string text) {
    // The search resumes at the erased position, because the following text has moved there.
    for (size_t at = text.find(kSec); at != std::string::npos; at = text.find(kSec, at))
        text.erase(at, kSec.size());
    return text;
}

}  // namespace

NewCommand NewCutVO::Command() const { return VocabularyParser::Parse<NewCommand>(コマンド); }

Orvo::ADVGame::Character NewCutVO::Character() const {
    return VocabularyParser::Parse<Orvo::ADVGame::Character>(キャラクター);
}

Expression NewCutVO::FaceExpression() const { return VocabularyParser::Parse<Expression>(表情); }

// Without a "-" there is no second part; both views then stay empty rather than reading the
// whole text as a choice number.
std::string NewCutVO::ETCValueOne() const {
    // For 2-3sec the dash is at index 1, so the result is 2.
    size_t dash = 値2.find('-');
    if (値2.find(kSec) == std::string::npos || dash == std::string::npos) return "";
    return 値2.substr(0, dash);
}

std::string NewCutVO::ETCValueTwo() const {
    size_t dash = 値2.find('-');
    if (値2.find(kSec) == std::string::npos || dash == std::string::npos) return "";
    size_t next = 値2.find('-', dash + 1);
    // A second dash ends the part: 2-3sec-x has dashes at 1 and 6, giving length 4, so 3sec is cut
    // out and becomes 3.
    size_t length = next == std::string::npos ? std::string::npos : next - dash - 1;
    return WithoutSec(値2.substr(dash + 1, length));
}

Orvo::ADVGame::WindowVO NewCutVO::WindowVO() const {
    Orvo::ADVGame::Character speaker = Character();
    const char* name = speaker == Orvo::ADVGame::Character::NONE ? "" : gh::EnumName(speaker);
    // The fallback keeps a null name from reaching WindowVO.
    return Orvo::ADVGame::WindowVO(name ? name : "", 文章);
}

}  // namespace Orvo::ADVGame
