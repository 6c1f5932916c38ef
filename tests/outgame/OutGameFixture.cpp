/*
 * Builds the JSON tables, scenes and dialogs for the out-game tests, and gives them helpers to
 * answer dialogs, set the clock and write or read saved records. Tables are written first, then
 * scenes, and the controllers are loaded last, since their objects refer to the table assets. The
 * clock can be set only after that, because it is written into a component of the loaded scene.
 */
#include "tests/outgame/OutGameFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/PlayerComforts.h"
#include "data/time/TrustedTimeSettings.h"
#include "engine/io/Network.h"
#include "engine/io/Prefs.h"
#include "engine/object/Find.h"
#include "engine/object/World.h"
#include "engine/services/SimulatedAdvertising.h"
#include "engine/time/Time.h"

namespace outgametest {

std::string QuestRows(std::initializer_list<Quest> quests) {
    // Starting from an explicit array makes an empty list come out as [] instead of null.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const Quest& q : quests)
        rows.push_back({{"id", q.id},
                        {"title", q.title},
                        {"quest", q.chapter},
                        {"episode", q.episode},
                        {"text", ""},
                        {"nesessaryTicket", q.tickets}});
    return rows.dump();
}

void WriteTables(gh::test::Harness& h, const std::string& questRows) {
    // An empty string selects three default quests costing 0, 1 and 2 tickets; pass [] for a table
    // without quests. The text is pasted in as it is, so it must be valid JSON.
    const std::string quests =
        questRows.empty() ? QuestRows({{1, "灯台", 1, 1, 0}, {2, "倉庫", 1, 2, 1}, {3, "時計塔", 1, 3, 2}})
                          : questRows;
    h.Write("assets/OutGameDataStore.json", R"({"type": "OutGameDataStore", "fields": {"questList": )" +
                                                quests +
                                                R"(, "shopItemVOs": [
        {"id": 1, "名称": "チケット3枚", "交換ダイヤ": 3, "商品説明": "三枚", "タイプ": "チケット", "値": 3},
        {"id": 2, "名称": "番人の手記", "交換ダイヤ": 5, "商品説明": "物語", "タイプ": "ストーリー", "値": 7},
        {"id": 3, "名称": "絵はがき", "交換ダイヤ": 1, "商品説明": "飾り", "タイプ": "かざり", "値": 0}]}})");
    h.Write(
        "assets/OutGameRepository.json",
        R"({"type": "OutGameRepository", "fields": {"outGameDataStore": {"asset": "assets/OutGameDataStore"}}})");
}

// Returns one bare object, so callers can join more objects after a comma. The components refer to
// each other through the object's own id, controllers.
std::string ControllerObject() {
    return R"({"name": "Controllers", "id": "controllers", "components": [
        {"type": "NtpServerDateGatter"},
        {"type": "ADModules", "androidGameID": "test"},
        {"type": "OutGameController", "repository": {"asset": "assets/OutGameRepository"},
         "adModules": {"ref": "controllers", "component": "ADModules"},
         "ntpServerDateGatter": {"ref": "controllers", "component": "NtpServerDateGatter"}},
        {"type": "EscapeOutRepository"}, {"type": "EscapeOutTransmitter"}, {"type": "EscapeOutPresenter"},
        {"type": "EscapeOutController", "ntpServerDateGatter": {"ref": "controllers", "component": "NtpServerDateGatter"}}]})";
}

void WriteScene(gh::test::Harness& h, const std::string& name, const std::string& objects) {
    // The exchange goes to a closed loopback port and fails at once: tests set the date by hand.
    TrustedTimeSettings settings;
    settings.ntpHost = "127.0.0.1";
    settings.ntpPort = 9;
    settings.replyWaitSeconds = 0.05;
    // The settings are in place before the scene can be loaded, so its date component does not
    // start with other ones.
    TrustedTimeSettings::Set(settings);
    // The comma is added only when there are further objects, as JSON allows none after the last.
    h.Write("scenes/" + name + ".json",
            R"({"objects": [)" + ControllerObject() + (objects.empty() ? "" : ", " + objects) + "]}");
}

void LoadControllers(gh::test::Harness& h) {
    WriteScene(h, "Controllers", "");
    h.Load("Controllers");
    // The controllers outlive later scene loads. Scenes that follow should come from WriteScreen,
    // as WriteScene would bring a second set of controllers.
    gh::DontDestroyOnLoad(h.FindPath("Controllers"));
}

// Adds no controllers, so the objects rely on those kept by LoadControllers.
void WriteScreen(gh::test::Harness& h, const std::string& name, const std::string& objects) {
    h.Write("scenes/" + name + ".json", R"({"objects": [)" + objects + "]}");
}

// Written before the screen under test, which may be one of them.
void WriteDestinations(gh::test::Harness& h) {
    for (const char* scene : {"01_Home", "02_StageStart", "10_Episode", "12_AgeCirtification", "13_Buy"})
        h.Write(std::string("scenes/") + scene + ".json", R"({"objects": [{"name": "Here"}]})");
}

