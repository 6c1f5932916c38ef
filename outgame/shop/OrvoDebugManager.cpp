/*
 * Offers shortcuts for testing through the debug panel and saves screenshots on a key. Start
 * registers the options and shows the panel in debug builds only, and Update checks the same
 * condition before it reads the key. The options are free functions without an object of their
 * own, so they find the controllers, or this manager, in the running game and do nothing when the
 * lookup fails.
 */
#include "outgame/shop/OrvoDebugManager.h"

#include <algorithm>

#include "engine/core/Uuid.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "engine/services/DebugPanel.h"
#include "engine/services/ScreenCapture.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "outgame/controller/EscapeOutController.h"
#include "outgame/controller/OutGameController.h"

GH_COMPONENT(OrvoDebugManager, "OrvoDebugManager");

namespace {

constexpr int kDebugDiamonds = 10;
constexpr int kDebugTickets = 10;
constexpr const char* kStageClearScene = "25_StageClear";

// Each option looks the controllers up when pressed: they may have come or gone since.
void AddDiamonds() {
    if (auto* controller = gh::FindFirst<Orvo::OuteGame::OutGameController>())
        controller->AddMoney(kDebugDiamonds);
}

void HideDebugDisplay() {
    auto* manager = gh::FindFirst<OrvoDebugManager>();
    if (manager && manager->debugDisplay) manager->debugDisplay->SetActive(false);
}

void AddTickets() {
    // The controller is given a total, not an increase, so the present count is read first: 3
    // tickets become 13.
    if (auto* controller = gh::FindFirst<WVRNEscapeOut::EscapeOutController>())
        controller->SetTicketCount(controller->GetTicketCount() + kDebugTickets);
}

void UnlockEveryQuest() {
    auto* outGame = gh::FindFirst<Orvo::OuteGame::OutGameController>();
    auto* escapeOut = gh::FindFirst<WVRNEscapeOut::EscapeOutController>();
    // Both are needed: one supplies the quest list, the other takes the progress.
    if (!outGame || !escapeOut) return;
    const auto quests = outGame->GetQuestVOs();
    // For an empty list max_element returns end(), which must not be dereferenced below.
    if (quests.empty()) return;
    // Picks the highest ID without relying on the list's order: IDs 3, 7 and 5 give 7.
    auto last = std::max_element(quests.begin(), quests.end(),
                                 [](const auto* a, const auto* b) { return a->ID() < b->ID(); });
    escapeOut->SetintHighestChapterID((*last)->ID());
}

}  // namespace

void OrvoDebugManager::RegisterDebugOptions() {
    gh::DebugPanel::Register("ダイアを10個増やす", AddDiamonds);
    gh::DebugPanel::Register("デバッグ表示を消す", HideDebugDisplay);
    gh::DebugPanel::Register("チケットを10枚増やす", AddTickets);
    gh::DebugPanel::Register("ステージクリア", [] { gh::SceneManager::LoadScene(kStageClearScene); });
    gh::DebugPanel::Register("チャプターを全て開放する", UnlockEveryQuest);
}

void OrvoDebugManager::Start() {
    const bool debug = gh::DebugPanel::IsDebugBuild();
    if (debug) {
        RegisterDebugOptions();
        gh::DebugPanel::Show();
        sceneLoaded = gh::SceneManager::sceneLoaded().Connect([](gh::Scene*, gh::LoadSceneMode) {});
    }
    // Outside the debug branch on purpose of both outcomes: other builds switch the display off
    // here.
    if (debugDisplay) debugDisplay->SetActive(debug);
}

void OrvoDebugManager::Update() {
    if (!gh::DebugPanel::IsDebugBuild() || !gh::Input::GetKeyUp("S")) return;
    // A name looks like 1920_1080_ followed by the identifier, which keeps shots of the same size
    // from overwriting each other.
    gh::ScreenCapture::CaptureScreenshot(std::to_string(gh::Screen::width()) + "_" +
                                         std::to_string(gh::Screen::height()) + "_" + gh::Uuid::NewText() +
                                         ".png");
}

void OrvoDebugManager::OnDestroy() { sceneLoaded.Disconnect(); }
