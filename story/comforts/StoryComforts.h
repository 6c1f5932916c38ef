#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "story/comforts/BackLog.h"

namespace gh {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace gh

namespace Orvo::ADVGame {

// What a story screen offers beside reading on with a tap: the back-log of the scenario's lines
// (its button, the mouse wheel turned up or a swipe down), auto mode, the skip of lines already
// read (its toggle, or Ctrl held), and hiding the window to look at the scene (its button or a
// right click; any tap brings it back and reads nothing on). Sits on the story screen's root
// beside its runner, which tells it about each line and choice (LineShown, LineLeft,
// ChoiceShown, ChoiceMade) and lets it read on as a tap would (Attach). The option the player
// took goes into the back-log as a line of its own, after `choiceMark`, in the language shown.
class StoryComforts : public gh::Component,
                      public gh::IBeginDragHandler,
                      public gh::IDragHandler,
                      public gh::IEndDragHandler {
  public:
    // Reference units a swipe must travel downwards to open the back-log, and a drag on the
    // open back-log to scroll it by one line.
    static constexpr float kSwipeDistance = 200;
    static constexpr float kScrollStep = 120;

    struct Runner {
        std::function<bool()> typing;   // the line is still being typed
        std::function<bool()> shown;    // the message window is on the screen
        std::function<void()> showAll;  // types the rest of the line at once
        std::function<void()> advance;  // reads on, as a tap on the screen would
    };

    gh::Ref<gh::GameObject> autoOnMark;
    gh::Ref<gh::GameObject> skipReadOnMark;
    gh::Ref<gh::GameObject> backLogPanel;
    gh::Ref<gh::GameObject> backLogEmpty;
    // Shown while there are older (newer) lines than the slots show.
    gh::Ref<gh::GameObject> backLogOlderMark;
    gh::Ref<gh::GameObject> backLogNewerMark;
    std::vector<gh::Ref<gh::GameObject>> backLogEntries;  // the visible slots, top to bottom
    std::vector<gh::Ref<gh::Text>> backLogNames;
    std::vector<gh::Ref<gh::Text>> backLogBodies;
    gh::Ref<gh::GameObject> hideCatcher;
    std::vector<gh::Ref<gh::CanvasGroup>> hideGroups;
    std::string choiceMark = "\u25B6 ";

    void Attach(Runner runner) { this->runner = std::move(runner); }
    // A scenario starts: its lines are read under `scenarioKey` (ReadLinesRecord); the back-log
    // starts empty.
    void BeginScenario(std::string scenarioKey);
    // The runner waits for a tap on line `line` (a row or a cut number) of the scenario.
    void LineShown(int line, const std::string& speaker, const std::string& text);
    void LineLeft() { waiting = false; }
    // A choice waits for the player: auto mode waits with it and the skip of read lines stops.
    void ChoiceShown();
    // The player took the option that reads `option`.
    void ChoiceMade(const std::string& option);

    void OpenBackLog();
    void CloseBackLog();
    // Moves the back-log's view by `lines` (negative: towards older lines).
    void ScrollBackLog(int lines);
    void ToggleAuto();
    void ToggleSkipRead();
    void SetAuto(bool on);
    void SetSkipRead(bool on);
    void HideWindow();
    void ShowWindow();

    bool IsSkipRead() const { return skipRead; }
    bool IsBackLogOpen() const { return backLogOpen; }
    bool IsHidden() const { return hidden; }
    const BackLog& Log() const { return backLog; }

    void Update() override;
    void OnDisable() override;
    void OnBeginDrag(gh::PointerEventData& eventData) override;
    void OnDrag(gh::PointerEventData& eventData) override;
    void OnEndDrag(gh::PointerEventData& eventData) override;

    static void Fields(gh::FieldSet<StoryComforts>& f) {
        f("autoOnMark", &StoryComforts::autoOnMark);
        f("skipReadOnMark", &StoryComforts::skipReadOnMark);
        f("backLogPanel", &StoryComforts::backLogPanel);
        f("backLogEmpty", &StoryComforts::backLogEmpty);
        f("backLogOlderMark", &StoryComforts::backLogOlderMark);
        f("backLogNewerMark", &StoryComforts::backLogNewerMark);
        f("backLogEntries", &StoryComforts::backLogEntries);
        f("backLogNames", &StoryComforts::backLogNames);
        f("backLogBodies", &StoryComforts::backLogBodies);
        f("hideCatcher", &StoryComforts::hideCatcher);
        f("hideGroups", &StoryComforts::hideGroups);
        f("choiceMark", &StoryComforts::choiceMark);
    }

  private:
    void Drive();
    void AddToBackLog(const std::string& speaker, std::string text);
    void RefreshBackLog();
    void RefreshMarks();
    int Slots() const { return static_cast<int>(backLogEntries.size()); }

    Runner runner;
    BackLog backLog;
    std::string scenarioKey;
    bool waiting = false;
    bool lineWasRead = false;
    double completeSince = -1;
    bool autoMode = false;
    bool skipRead = false;
    bool backLogOpen = false;
    int backHandler = 0;
    int firstShown = 0;
    float dragCarry = 0;
    bool hidden = false;
    int hideBackHandler = 0;
    struct Saved {
        float alpha;
        bool interactable, blocksRaycasts;
    };
    std::vector<Saved> savedGroups;
};

}  // namespace Orvo::ADVGame
