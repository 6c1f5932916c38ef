#pragma once
#include <memory>
#include <string>

#include "engine/media/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/services/StoreListener.h"
#include "engine/ui/Text.h"

namespace gh::test {

// The behaviour of the test player's demo fixture (tests/fixtures/demo), which play scripts use to
// drive every input and service of the player: a lamp to light, a visitor's name, a purchase, and
// the progress kept in the preference "demo.progress" as JSON ({"lamps": N, "visitor": NAME, "hints": N}).
class DemoBoard : public Component, public StoreListener {
  public:
    static constexpr const char* kPrefKey = "demo.progress";

    Ref<GameObject> lampLight;
    Ref<Text> message;
    Ref<Text> status;  // shows whether the network is reachable
    Ref<AudioSource> sound;
    std::shared_ptr<AudioClip> decideSound;
    std::string productId;
    bool persistent = false;  // kept across scene loads, as a game's controllers are

    static void Fields(FieldSet<DemoBoard>& f) {
        f("lampLight", &DemoBoard::lampLight);
        f("message", &DemoBoard::message);
        f("status", &DemoBoard::status);
        f("sound", &DemoBoard::sound);
        f("decideSound", &DemoBoard::decideSound);
        f("productId", &DemoBoard::productId);
        f("persistent", &DemoBoard::persistent);
    }

    void LightLamp();
    void SetVisitor(const std::string& name);
    void BuyHint();
    void UseKey();
    void GoToScene(const std::string& scene);

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnPurchaseComplete(const Product& product) override;
    void OnPurchaseFailed(const Product& product, const std::string& reason) override;
    void OnPurchaseDeferred(const Product& product) override;

  private:
    void Say(const std::string& text);
    void Decide();
    void Save();

    int lamps_ = 0;
    int hints_ = 0;
    std::string visitor_;
};

}  // namespace gh::test
