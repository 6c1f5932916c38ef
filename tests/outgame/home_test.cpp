/*
 * Checks which comment the home screen's character says and how the pictures change with it. Home
 * starts the sample content with a stored progress record, puts its own rows into the comment
 * table and opens the home scene, where the first comment is drawn; a tap draws again. The tests
 * then read the balloon text, the sprite names and the fade's alpha. Choosing rows and breaking
 * lines are also tested without a scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "engine/object/Find.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "outgame/controller/EscapeOutRepository.h"
#include "outgame/home/HomeCharacterCommentView.h"
#include "outgame/home/HomeCharacterDataStore.h"
#include "tests/support/Harness.h"

namespace {

using WVRNEscapeOut::HomeCharacterCommentVO;

HomeCharacterCommentVO Comment(int chapter, int from, int to, std::string character = "ミナト",
                               std::string face = "真顔", std::string text = "") {
    HomeCharacterCommentVO row;
    row.章 = chapter;
    row.開始エピソード = from;
    row.終了エピソード = to;
    row.キャラクター = std::move(character);
    row.表情 = std::move(face);
    // Without a text the row says its own range, so Comment(2, 1, 3) says "2:1-3" and a failure
    // names the row that was drawn.
    row.コメント =
        text.empty() ? std::to_string(chapter) + ":" + std::to_string(from) + "-" + std::to_string(to) : text;
    return row;
}

// The sample home screen of a player who has cleared quest 1 (or up to `highest`), with its
// comment table replaced.
class Home {
  public:
    explicit Home(std::vector<HomeCharacterCommentVO> rows, int current = 2, int highest = 1) {
        // The progress has to be stored before Splash loads. With the defaults, quest 2 is
        // current, which is chapter 1, episode 2.
        gh::Prefs::SetString("EscapeUserSaveDataStoreKey",
                             R"({"currentChapter":)" + std::to_string(current) +
                                 R"(,"currentSection":-1,"highestChapter":)" + std::to_string(highest) +
                                 R"(,"userAge":"","ticketCount":10,"pastRecoverTicketTime":0,)"
                                 R"("purchasedMoneyAmount":0})");
        h.Load("Splash");
        h.Step(1.6);
        store = h.Find<WVRNEscapeOut::EscapeOutRepository>()->homeCharacterDataStore.get();
        saved = store->homeCharacterCommentVOs;
        // Replaced before the home scene loads, because entering it already draws a comment.
        store->homeCharacterCommentVOs = std::move(rows);
        h.Load("01_Home");
        h.Step(1);  // past the first draw and the screen's entry
    }
    // Members are destroyed only after this body, so h and the store it holds are still there to
    // take the rows back.
    ~Home() { store->homeCharacterCommentVOs = saved; }

    std::string Comment() { return Path<gh::Text>("Canvas/Screen/CharacterView/Balloon/Comment")->text; }
    std::string Body() { return Path<gh::Image>("Canvas/Screen/CharacterView/Figure/Body")->sprite->name; }
    std::string Face() { return Path<gh::Image>("Canvas/Screen/CharacterView/Figure/Face")->sprite->name; }
    float Alpha() { return Path<gh::CanvasGroup>("Canvas/Screen/CharacterView")->alpha; }
    void Draw(std::vector<HomeCharacterCommentVO> rows) {
        store->homeCharacterCommentVOs = std::move(rows);
        ASSERT_TRUE(h.Tap("Canvas/Screen/CharacterView"));
    }
    template <class T>
    T* Path(const std::string& path) {
        return h.FindPath(path)->GetComponent<T>();
    }

    gh::test::Harness h{gh::test::Harness::SampleContent()};
    WVRNEscapeOut::DataStore::HomeCharacterDataStore* store = nullptr;
    std::vector<HomeCharacterCommentVO> saved;
};

}  // namespace

// For chapter 2, episode 3, both ends of a range count: 1-3 and 3-3 are kept, 4-6 starts too late,
// and 1-9 belongs to chapter 1. The rows keep their table order.
TEST(HomeCharacterDataStore, KeepsTheRowsOfTheChapterWhoseRangeHoldsTheEpisode) {
    WVRNEscapeOut::DataStore::HomeCharacterDataStore store;
    store.homeCharacterCommentVOs = {Comment(2, 1, 3), Comment(2, 4, 6), Comment(1, 1, 9), Comment(2, 3, 3)};
    std::vector<std::string> kept;
    for (const auto& row : store.CommentsFor(2, 3)) kept.push_back(row.Comment());
    EXPECT_EQ(kept, (std::vector<std::string>{"2:1-3", "2:3-3"}));
    EXPECT_TRUE(store.CommentsFor(3, 1).empty());
    EXPECT_EQ(Comment(1, 1, 1, "だれか", "謎").Character(), Orvo::ADVGame::Character::NONE);
}

TEST(HomeCharacterCommentView, ShowsTheSheetsLineBreaks) {
    EXPECT_EQ(Orvo::WVRNEscape::HomeCharacterCommentView::WithLineBreaks("灯台に¥n灯りを¥n"),
              "灯台に\n灯りを\n");
    // Only ¥ directly followed by n is a break; a space between them, or a backslash instead,
    // leaves the text alone.
    EXPECT_EQ(Orvo::WVRNEscape::HomeCharacterCommentView::WithLineBreaks("¥ n and \\n"), "¥ n and \\n");
}

TEST(HomeCharacter, EachTapDrawsAmongTheEligibleCommentsAtRandom) {
    Home home({Comment(1, 2, 2, "ミナト", "真顔", "一"), Comment(1, 2, 2, "ミナト", "笑顔", "二"),
               Comment(1, 3, 3, "ミナト", "驚き", "三")});
    std::set<std::string> seen{home.Comment()};
    // Stops once two comments were seen; with even draws, 40 taps would miss one of them about
    // once in 2^40 runs. The row for episode 3 would spoil the set if drawn.
    for (int i = 0; i < 40 && seen.size() < 2; ++i) {
        ASSERT_TRUE(home.h.Tap("Canvas/Screen/CharacterView"));
        home.h.Frames(1);
        seen.insert(home.Comment());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"一", "二"}));
}

TEST(HomeCharacter, AnotherCharacterFadesOutAndInTheSameOneChangesAtOnce) {
    Home home({Comment(1, 2, 2, "ミナト", "笑顔", "やあ")});
    EXPECT_EQ(home.Body(), "minato_stand");
    EXPECT_EQ(home.Face(), "minato_pose_笑顔");
    EXPECT_EQ(home.Alpha(), 1) << "the first picture shows without a fade";

    home.Draw({Comment(1, 2, 2, "アカリ", "驚き", "わっ")});
    // At 0.15 seconds the old figure is still fading, at 0.35 the new one is in place, and by 0.95
    // it is fully visible.
    home.h.Step(0.15);
    EXPECT_LT(home.Alpha(), 1);
    EXPECT_EQ(home.Body(), "minato_stand") << "swapped only once faded out";
    home.h.Step(0.2);
    EXPECT_EQ(home.Body(), "akari_stand");
    EXPECT_EQ(home.Face(), "akari_pose_驚き");
    home.h.Step(0.6);
    EXPECT_EQ(home.Alpha(), 1);

    home.Draw({Comment(1, 2, 2, "アカリ", "笑顔", "ふふ")});
    home.h.Frames(1);
    EXPECT_EQ(home.Face(), "akari_pose_笑顔");
    EXPECT_EQ(home.Alpha(), 1);

    // The text still changes for an unknown character, though its pictures cannot.
    home.Draw({Comment(1, 2, 2, "だれか", "笑顔", "？")});
    home.h.Step(0.5);
    EXPECT_EQ(home.Comment(), "？");
    EXPECT_EQ(home.Face(), "akari_pose_笑顔") << "a character without pictures leaves the picture as it was";
}

TEST(HomeCharacter, NoEligibleCommentKeepsTheBalloonHidden) {
    // Episode 2 lies outside 5-9, so there is nothing to say.
    Home home({Comment(1, 5, 9)});
    EXPECT_FALSE(home.h.FindPath("Canvas/Screen/CharacterView/Balloon")->activeSelf());
}

// Quest 3 (1-3) is the sample's last: once it is cleared the game is finished and home speaks of
// the episode after it, whatever quest is current.
TEST(HomeCharacter, AFinishedGameSaysTheCommentsOfTheEpisodeAfterTheLastQuest) {
    struct Case {
        int current, highest;
        const char* said;
    };
    // With quest 2 as the highest cleared, quest 3 is still open and episode 3 speaks. Once 3 is
    // cleared it is episode 4, even with quest 1 current, where "1:1-1" would otherwise fit.
    for (const Case& c : {Case{3, 2, "1:3-3"}, Case{3, 3, "1:4-4"}, Case{1, 3, "1:4-4"}}) {
        Home home({Comment(1, 1, 1), Comment(1, 3, 3), Comment(1, 4, 4)}, c.current, c.highest);
        EXPECT_EQ(home.Comment(), c.said) << "current " << c.current << ", highest " << c.highest;
    }
}