// The inner ids are built from the given one: an id of Buy yields BuyBody, BuyNo and BuyOk. Ids
// must therefore differ between dialogs in one scene. The dialog starts inactive and has to be
// opened by the code under test.
std::string ConfirmDialogObject(const std::string& id) {
    // Shared by both buttons and cut off just before the method name; each button adds its own
    // method and the closing brackets.
    const std::string button = R"(, "rect": {"size": [200, 100]}, "components": [{"type": "Image"},
        {"type": "Button", "onClick": [{"target": {"ref": ")" +
                               id + R"(", "component": "Dialog"}, "method": ")";
    return R"({"name": ")" + id + R"(", "id": ")" + id +
           R"(", "active": false, "rect": {"size": [1080, 1920]}, "components": [{"type": "Image"},
        {"type": "Dialog", "bodyText": {"ref": ")" +
           id + R"(Body", "component": "Text"}},
        {"type": "ConfirmDialog", "dialog": {"ref": ")" +
           id + R"(", "component": "Dialog"},
         "okButton": {"ref": ")" +
           id + R"(Ok"}, "cancelButton": {"ref": ")" + id + R"(No"}}], "children": [
        {"name": "Body", "id": ")" +
           id + R"(Body", "rect": {"size": [500, 100]}, "components": [{"type": "Text"}]},
        {"name": "No", "id": ")" +
           id + R"(No", "position": [-200, -300])" + button + R"(SelectNegative"}]}]},
        {"name": "Ok", "id": ")" +
           id + R"(Ok", "position": [200, -300])" + button + R"(SelectPostive"}]}]}]})";
}

const char* AnswerName(Answer answer) {
    switch (answer) {
        case Answer::Decline:
            return "declined";
        case Answer::Back:
            return "the back key";
        case Answer::Agree:
            return "agreed";
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new answer is not handled.
    return "?";
}

void AnswerDialog(gh::test::Harness& h, const std::string& path, Answer answer) {
    gh::GameObject* dialog = h.FindPath(path);
    // The failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(dialog && dialog->activeSelf()) << path << " is not open";
    // Together with the step after the answer, each call uses up 1.5 s, which tests that watch the
    // clock must count in.
    h.Step(0.4);
    switch (answer) {
        case Answer::Decline:
            EXPECT_TRUE(h.Tap(path + "/No"));
            break;
        case Answer::Back:
            // The back key goes through the shared dispatcher, not through a button, and must
            // close the dialog just as declining does.
            EXPECT_TRUE(Orvo::Comfort::DispatchBack());
            break;
        case Answer::Agree:
            EXPECT_TRUE(h.Tap(path + "/Ok"));
            break;
    }
    h.Step(1.1);
    // After agreeing, the dialog pointer may belong to a scene that is gone, so it must not be
    // read again.
    if (answer == Answer::Agree) return;  // what follows may change the scene or open it again
    EXPECT_FALSE(dialog->activeSelf()) << path << " stays open";
}

// Replaces the whole saved record. Fields without a parameter get fixed values, such as no user
// age and no money spent.
void StoreProgress(int highest, int tickets, int selected, double pastRecoverTicketTime) {
    nlohmann::ordered_json record = {
        {"currentChapter", selected}, {"currentSection", -1},
        {"highestChapter", highest},  {"userAge", ""},
        {"ticketCount", tickets},     {"pastRecoverTicketTime", pastRecoverTicketTime},
        {"purchasedMoneyAmount", 0}};
    gh::Prefs::SetString("EscapeUserSaveDataStoreKey", record.dump());
}

void StoreOutGame(int money, const std::string& purchasedShopItems, double pastWatchRewardDiamondTime,
                  double pastGetRecoverTicketTime) {
    // The purchased items are parsed so that they are stored as JSON and not as a quoted string;
    // malformed or empty text throws.
    nlohmann::ordered_json record = {
        {"pastWatchRewardDiamondTime", pastWatchRewardDiamondTime},
        {"pastGetRecoverTicketTime", pastGetRecoverTicketTime},
        {"PurchasedShopItems", nlohmann::ordered_json::parse(purchasedShopItems)},
        {"money", money},
        {"firstSNS", true}};
    gh::Prefs::SetString("OutGameUserSaveDataStoreKey", record.dump());
}

// Needs a loaded scene with the date component, which is used without a null check. The network
// and the advertising are switched on too, so neither holds back what depends on the date.
void SetTrustedNow(double utcSeconds) {
    gh::Network::SetOverride(gh::NetworkReachability::ReachableViaLocalAreaNetwork);
    gh::SimulatedAdvertising::Instance().SetReady(true);
    NtpServerDateGatter* dateGetter = DateGetter();
    dateGetter->ntpDate = gh::DeviceClock::ToLocal(utcSeconds);
    // Stamps the date with the app's present running time, so that both values describe the same
    // moment.
    dateGetter->rcvAppDate = static_cast<float>(gh::Time::realtimeSinceStartup());
}

// This lookup and the two below search anew on each call, so no pointer is kept across a scene
// change.
NtpServerDateGatter* DateGetter() { return gh::FindFirst<NtpServerDateGatter>(); }
WVRNEscapeOut::EscapeOutController* EscapeOut() {
    return gh::FindFirst<WVRNEscapeOut::EscapeOutController>();
}
Orvo::OuteGame::OutGameController* OutGame() { return gh::FindFirst<Orvo::OuteGame::OutGameController>(); }

// Returns the value as JSON text: with two tickets stored, /ticketCount gives 2, and a stored
// string keeps its quotes. An empty result means that the record or the field is absent, while a
// stored empty string gives a pair of quotes.
std::string Stored(const gh::test::Harness& h, const std::string& key, const std::string& pointer) {
    const std::string text = h.Prefs(key);
    if (text.empty()) return "";
    auto j = nlohmann::json::parse(text);
    auto p = nlohmann::json::json_pointer(pointer);
    // The check comes first because indexing with an absent pointer would add a null to the parsed
    // copy or throw.
    return j.contains(p) ? j[p].dump() : "";
}

}  // namespace outgametest
