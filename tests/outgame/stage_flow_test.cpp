/*
 * Plays the sample game from its splash and checks where the quest screens lead and what they
 * leave behind. A test builds a SampleGame with a chosen current quest, highest cleared quest and
 * ticket count, loads one scene by name, then steps time and taps buttons. Results are read from
 * the active scene, the lasting controllers, the stored preferences and the log. The game keeps
 * its progress in one escape-out record, which has to be stored before the splash loads. Other
 * preferences, such as the room to resume, are set after that but before the scene that reads
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Prefs.h"
#include "engine/object/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "escape/controller/EscapeGameController.h"
#include "outgame/controller/EscapeOutController.h"
#include "outgame/flow/QuestResume.h"
#include "outgame/flow/RetryModuleRecepter.h"
#include "outgame/quests/EpisodeButton.h"
#include "tests/support/Harness.h"

namespace {

using WVRNEscapeOut::EscapeOutController;

// The sample game (quests 1 to 3) started from its splash with a stored escape-out record.
class SampleGame {
  public:
    // The harness member is declared below but is initialised before this body runs, so the
    // preferences written here already belong to it. SampleGame(2, 1, 5) stands for a player on
    // quest 2 who has cleared quest 1 and holds 5 tickets.
    explicit SampleGame(int current, int highest, int tickets = 10) {
        gh::Prefs::SetString("EscapeUserSaveDataStoreKey",
                             R"({"currentChapter":)" + std::to_string(current) +
                                 R"(,"currentSection":-1,"highestChapter":)" + std::to_string(highest) +
                                 R"(,"userAge":"","ticketCount":)" + std::to_string(tickets) +
                                 R"(,"pastRecoverTicketTime":0,"purchasedMoneyAmount":0})");
        h.Load("Splash");
        // The splash needs this time to move on by itself: the Title test taps Canvas/Start
        // straight after construction, with no load of its own.
        h.Step(1.6);
    }
    // Looks the controller up anew on every call and dereferences it unchecked, so it may be used
    // only while a lasting EscapeOutController exists.
    EscapeOutController& Out() { return *h.Find<EscapeOutController>(); }
    std::string Active() const { return gh::SceneManager::GetActiveScene()->name; }

    gh::test::Harness h{gh::test::Harness::SampleContent()};
};

}  // namespace

// The highest quest becomes the larger of its old value and the quest just cleared, while the
// current quest moves on by one. From current 1 and highest 3 the record ends at highest 3,
// current 2.
TEST(StageClear, RecordsTheClearOnlyUpwardsAndMovesTheCurrentQuestOn) {
    struct Case {
        int current, highest, highestAfter, currentAfter;
        const char* ticketsForNext;
    };
    for (const Case& c : {Case{1, 0, 1, 2, "1"}, Case{1, 3, 3, 2, "1"}, Case{2, 2, 2, 3, "2"}}) {
        SampleGame game(c.current, c.highest);
        game.h.Load("25_StageClear");
        game.h.Frames(2);
        EXPECT_EQ(game.Out().GetHighestChapterID(), c.highestAfter) << "clearing " << c.current;
        EXPECT_EQ(game.Out().GetSelectedChapterID(), c.currentAfter) << "clearing " << c.current;
        // The stored text is searched rather than parsed, so this depends on the record being
        // written without spaces after its colons.
        EXPECT_NE(game.h.Prefs("EscapeUserSaveDataStoreKey")
                      .find(R"("currentChapter":)" + std::to_string(c.currentAfter)),
                  std::string::npos)
            << "saved at once";
        // The button on this screen already stands for the next quest, and its ticket text is that
        // quest's price: clearing quest 2 shows quest 3 at "2".
        auto* next = game.h.Find<Orvo::WVRNEscape::EpisodeButton>();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->QuestNumber(), c.currentAfter);
        EXPECT_EQ(next->nesessaryTicketCount->text, c.ticketsForNext);
        // The plate still names the quest that was cleared, although the current quest has already
        // moved on by now.
        EXPECT_EQ(game.h.FindPath("Canvas/Screen/Plate/Title")->GetComponent<gh::Text>()->text,
                  "第1章" + std::to_string(c.current) + "節");
    }
}

TEST(StageClear, AfterTheLastQuestLogsTheErrorAndOffersNoNextQuest) {
    // Quest 3 is the last of the sample, so the clear still raises the highest from 2 to 3 but
    // there is no quest 4 to select.
    SampleGame game(3, 2);
    game.h.Load("25_StageClear");
    game.h.Frames(2);
    EXPECT_TRUE(game.h.Logged("ゲームクリア画面に遷移する処理を叩いてください"));
    EXPECT_EQ(game.Out().GetHighestChapterID(), 3);
    EXPECT_EQ(game.Out().GetSelectedChapterID(), 3) << "no quest to move on to";
    EXPECT_EQ(game.h.Find<Orvo::WVRNEscape::EpisodeButton>()->QuestNumber(), 0) << "the button stays unset";
}

// The last quest goes to the ending roll, never to the stage clear: the roll records its clear.
TEST(EndRoll, RecordsTheLastQuestsClearOnlyUpwards) {
    // Only the first element spells out std::pair; that fixes the list's element type, and the
    // bare braces after it convert to it.
    for (auto [highest, after] : {std::pair{2, 3}, {3, 3}}) {
        SampleGame game(3, highest);
        game.h.Load("EndRoll");
        game.h.Frames(2);
        EXPECT_EQ(game.Out().GetHighestChapterID(), after) << "from " << highest;
        EXPECT_NE(game.h.Prefs("EscapeUserSaveDataStoreKey").find(R"("highestChapter":3)"), std::string::npos)
            << "saved at once";
    }
}

// The epilogue's story scene comes before the credits: the roll's time, and the tap that passes a
// roll already seen, begin only when the epilogue ends and shows them.
TEST(EndRoll, TheCreditsWaitForTheEpilogue) {
    SampleGame game(3, 2);
    // With the ending marked as seen, the skip would be on offer as soon as the credits start, so
    // finding it hidden below shows that the epilogue holds it back.
    gh::Prefs::SetString("SeenScenesKey", R"({"opening":true,"ending":true})");
    game.h.Load("EndRoll");
    // 70 seconds is longer than the whole roll, so credits running unseen behind the epilogue
    // would already have led to the title.
    game.h.Step(70);
    EXPECT_EQ(game.Active(), "EndRoll") << "the epilogue is still being read";
    EXPECT_FALSE(game.h.FindPath("Canvas/Screen")->activeSelf());
    EXPECT_FALSE(game.h.FindPath("Canvas/Skip")->activeSelf()) << "no tap passes the roll yet";
    ASSERT_TRUE(game.h.Tap("StoryScreen/SkipButton"));
    game.h.Step(3);
    EXPECT_TRUE(game.h.FindPath("Canvas/Screen")->activeSelf()) << "the credits, once the epilogue is over";
    EXPECT_TRUE(game.h.FindPath("Canvas/Skip")->activeSelf());
    // The roll's time counts from the end of the epilogue: 3 + 62 = 65 seconds is still inside it,
    // and 4 more take it past its end.
    game.h.Step(62);
    EXPECT_EQ(game.Active(), "EndRoll");
    game.h.Step(4);
    EXPECT_EQ(game.Active(), "23_Title");
}

// However a quest's room is entered, its hint lamp is lit: the card, the opening, a game over's
// retry and a door between rooms all end in one of these scenes.
TEST(QuestScenes, LightTheHintLampWhenTheyStart) {
    for (auto [scene, current] : {std::pair{"1_1_Quest", 1},
                                  {"1_1_Lighthouse", 1},
                                  {"1_2_Quest", 2},
                                  {"1_2_Hut", 2},
                                  {"1_3_Quest", 3}}) {
        SampleGame game(current, current - 1);
        // The lamp belongs to the lasting EscapeGame object, so this pointer stays usable across
        // the load. It is switched off by hand first, so that only the entered scene can have lit
        // it.
        gh::GameObject* lamp = game.h.FindPath("EscapeGame/EscapeCanvas/Hint/HintDisplay");
        lamp->SetActive(false);
        game.h.Load(scene);
        game.h.Frames(2);
        EXPECT_TRUE(lamp->activeSelf()) << scene;
        // The same start must also find the room's quest in the table; a room without one would
        // log this message.
        EXPECT_FALSE(game.h.Logged("対象のクエストデータがありませんID")) << scene;
    }
}

// A room, once entered, is the one to come back to and offers its menu while it is loaded.
// Leaving it for home or the settings keeps it; a screen that resets the rooms or ends the
// quest forgets it.
TEST(QuestScenes, AreRecordedToComeBackToUntilTheQuestIsResetOrEnds) {
    struct Case {
        const char* room;
        int current;
        const char* next;
        bool kept;
    };
    for (const Case& c :
         {Case{"1_1_Lighthouse", 1, "01_Home", true}, Case{"1_2_Quest", 2, "Settings", true},
          Case{"1_3_Quest", 3, "02_StageStart", false}, Case{"1_2_Quest", 2, "GameOver", false},
          Case{"1_1_Quest", 1, "25_StageClear", false}, Case{"1_3_Quest", 3, "EndRoll", false}}) {
        SampleGame game(c.current, c.current - 1);
        game.h.Load(c.room);
        game.h.Frames(2);
        // The record is compared as a whole, so its key order and spacing count, as well as the
        // quest number and scene name.
        EXPECT_EQ(game.h.Prefs("QuestRoomKey"),
                  R"({"quest":)" + std::to_string(c.current) + R"(,"scene":")" + c.room + R"("})");
        EXPECT_TRUE(game.h.FindPath("EscapeGame/EscapeCanvas/MenuButton")->activeSelf()) << c.room;
        game.h.Load(c.next);
        game.h.Frames(2);
        // The menu goes away with the room in every case, even where the record is kept.
        EXPECT_FALSE(game.h.FindPath("EscapeGame/EscapeCanvas/MenuButton")->activeSelf()) << c.next;
        // A forgotten room reads back as an empty string, so a non-empty preference means that it
        // was kept.
        EXPECT_EQ(!game.h.Prefs("QuestRoomKey").empty(), c.kept) << c.room << " then " << c.next;
    }
}

// Home offers the way back only into a room of the current quest that is a scene of the game;
// going back pays nothing and passes the title card.
TEST(QuestResume, GoesBackOnlyIntoARoomOfTheCurrentQuest) {
    struct Case {
        const char* record;
        bool offered;
    };
    const std::string tooLong(300, 'x');
    // With quest 2 current, the records are in turn a valid room, a room of quest 1, a scene that
    // does not exist, and JSON cut off before its end.
    for (const Case& c :
         {Case{R"({"quest":2,"scene":"1_2_Quest"})", true}, Case{R"({"quest":1,"scene":"1_1_Quest"})", false},
          Case{R"({"quest":2,"scene":"Nowhere"})", false}, Case{R"({"quest":2,"scene":"1_2_Quest)", false}}) {
        SampleGame game(2, 1, 5);
        gh::Prefs::SetString("QuestRoomKey", c.record);
        game.h.Load("01_Home");
        game.h.Frames(2);
        gh::GameObject* resume = game.h.FindPath("Canvas/Screen/Buttons/Resume");
        // A missing button counts as not offered, the same as an inactive one.
        EXPECT_EQ(resume && resume->activeSelf(), c.offered) << c.record;
        // Resume is called even when nothing is offered: it has to refuse by itself, and not rely
        // on the button being hidden.
        EXPECT_EQ(Orvo::WVRNEscape::QuestResume::Resume(), c.offered) << c.record;
        game.h.Step(1.5);
        EXPECT_EQ(game.Active(), c.offered ? "1_2_Quest" : "01_Home") << c.record;
        EXPECT_EQ(game.Out().GetTicketCount(), 5);
    }
    SampleGame game(2, 1);
    // An unknown scene name would be refused as well, so it is the log line below that shows the
    // length was the reason.
    gh::Prefs::SetString("QuestRoomKey", R"({"quest":2,"scene":")" + tooLong + R"("})");
    EXPECT_FALSE(Orvo::WVRNEscape::QuestResume::Resumable());
    EXPECT_TRUE(game.h.Logged("the scene name is too long")) << "kept aside as damaged";
}

TEST(StageScreens, ACurrentQuestMissingFromTheTableIsLoggedAndLeadsBackToTheEpisodes) {
    for (const char* screen : {"02_StageStart", "25_StageClear", "GameOver"}) {
        // The sample has quests 1 to 3, so 9 has no row in the table. Each of the three screens
        // must log it and leave for the episode list without touching the highest quest.
        SampleGame game(9, 3);
        game.h.Load(screen);
        game.h.Frames(2);
        EXPECT_TRUE(game.h.Logged("対象のクエストデータがありませんID=9")) << screen;
        game.h.Step(1.5);
        EXPECT_EQ(game.Active(), "10_Episode") << screen;
        EXPECT_EQ(game.Out().GetHighestChapterID(), 3) << screen << ": nothing recorded";
    }
}

TEST(StageStart, NamesTheQuestThenShowsTheHintsAndLoadsItsRoomAfterThreeSeconds) {
    SampleGame game(2, 1, 7);
    game.h.Load("02_StageStart");
    game.h.Frames(2);
    EXPECT_EQ(game.h.FindPath("Canvas/Screen/Plate/Title")->GetComponent<gh::Text>()->text, "第1章2節");
    EXPECT_EQ(game.h.FindPath("Canvas/Screen/Plate/SubTitle")->GetComponent<gh::Text>()->text, "霧の桟橋");
    gh::GameObject* hints = game.h.FindPath("EscapeGame/EscapeCanvas/Hint/HintDisplay");
    // The two steps sit on either side of the three seconds: 2.9 is just short of them and 0.2
    // more is just past. The hints then cover the load of the room.
    game.h.Step(2.9);
    EXPECT_FALSE(hints->activeSelf());
    game.h.Step(0.2);
    EXPECT_TRUE(hints->activeSelf());
    game.h.Step(1.5);
    EXPECT_EQ(game.Active(), "1_2_Quest");
    EXPECT_EQ(game.Out().GetTicketCount(), 7) << "the card spends nothing";
}

TEST(Retry, PlaysAnUnlockedCurrentQuestAgainThroughItsCardWithoutTickets) {
    // Quest 2 counts as unlocked with only quest 1 cleared, so the quest after the highest cleared
    // one may be retried.
    SampleGame game(2, 1, 4);
    game.h.Load("GameOver");
    game.h.Frames(2);
    game.h.Find<Orvo::WVRNEscape::RetryModuleRecepter>()->OnRetry();
    game.h.Step(1.5);
    EXPECT_EQ(game.Active(), "02_StageStart");
    EXPECT_EQ(game.Out().GetSelectedChapterID(), 2);
    EXPECT_EQ(game.Out().GetTicketCount(), 4);
}

TEST(Retry, ACurrentQuestOutsideTheUnlockedOnesIsLoggedAndStays) {
    // Quest 3 is in the table but locked when nothing has been cleared. The retry logs the same
    // message as for a missing quest and does not change the scene.
    SampleGame game(3, 0);
    game.h.Load("GameOver");
    game.h.Frames(2);
    game.h.Find<Orvo::WVRNEscape::RetryModuleRecepter>()->OnRetry();
    game.h.Step(1.5);
    EXPECT_TRUE(game.h.Logged("対象のクエストデータがありませんID=3"));
    EXPECT_EQ(game.Active(), "GameOver");
}

TEST(GameOver, RetryGoesStraightBackIntoTheRoomAndTheTitleButtonToTheTitle) {
    for (auto [button, scene] :
         {std::pair{"Canvas/Screen/Retry", "1_2_Quest"}, {"Canvas/Screen/ToTitle", "23_Title"}}) {
        SampleGame game(2, 1, 6);
        // Lit by hand, so that the check below proves the game over screen puts the hints out.
        game.h.FindPath("EscapeGame/EscapeCanvas/Hint/HintDisplay")->SetActive(true);
        game.h.Load("GameOver");
        // Also waits out the moment in which the buttons of this screen take no press; a tap
        // straight after the load would do nothing.
        game.h.Step(1);
        EXPECT_FALSE(game.h.FindPath("EscapeGame/EscapeCanvas/Hint/HintDisplay")->activeSelf());
        ASSERT_TRUE(game.h.Tap(button));
        game.h.Step(1.5);
        EXPECT_EQ(game.Active(), scene);
        EXPECT_EQ(game.Out().GetTicketCount(), 6);
    }
}

TEST(Title, StartsOneTransitionHoweverOftenItIsPressed) {
    SampleGame game(1, 0);
    int openings = 0;
    // Counts finished loads of the opening. The active scene alone could not tell one load from
    // two.
    auto counting = gh::SceneManager::sceneLoaded().Connect([&](gh::Scene* loaded, gh::LoadSceneMode) {
        if (loaded->name == "WVRNOP") ++openings;
    });
    ASSERT_TRUE(game.h.Tap("Canvas/Start"));
    // Half a second is short enough for the second press to land while the first transition is
    // still under way.
    game.h.Step(0.5);
    ASSERT_TRUE(game.h.Tap("Canvas/Start"));
    game.h.Step(1.5);
    EXPECT_EQ(game.Active(), "WVRNOP");
    EXPECT_EQ(openings, 1);
    // The handler writes to the local openings, which is destroyed before game, so it is
    // disconnected while both still exist.
    counting.Disconnect();
}

TEST(Opening, ShowsItsSixPanelsInTurnThenTheFirstQuestWithoutTheCard) {
    SampleGame game(1, 0, 10);
    game.h.Load("WVRNOP");
    game.h.Frames(1);
    // Which panels are up at moments between the steps (seconds from the start).
    struct Moment {
        double at;
        const char* shown;
    };
    const char* names[] = {"One", "Two", "Three", "Four", "Five", "Six"};
    double now = 0;
    // Each digit is one panel, 1 meaning shown. The first three replace one another, while the
    // last three join the third: "001000" at 23.1 seconds grows to "001111" at 35.6.
    for (const Moment& m :
         {Moment{1, "100000"}, Moment{19.9, "100000"}, Moment{20.1, "010000"}, Moment{23.1, "001000"},
          Moment{29.1, "001100"}, Moment{31.6, "001110"}, Moment{35.6, "001111"}, Moment{40.4, "001111"}}) {
        // The moments count from the start of the scene, so only the difference is stepped: from 1
        // to 19.9 is 18.9 seconds.
        game.h.Step(m.at - now);
        now = m.at;
        std::string shown;
        for (const char* name : names)
            shown += game.h.FindPath(std::string("Canvas/Animation") + name)->activeSelf() ? '1' : '0';
        EXPECT_EQ(shown, m.shown) << "at " << m.at << " s";
    }
    // Brings the time to 40.7 seconds, just past the end of the opening.
    game.h.Step(0.3);
    EXPECT_EQ(game.Active(), "1_1_Quest");
    EXPECT_EQ(game.Out().GetTicketCount(), 10);
    EXPECT_EQ(game.Out().GetSelectedChapterID(), 1);
}

// The opening and the ending roll play whole the first time; once watched to their end, a tap
// anywhere passes them, and that is remembered under a key of its own.
TEST(LongScenes, PlayWholeTheFirstTimeAndPassOnATapOnceSeen) {
    struct Case {
        const char* scene;
        double seconds;
        const char* next;
        const char* seen;
        const char* storyFirst;  // a story scene that comes before, passed with its skip button
    };
    for (const Case& c : {Case{"WVRNOP", 40.5, "1_1_Quest", R"({"opening":true,"ending":false})", nullptr},
                          Case{"EndRoll", 66.5, "23_Title", R"({"opening":false,"ending":true})",
                               "StoryScreen/SkipButton"}}) {
        // A failed ASSERT returns from this lambda only, and needs it to return void. The opening
        // has no story before it, so for that case it does nothing.
        auto passStory = [&](gh::test::Harness& h) {
            if (!c.storyFirst) return;
            h.Step(2);
            ASSERT_TRUE(h.Tap(c.storyFirst)) << c.scene;
            h.Step(0.5);
            ASSERT_TRUE(h.FindPath("Canvas/Screen")->activeSelf()) << c.scene << ": the roll has begun";
        };
        {
            // The inner block ends this game before the second one starts, so two harnesses never
            // exist together.
            SampleGame first(3, 2);
            first.h.Load(c.scene);
            first.h.Frames(2);
            passStory(first.h);
            EXPECT_FALSE(first.h.FindPath("Canvas/Skip")->activeSelf()) << c.scene << ": not seen yet";
            // One second before the end the scene must still be running with nothing stored: being
            // seen is recorded at the end, not on entry. The next 2.5 seconds cross that end.
            first.h.Step(c.seconds - 1);
            EXPECT_EQ(first.Active(), c.scene);
            EXPECT_EQ(first.h.Prefs("SeenScenesKey"), "") << c.scene;
            first.h.Step(2.5);
            EXPECT_EQ(first.Active(), c.next) << c.scene;
            EXPECT_EQ(first.h.Prefs("SeenScenesKey"), c.seen) << c.scene;
        }
        SampleGame game(3, 2);
        // Stored before the scene loads, using the very text the first run was expected to leave.
        gh::Prefs::SetString("SeenScenesKey", c.seen);
        game.h.Load(c.scene);
        game.h.Step(1);  // past the shield of the load's tween
        passStory(game.h);
        game.h.Step(2.5);  // a story's closing keeps taps off the screen a moment
        ASSERT_TRUE(game.h.Tap("Canvas/Skip")) << c.scene;
        game.h.Step(1.5);
        EXPECT_EQ(game.Active(), c.next) << c.scene << ": passed";
    }
}

// The game over comes while the player taps through the room's messages.
TEST(GameOver, ItsButtonsTakeNoPressForAMomentAfterItAppears) {
    SampleGame game(2, 1);
    game.h.Load("GameOver");
    game.h.Frames(2);
    const char* buttons[] = {"Canvas/Screen/Retry", "Canvas/Screen/RetryCard", "Canvas/Screen/ToTitle"};
    for (const char* button : buttons) {
        // The press is blocked through interactable, and the transition is set to None for as
        // long, since a button that cannot be pressed would otherwise change its look.
        EXPECT_FALSE(game.h.FindPath(button)->GetComponent<gh::Button>()->interactable) << button;
        EXPECT_EQ(game.h.FindPath(button)->GetComponent<gh::Button>()->transition, gh::Transition::None)
            << button << ": not greyed meanwhile";
    }
    // The block lasts less than this step and the two frames before it, and both settings must be
    // back by then.
    game.h.Step(0.85);
    for (const char* button : buttons) {
        EXPECT_TRUE(game.h.FindPath(button)->GetComponent<gh::Button>()->interactable) << button;
        EXPECT_NE(game.h.FindPath(button)->GetComponent<gh::Button>()->transition, gh::Transition::None)
            << button << ": its press shows again";
    }
}

namespace {
// Counts log lines that name the shop scene. The log keeps growing during a test, so a later visit
// is judged against an earlier count.
size_t ShopLoads(const gh::test::Harness& h) {
    size_t n = 0;
    for (const auto& line : h.Logs())
        if (line.text.find("13_Buy") != std::string::npos) ++n;
    return n;
}
}  // namespace

// Reaching the shop: its scene is active, or, while the sample game has no shop scene, its load
// failed in the log.
TEST(GotoShop, AsksTheAgeOnceThenGoesStraightToTheShop) {
    SampleGame game(2, 1);
    game.h.Load("01_Home");
    game.h.Step(1);
    ASSERT_TRUE(game.h.Tap("Canvas/Screen/SideButtons/Shop"));
    game.h.Step(1.5);
    EXPECT_EQ(game.Active(), "12_AgeCirtification");
    EXPECT_EQ(ShopLoads(game.h), 0u);
    // This button stores the age group "16to19" in the escape-out record, and that stored answer
    // is what lets the second visit skip the question.
    ASSERT_TRUE(game.h.Tap("Canvas/Screen/Panel/Age1"));
    game.h.Step(1.5);
    EXPECT_EQ(game.Out().GetUserAge(), "16to19");
    EXPECT_NE(game.h.Prefs("EscapeUserSaveDataStoreKey").find(R"("userAge":"16to19")"), std::string::npos);
    EXPECT_TRUE(game.Active() == "13_Buy" || ShopLoads(game.h) == 1u) << "the answer leads on to the shop";
    // Taken before the second visit, so that a failed load left over from the first cannot pass
    // for a new one.
    const size_t before = ShopLoads(game.h);

    game.h.Load("01_Home");
    game.h.Step(1);
    ASSERT_TRUE(game.h.Tap("Canvas/Screen/SideButtons/Shop"));
    game.h.Step(1.5);
    EXPECT_TRUE(game.Active() == "13_Buy" || ShopLoads(game.h) > before) << "answered once, asked no more";
    EXPECT_NE(game.Active(), "12_AgeCirtification");
}
