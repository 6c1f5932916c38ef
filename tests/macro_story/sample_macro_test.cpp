/*
 * Parses the sample lantern macro and checks it against the sprite, audio and item stores, so that
 * a misspelt name shows up here. One pass over the cuts resolves what each one names and gathers
 * the jump tags; a second pass then checks jumps and choice targets against those tags. The second
 * pass needs the complete set, because a jump may point to a later cut.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/media/Sprite.h"
#include "engine/media/TextAsset.h"
#include "engine/scene/DataAsset.h"
#include "escape/items/ItemDataStore.h"
#include "macro_story/parser/OrvoADVMacroParseUtil.h"
#include "story/audio/ADVAudioDataStore.h"
#include "story/cuts/CommandWrapVO.h"
#include "story/stage/ADVSpriteDataStore.h"
#include "tests/support/Harness.h"

using namespace Orvo::ADVGame;

namespace {

// Everything the lantern macro names is in the stores, and each jump lands on its tagged cut.
TEST(SampleMacro, TheLanternSceneNamesOnlyWhatTheStoresHoldAndJumpsLandOnTheirTags) {
    gh::test::Harness h(gh::test::Harness::SampleContent());
    auto text = gh::TextAsset::Load("macros/warehouse_lantern");
    auto sprites = gh::Assets::Load<ADVSpriteDataStore>("assets/ADVSpriteDataStore");
    auto audio = gh::Assets::Load<ADVAudioDataStore>("assets/ADVAudioDataStore");
    auto items = gh::Assets::Load<Orvo::EscapeFramework::ItemDataStore>("assets/ItemDataStore");
    auto cuts = ParseUtil::OrvoADVMacroParseUtil(text->text).Deserialize();
    // Keeps the loops below from passing on a macro that yields few cuts or none.
    ASSERT_GT(cuts.size(), 10u);

    std::set<std::string> catalogue;
    for (const auto* item : items->Items()) catalogue.insert(item->ItemName());
    std::set<std::string> tags;
    for (size_t i = 0; i < cuts.size(); ++i) {
        ICutVO& cut = *cuts[i];
        // The stores must be handed over before the sprite and audio getters below are asked,
        // since those look names up in them.
        cut.SetDataStore(sprites, audio);
        // Added to each failure message, so that the faulty cut can be found in the macro by
        // number and text.
        const std::string where = "cut " + std::to_string(cut.Number()) + " " + cut.WindowVO().WindowText();
        // A cut may leave out background, music or sound; only a name that was written has to
        // resolve.
        if (!cut.BGValue().empty()) {
            EXPECT_TRUE(cut.BackgroundVO()->SpriteBackGround()) << where;
        }
        if (!cut.BGMValue().empty()) {
            EXPECT_NE(cut.OrvoAudio(), nullptr) << where;
        }
        if (!cut.SEValue().empty()) {
            EXPECT_NE(cut.SE(), nullptr) << where;
        }
        for (const auto& character : cut.Caracters()) {
            // NONE means that the name written in the macro matches no known character.
            EXPECT_NE(character->Character(), Character::NONE) << where;
            if (!character->SpriteBodyName().empty()) {
                EXPECT_TRUE(character->BodySprite()) << where;
            }
            if (!character->SpriteFaceName().empty()) {
                EXPECT_TRUE(character->FaceSprite()) << where;
            }
        }
        for (const auto& command : cut.Commands()) {
            // Of all commands only these three can name an item; the others are left to the checks
            // on tags.
            const auto type = command->CommandHeadVO().CommandType();
            if (type != CommandType::TERM && type != CommandType::ITEMGET && type != CommandType::ITEMLOST)
                continue;
            const CommandVO* target =
                CommandWrapVO::FindValue(command->CommandValues(), CommandValueType::TARGET);
            ASSERT_NE(target, nullptr) << where;
            // Getting or losing always targets an item. A term does so only with a have or
            // don't-have test; with a count test the target is a counter, which the item catalogue
            // does not hold.
            if (type != CommandType::TERM ||
                CommandWrapVO::FindValue(command->CommandValues(), CommandValueType::HAVE_ITEM) ||
                CommandWrapVO::FindValue(command->CommandValues(), CommandValueType::DONT_HAVE_ITEM)) {
                EXPECT_TRUE(catalogue.contains(target->Value())) << where;
            }
        }
        if (const std::string tag = cut.SelTagValue(); !tag.empty()) {
            tags.insert(tag);
            // The runner continues at list position Number - 1, and never at the end.
            ASSERT_GE(cut.Number(), 1) << tag;
            ASSERT_LT(static_cast<size_t>(cut.Number()), cuts.size()) << tag;
            // Number counts the sets of the macro, including skipped ones, while the list holds
            // only the cuts. A cut with Number 5 must therefore sit at position 4 for a jump to
            // reach it, which holds when exactly one set was skipped before it.
            EXPECT_EQ(cuts[cut.Number() - 1]->SelTagValue(), tag);
        }
    }
    for (const auto& cut : cuts) {
        if (!cut->JumpToValue().empty()) {
            EXPECT_TRUE(tags.contains(cut->JumpToValue())) << cut->JumpToValue();
        }
        for (const auto& command : cut->Commands())
            if (command->CommandHeadVO().CommandType() == CommandType::SELADD) {
                const CommandVO* target =
                    CommandWrapVO::FindValue(command->CommandValues(), CommandValueType::TARGET);
                // An option without a target fails here, before the pointer is used.
                ASSERT_NE(target, nullptr);
                EXPECT_TRUE(tags.contains(target->Value())) << target->Value();
            }
    }
}

}  // namespace
