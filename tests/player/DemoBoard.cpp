#include "tests/player/DemoBoard.h"

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/io/Network.h"
#include "engine/io/Prefs.h"
#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Advertising.h"
#include "engine/services/Store.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiEvent.h"

namespace gh::test {

GH_COMPONENT(DemoBoard, "DemoBoard");
// The methods are registered under these strings, which are separate from the C++ names: renaming
// a method does not rename its string.
GH_METHOD(DemoBoard, "LightLamp", &DemoBoard::LightLamp);
GH_METHOD(DemoBoard, "SetVisitor", &DemoBoard::SetVisitor);
GH_METHOD(DemoBoard, "BuyHint", &DemoBoard::BuyHint);
GH_METHOD(DemoBoard, "UseKey", &DemoBoard::UseKey);
GH_METHOD(DemoBoard, "GoToScene", &DemoBoard::GoToScene);

void DemoBoard::Awake() {
    // An object below a parent is left alone even when persistent is set.
    if (persistent && !transform()->parent()) DontDestroyOnLoad(gameObject());
}

void DemoBoard::Start() {
    Json saved = ParseJson(Prefs::GetString(kPrefKey, "{}"), nullptr, false);
    if (saved.is_object()) {
        lamps_ = saved.value("lamps", 0);
        hints_ = saved.value("hints", 0);
        visitor_ = saved.value("visitor", "");
    }
    if (!productId.empty()) Store::Get().Initialize(this);
    Advertising::Get().Initialize("demo", true);
}

void DemoBoard::Update() {
    if (status) status->text = Network::IsReachable() ? "オンライン" : "オフライン";
    if (Input::GetKeyUp("S")) {
        Save();
        Log::Info("demo: progress saved (key S)");
        Say("記録しました。");
    }
}

void DemoBoard::Say(const std::string& text) {
    if (message) message->text = text;
}

void DemoBoard::Decide() {
    if (sound && decideSound) sound->PlayOneShot(decideSound);
}

void DemoBoard::Save() {
    Json progress = {{"lamps", lamps_}, {"visitor", visitor_}, {"hints", hints_}};
    Prefs::SetString(kPrefKey, progress.dump());
}

void DemoBoard::LightLamp() {
    Decide();
    // Holds the state the lamp is about to take. Pressing on, off and on again adds two to the
    // count, as putting it out returns early. With no lamp assigned it is false, and nothing is
    // counted.
    bool lit = lampLight && !lampLight->activeSelf();
    if (lampLight) lampLight->SetActive(lit);
    if (!lit) {
        Say("ランプを消した。");
        return;
    }
    ++lamps_;
    Save();
    Log::Info("demo: lamp lit (" + std::to_string(lamps_) + ")");
    Say("ランプが灯った。" + std::to_string(lamps_) + "回目の灯り。");
}

void DemoBoard::SetVisitor(const std::string& name) {
    visitor_ = name;
    Save();
    Say(name.empty() ? "なまえを教えてください。" : "ようこそ、" + name + "さん。");
}

void DemoBoard::BuyHint() {
    Decide();
    Say("購入しています…");
    // The hint is not counted here but in OnPurchaseComplete(), so a failed or deferred purchase
    // leaves the count as it was.
    Store::Get().InitiatePurchase(productId);
}

void DemoBoard::UseKey() {
    Log::Info("demo: key used on the lamp");
    Say("鍵でランプの扉が開いた。");
}

void DemoBoard::GoToScene(const std::string& scene) { SceneManager::LoadScene(scene); }

void DemoBoard::OnPurchaseComplete(const Product& product) {
    ++hints_;
    Save();
    Say(product.title + "を手に入れた。");
}

void DemoBoard::OnPurchaseFailed(const Product&, const std::string& reason) {
    Say("購入できませんでした（" + reason + "）。");
}

void DemoBoard::OnPurchaseDeferred(const Product&) { Say("購入の承認を待っています。"); }

}  // namespace gh::test
