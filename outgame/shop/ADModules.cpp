/*
 * Prepares the rewarded placement on the shared advertising service and logs what the service
 * reports. Start registers this component as a listener and requests the load, and RewardAdsReady
 * asks the service afresh at each call.
 */
#include "outgame/shop/ADModules.h"

#include "engine/core/Log.h"
#include "engine/object/Registry.h"
#include "engine/services/Advertising.h"

GH_COMPONENT(Orvo::OuteGame::ADModules, "ADModules");

namespace Orvo::OuteGame {

bool ADModules::RewardAdsReady() const { return gh::Advertising::Get().IsReady(REWARD_PLACEMENT); }

void ADModules::Start() {
    gh::Advertising& ads = gh::Advertising::Get();
    // The service outlives a single component, so a later instance skips initialization but still
    // listens and loads.
    if (!ads.IsInitialized()) ads.Initialize(androidGameID, false);
    // Registered before Load so that the callbacks of this load arrive here.
    ads.AddListener(this);
    ads.Load(REWARD_PLACEMENT);
}

// The service was given a raw pointer to this component, which must not stay registered after its
// destruction.
void ADModules::OnDestroy() { gh::Advertising::Get().RemoveListener(this); }

void ADModules::OnAdsReady(const std::string& placementId) { gh::Log::Info(placementId + "の準備が完了"); }

void ADModules::OnAdsError(const std::string& message) { gh::Log::Info("広告でエラー発生 : " + message); }

void ADModules::OnAdsStart(const std::string& placementId) { gh::Log::Info(placementId + "の広告が開始"); }

// The result only selects the log line; no reward is given here.
void ADModules::OnAdsFinish(const std::string& placementId, gh::ShowResult result) {
    gh::Log::Info(placementId + "の表示終了");
    switch (result) {
        case gh::ShowResult::Failed:
            gh::Log::Warning("広告の表示失敗");
            break;
        case gh::ShowResult::Skipped:
            gh::Log::Warning("広告スキップ");
            break;
        case gh::ShowResult::Finished:
            gh::Log::Warning("広告の表示成功");
            break;
    }
}

}  // namespace Orvo::OuteGame
