#pragma once
#include <string>

#include "core/ArchitectureCoreADVGame.h"
#include "engine/object/Fields.h"
#include "escape/scenario/Character.h"
#include "escape/scenario/Expression.h"
#include "escape/scenario/NewCommand.h"
#include "escape/scenario/WindowVO.h"

// The scenario records (this row, its vocabularies and the scenario store) live with the rooms,
// not with the story runner: a room's story event holds its scenario and hands the rows to the
// runner, and the runner uses the room's controller, so the records sit in the lower of the two.
namespace Orvo::ADVGame {

// One scenario row. The field names are the sheet's column headers and the keys of the imported
// JSON rows; every cell is text, and the typed views below are read from it on each call.
class NewCutVO : public ArchitectureCore::ADVGame::AVO {
  public:
    std::string コマンド;
    std::string 値1;
    std::string 値2;
    std::string キャラクター;
    std::string 表情;
    std::string 文章;
    std::string 選択肢1;
    std::string 選択肢1飛び先;
    std::string 選択肢2;
    std::string 選択肢2飛び先;
    std::string 選択肢3;
    std::string 選択肢3飛び先;

    NewCommand Command() const;
    const std::string& PrimaryValue() const { return 値1; }
    const std::string& SecondaryValue() const { return 値2; }
    // 値2 of the form N-Msec (a held-back choice): N and M. Both are empty unless 値2 holds "sec".
    std::string ETCValueOne() const;
    std::string ETCValueTwo() const;
    Orvo::ADVGame::Character Character() const;
    Expression FaceExpression() const;
    const std::string& Context() const { return 文章; }
    // The speaker's on-screen name (none for NONE) and the line.
    Orvo::ADVGame::WindowVO WindowVO() const;
    const std::string& ChoiceOne() const { return 選択肢1; }
    const std::string& ChoiceOneJumpTarget() const { return 選択肢1飛び先; }
    const std::string& ChoiceTwo() const { return 選択肢2; }
    const std::string& ChoiceTwoJumpTarget() const { return 選択肢2飛び先; }
    const std::string& ChoiceThree() const { return 選択肢3; }
    const std::string& ChoiceThreeJumpTarget() const { return 選択肢3飛び先; }

    static void Fields(gh::FieldSet<NewCutVO>& f) {
        f("コマンド", &NewCutVO::コマンド);
        f("値1", &NewCutVO::値1);
        f("値2", &NewCutVO::値2);
        f("キャラクター", &NewCutVO::キャラクター);
        f("表情", &NewCutVO::表情);
        f("文章", &NewCutVO::文章);
        f("選択肢1", &NewCutVO::選択肢1);
        f("選択肢1飛び先", &NewCutVO::選択肢1飛び先);
        f("選択肢2", &NewCutVO::選択肢2);
        f("選択肢2飛び先", &NewCutVO::選択肢2飛び先);
        f("選択肢3", &NewCutVO::選択肢3);
        f("選択肢3飛び先", &NewCutVO::選択肢3飛び先);
    }
};

}  // namespace Orvo::ADVGame
