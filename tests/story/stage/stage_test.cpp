/*
 * Checks how the three-slot stage hands out slots, fades characters in and out, slides the speaker
 * to the centre and blackens silhouettes. The fixture plays one long wait, so the screen stays
 * open and no row touches the stage while the tests call it directly. The entities they pass in
 * belong to the sprite data asset, and some tests change an entity before showing it again. Checks
 * made with no step in between cover what must hold at once; those after a step cover where an
 * animation ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/story/support/StoryScreen.h"

using namespace storytest;

namespace {

class Stage : public ::testing::Test {
  protected:
    void SetUp() override {
        s.Start();
        s.Play({{"WAIT", "100"}});
        // Gets past the screen's own fade-in, which ends at 0.95 s, so that it does not mix with
        // the stage's animations.
        s.h.Step(1.0);
    }
    // The asset owns the entity; the pointer is borrowed.
    NewCharacterEntity* Entity(Character c) { return s.sprites->FindCharacterEntity(c); }
    NewCharactersWrapView& stage() { return s.stage(); }
    // Slots count from 1 as in the template's names, so slot(1) is characterViews[0] and n has to
    // be 1 to 3.
    NewCharacterView& slot(int n) { return *stage().characterViews[n - 1]; }
    float Alpha(int n) { return slot(n).canvasGroup->alpha; }
    // A slide moves the whole stage and not the slot: x = 350 brings slot 1, placed at -350, to
    // the centre.
    float X() { return stage().transform()->localPosition.x; }
    // Among three slots, index 2 is the front one.
    int Sibling(int n) { return slot(n).transform()->GetSiblingIndex(); }

    StoryScreen s;
};

struct CapacityCase {
    const char* name;
    std::vector<std::string> steps;  // a name puts that character on the stage; "-name" removes it
    // True if some step is expected to find no free slot.
    bool full;
};
void PrintTo(const CapacityCase& c, std::ostream* out) {
    for (const std::string& step : c.steps) *out << step << ' ';
    *out << (c.full ? "(full)" : "(room left)");
}

// Stage already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class StageCapacity : public Stage, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(StageCapacity, ThreeSlotsHoldThreeCharactersAtOnce) {
    bool full = false;
    for (const std::string& step : GetParam().steps) {
        Character c{};
        ASSERT_TRUE(gh::EnumFromName(step[0] == '-' ? step.substr(1) : step, c)) << step;
        if (step[0] == '-') {
            // No time is stepped after a removal, so the next newcomer arrives while the leaver is
            // still fading and must get the slot all the same.
            stage().HideView(c);
            continue;
        }
        try {
            stage().SetView(Entity(c));
        } catch (const gh::ContentError& e) {
            EXPECT_STREQ(e.what(), "表示キャラクターが満タンです");
            // A refused character must not be left half registered in a slot.
            EXPECT_EQ(stage().SlotOf(c), nullptr);
            full = true;
        }
        s.h.Step(0.3);
    }
    EXPECT_EQ(full, GetParam().full);
}

// In the last case シオン takes the slot アカリ left, so アカリ comes back to a full stage. Showing someone
// who is already there takes no further slot.
INSTANTIATE_TEST_SUITE_P(
    Speakers, StageCapacity,
    ::testing::Values(
        CapacityCase{"Three", {"ミナト", "アカリ", "トウマ"}, false},
        CapacityCase{"Four", {"ミナト", "アカリ", "トウマ", "シオン"}, true},
        CapacityCase{"ThreeShownAgain", {"ミナト", "ミナト", "アカリ", "アカリ", "トウマ", "ミナト"}, false},
        CapacityCase{"FourthAfterOneLeft", {"ミナト", "アカリ", "トウマ", "-アカリ", "シオン"}, false},
        CapacityCase{
            "LeaverBackWhenFull", {"ミナト", "アカリ", "トウマ", "-アカリ", "シオン", "アカリ"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stage, ASpeakerFadesInAndTheStageSlidesItsSlotToTheCentreAndFront) {
    stage().SetView(Entity(Character::ミナト));  // slot 1 sits at x = -350
    EXPECT_TRUE(slot(1).IsShowed());
    EXPECT_EQ(Sibling(1), 2);
    s.h.Step(0.1);
    // In-out quadratic easing is half way at half time.
    EXPECT_NEAR(X(), 175, 25);
    // 0.1 s of a 0.5 s fade gives 0.2, while the slide, at its half by now, takes 0.2 s in all.
    EXPECT_NEAR(Alpha(1), 0.2f, 0.05f);
    s.h.Step(0.15);
    EXPECT_FLOAT_EQ(X(), 350);
    EXPECT_FALSE(stage().IsAnimating());
    s.h.Step(0.3);
    EXPECT_FLOAT_EQ(Alpha(1), 1);
    EXPECT_FALSE(slot(1).IsAnimating());
}

TEST_F(Stage, ASlideAskedForDuringASlideIsDropped) {
    stage().SetView(Entity(Character::ミナト));
    // This slide is refused because the first still runs, yet the character gets its slot and
    // fades in. Showing it again later brings the slide and the front place.
    stage().SetView(Entity(Character::トウマ));  // slot 2, at x = 0
    s.h.Step(0.5);
    EXPECT_FLOAT_EQ(X(), 350);
    EXPECT_EQ(Sibling(1), 2);  // the newer speaker was not brought to the front
    EXPECT_TRUE(slot(2).IsShowed());
    stage().SetView(Entity(Character::トウマ));
    s.h.Step(0.3);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(Sibling(2), 2);
}

TEST_F(Stage, TheSameCharacterKeepsItsSlotAndOnlyChangesFace) {
    NewCharacterEntity* minato = Entity(Character::ミナト);
    // The face is read from the entity when it is shown, so a test changes the expression by
    // setting it here and calling SetView again.
    minato->SetFaceSprite(s.sprites->FindFaceSprite(Character::ミナト, Expression::真顔));
    stage().SetView(minato);
    s.h.Step(0.6);
    minato->SetFaceSprite(s.sprites->FindFaceSprite(Character::ミナト, Expression::笑顔));
    stage().SetView(minato);
    s.h.Frames(1);
    EXPECT_FLOAT_EQ(Alpha(1), 1);  // no second fade-in
    EXPECT_EQ(slot(1).characterFaceImage->sprite->name, "ミナト_笑顔");
    // Place and scale come from the face position in the entity's record, not from the picture.
    EXPECT_EQ(slot(1).characterFaceImage->transform()->localPosition, (gh::Vec3{0, 250, 0}));
    EXPECT_EQ(slot(1).characterFaceImage->transform()->localScale, (gh::Vec3{0.5f, 0.5f, 1}));
    EXPECT_EQ(stage().SlotOf(Character::ミナト), &slot(1));
    EXPECT_EQ(slot(2).Character(), nullptr);

    // Without a face record the face element keeps what it showed.
    minato->SetFaceSprite(nullptr);
    stage().SetView(minato);
    EXPECT_EQ(slot(1).characterFaceImage->sprite->name, "ミナト_笑顔");
}

TEST_F(Stage, ARemovedSlotIsFreeAtOnceAndTakenByTheNextNewcomer) {
    stage().SetView(Entity(Character::ミナト));
    stage().SetView(Entity(Character::アカリ));
    s.h.Step(0.6);
    stage().HideView(Character::ミナト);
    stage().SetView(Entity(Character::シオン));
    // The lowest free slot is taken: slot 1, although slot 3 was never used.
    EXPECT_EQ(stage().SlotOf(Character::シオン), &slot(1));
    EXPECT_TRUE(slot(1).IsShowed());
    // Runs past the end of the leaver's fade, which must not bring ミナト back into a slot.
    s.h.Step(0.6);
    EXPECT_EQ(stage().SlotOf(Character::ミナト), nullptr);
}

TEST_F(Stage, TheNoneCharacterTakesASlotWithoutFadeOrSlideAndKeepsIt) {
    // NONE uses up one of the three slots although nothing is seen, and HideView does not give
    // that slot back.
    stage().SetView(Entity(Character::NONE));
    s.h.Step(0.5);
    EXPECT_EQ(stage().SlotOf(Character::NONE), &slot(1));
    EXPECT_FALSE(slot(1).IsShowed());
    EXPECT_FLOAT_EQ(Alpha(1), 0);
    EXPECT_FLOAT_EQ(X(), 0);
    stage().HideView(Character::NONE);
    EXPECT_EQ(stage().SlotOf(Character::NONE), &slot(1));
}

TEST_F(Stage, SilhouetteOfAnAbsentCharacterPutsItOnStageAlreadyBlack) {
    stage().SetCharacterBlack(Character::アカリ, Entity(Character::アカリ));
    NewCharacterView* akari = stage().SlotOf(Character::アカリ);
    ASSERT_NE(akari, nullptr);
    // No frame has passed: the fade-in has begun and the body is already black, so the character
    // is not seen in colour first.
    EXPECT_TRUE(akari->IsAnimating());
    EXPECT_EQ(akari->characterBodyImage->color, gh::Color(0, 0, 0, 1));
    stage().ReSetCharacterBlack(Character::アカリ);
    EXPECT_EQ(akari->characterBodyImage->color, gh::Color(1, 1, 1, 1));
}

TEST_F(Stage, ABlackCharacterFadesOutBlackAndRegainsItsColoursAtTheEnd) {
    stage().SetCharacterBlack(Character::ミナト, Entity(Character::ミナト));
    s.h.Step(0.6);
    stage().HideView(Character::ミナト);
    // Half way through the fade-out the tint must still be black, or the colours would flash up
    // before the character is gone. It goes back to white once alpha is 0, ready for the slot's
    // next user.
    s.h.Step(0.3);
    EXPECT_EQ(slot(1).characterFaceImage->color, gh::Color(0, 0, 0, 1));
    s.h.Step(0.3);
    EXPECT_EQ(slot(1).characterFaceImage->color, gh::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(Alpha(1), 0);
}

TEST_F(Stage, ABodyWithoutPictureShowsTheTransparentPicture) {
    slot(1).toumei = gh::Sprite::Make("toumei", {4, 4});
    // Start gave every entity a body picture, so it is taken away again here, before the character
    // is shown.
    Entity(Character::トウマ)->characterBodySpriteVO.bodySprite = nullptr;
    stage().SetView(Entity(Character::トウマ));
    EXPECT_EQ(slot(1).characterBodyImage->sprite->name, "toumei");
    EXPECT_EQ(slot(1).characterBodyImage->transform()->localPosition, (gh::Vec3{0, -100, 0}));
}

}  // namespace
