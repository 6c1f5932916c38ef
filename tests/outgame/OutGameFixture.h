#pragma once
// A small out-game for tests: the lasting controllers (trusted date, advertising, out-game and
// escape-out controllers) in one scene with the screen under test, a quest table and an
// exchange table written as the fixture's assets, and a trusted "now" set by hand.
#include <string>

#include "data/time/NtpServerDateGatter.h"
#include "outgame/controller/EscapeOutController.h"
#include "outgame/controller/OutGameController.h"
#include "tests/support/Harness.h"

namespace outgametest {

struct Quest {
    int id;
    const char* title;
    int chapter, episode, tickets;
};

std::string QuestRows(std::initializer_list<Quest> quests);
// The fixture's tables: quests 1..3 of chapter 1 (tickets 0, 1, 2) unless given, and the
// exchange rows (a ticket item of 3 for 3, a story item 7 for 5, a row of an unknown kind for 1).
void WriteTables(gh::test::Harness& h, const std::string& questRows = "");
// The lasting controller object as scene text, for a scene's object list.
std::string ControllerObject();
// Writes scenes/NAME.json holding the controllers and `objects` (comma-separated OBJECT texts).
void WriteScene(gh::test::Harness& h, const std::string& name, const std::string& objects);
// Loads the controllers on their own and keeps them across scene loads, as the splash does;
// screens are then scenes without them (WriteScreen).
void LoadControllers(gh::test::Harness& h);
void WriteScreen(gh::test::Harness& h, const std::string& name, const std::string& objects);
// The scenes that the screens go to, empty.
void WriteDestinations(gh::test::Harness& h);

// A confirm dialog as a scene object with the id `id`: a body text ("ID/Body"), a declining
// button ("ID/No") and an agreeing one ("ID/Ok").
std::string ConfirmDialogObject(const std::string& id);
// How a question is answered: its declining button, the back key, or its agreeing button.
enum class Answer { Decline, Back, Agree };
const char* AnswerName(Answer answer);
// Answers the open confirm dialog at `path` and lets its close run.
void AnswerDialog(gh::test::Harness& h, const std::string& path, Answer answer);

// Stores an escape-out record before the controllers load it.
void StoreProgress(int highest, int tickets, int selected = 1, double pastRecoverTicketTime = 0);

// Stores an out-game record before the controllers load it.
void StoreOutGame(int money, const std::string& purchasedShopItems = "[]",
                  double pastWatchRewardDiamondTime = 0, double pastGetRecoverTicketTime = 0);

// Makes the trusted date `utcSeconds` from now on (advancing with the running time), with the
// network reachable and the reward placement ready.
void SetTrustedNow(double utcSeconds);
NtpServerDateGatter* DateGetter();
WVRNEscapeOut::EscapeOutController* EscapeOut();
Orvo::OuteGame::OutGameController* OutGame();

// The value at a JSON pointer of the text stored under `key`, as JSON text ("" when absent).
std::string Stored(const gh::test::Harness& h, const std::string& key, const std::string& pointer);

}  // namespace outgametest
