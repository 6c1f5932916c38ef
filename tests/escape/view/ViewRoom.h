#pragma once
// A room with the escape controller and its real views: item window with its cell, detail and
// composition templates, transition bar, screen effect and message window, over a small
// catalogue with one recipe. Rooms are written per test with their event objects.
#include <string>
#include <vector>

#include "escape/controller/EscapeGameController.h"
#include "escape/progress/EscapeGameUserDataStore.h"
#include "escape/view/ADVWindowView.h"
#include "escape/view/ItemWindowView.h"
#include "escape/view/SceneTransitionView.h"
#include "escape/view/ScreenEffectView.h"
#include "tests/support/Harness.h"

namespace viewroom {

using namespace Orvo::EscapeFramework;

// One object under the room's canvas: name, position and its components as JSON
// ("{\"type\": \"GameEvent\", ...}").
struct RoomObject {
    std::string name;
    std::string components;
    float x = 0, y = 0;
};

class ViewRoom {
  public:
    // `transitionButtons`: the number of buttons on the bar.
    explicit ViewRoom(int transitionButtons = 2);

    gh::test::Harness h;

    // scenes/NAME.json; the first scene written also carries the persistent controller.
    void WriteRoom(const std::string& name, const std::vector<RoomObject>& objects);
    // Loads the first room and runs the controller's first pass.
    void Start(const std::string& scene);

    EscapeGameController& controller() const { return *h.Find<EscapeGameController>(); }
    EscapeGameUserDataStore& store() const { return *controller().Repository()->escapeGameUserDataStore; }
    ItemWindowView& window() const;
    SceneTransitionView& bar() const;
    ScreenEffectView& effect() const;
    ADVWindowView& message() const;
    gh::GameObject* Path(const std::string& path) const { return h.FindPath(path); }
    // The item cell named after its item (the first, when held twice).
    gh::GameObject* Cell(const std::string& item) const { return Path("Escape/UI/ItemWindow/Grid/" + item); }

    // Taps an object by path and fails the test when it cannot be tapped.
    void Tap(const std::string& path);
    // Gives an item and runs the frames of the next refresh.
    void Give(const std::string& item);
    // Number of times the effects source started `clip`.
    int Played(const std::string& clip) const;

  private:
    int buttons_;
    bool controllerWritten_ = false;
};

}  // namespace viewroom
