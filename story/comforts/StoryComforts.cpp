/*
 * Follows the lines a story runner shows and adds a back-log, auto advance, skipping of read lines
 * and a way to hide the window. LineShown sets `waiting`; Drive, run from each Update, clears it
 * before calling `runner.advance`, so it advances once per line reported. The open back-log and
 * the hidden window exclude each other, both pause Drive, and each registers a back-key handler
 * that must be removed when it closes. Starting a scenario or disabling the component closes both.
 */
#include "story/comforts/StoryComforts.h"

#include <algorithm>
#include <cmath>

#include "core/PlayerComforts.h"
#include "data/strings/ContentTranslations.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "story/comforts/ReadLines.h"
#include "story/views/WindowView.h"

GH_COMPONENT(Orvo::ADVGame::StoryComforts, "StoryComforts");
GH_METHOD(Orvo::ADVGame::StoryComforts, "OpenBackLog", &Orvo::ADVGame::StoryComforts::OpenBackLog);
GH_METHOD(Orvo::ADVGame::StoryComforts, "CloseBackLog", &Orvo::ADVGame::StoryComforts::CloseBackLog);
GH_METHOD(Orvo::ADVGame::StoryComforts, "ToggleAuto", &Orvo::ADVGame::StoryComforts::ToggleAuto);
GH_METHOD(Orvo::ADVGame::StoryComforts, "ToggleSkipRead", &Orvo::ADVGame::StoryComforts::ToggleSkipRead);
GH_METHOD(Orvo::ADVGame::StoryComforts, "HideWindow", &Orvo::ADVGame::StoryComforts::HideWindow);
GH_METHOD(Orvo::ADVGame::StoryComforts, "ShowWindow", &Orvo::ADVGame::StoryComforts::ShowWindow);

namespace Orvo::ADVGame {

namespace {

bool CtrlHeld() {
    return gh::Input::GetKey("left ctrl") || gh::Input::GetKey("right ctrl") || gh::Input::GetKey("ctrl");
}

}  // namespace

// Auto and skip mode carry over into the new scenario. With `waiting` cleared, nothing advances
// until its first line is reported.
void StoryComforts::BeginScenario(std::string key) {
    scenarioKey = std::move(key);
    backLog.Clear();
    waiting = false;
    CloseBackLog();
    ShowWindow();
}

void StoryComforts::LineShown(int line, const std::string& speaker, const std::string& text) {
    waiting = true;
    completeSince = -1;
    lineWasRead = false;
    if (!scenarioKey.empty()) {
        // Asked before the line is marked; the other way round every line would count as read and
        // the skip would run through new text. Without a scenario key a line stays unread.
        lineWasRead = ReadLinesRecord::IsRead(scenarioKey, line);
        ReadLinesRecord::MarkRead(scenarioKey, line);
    }
    if (!text.empty())
        AddToBackLog(UISystem::ContentTranslations::Of(speaker),
                     WindowView::WithLineBreaks(UISystem::ContentTranslations::Of(text)));
}

void StoryComforts::ChoiceShown() {
    // Keeps Drive from advancing past an open choice. Skip mode ends here, while auto mode stays
    // on and resumes with the next line.
    waiting = false;
    SetSkipRead(false);
}

void StoryComforts::ChoiceMade(const std::string& option) {
    if (!option.empty()) AddToBackLog("", choiceMark + UISystem::ContentTranslations::Of(option));
}

void StoryComforts::AddToBackLog(const std::string& speaker, std::string text) {
    backLog.Add(speaker, std::move(text));
    if (backLogOpen) {
        firstShown = std::max(0, static_cast<int>(backLog.Size()) - Slots());
        RefreshBackLog();
    }
}

// ---- reading on by itself ----

void StoryComforts::Update() {
    const gh::Vec2 wheel = gh::Input::mouseScrollDelta();
    if (backLogOpen) {
        // One notch a line; the wheel turned up shows older lines.
        if (wheel.y != 0)
            ScrollBackLog(
                -static_cast<int>(std::lround(wheel.y >= 0 ? std::ceil(wheel.y) : std::floor(wheel.y))));
    } else if (!hidden && wheel.y > 0) {
        OpenBackLog();
    }
    // The release toggles the window, but is ignored while the back-log is open.
    if (gh::Input::GetMouseButtonUp(1)) {
        if (hidden)
            ShowWindow();
        else if (!backLogOpen)
            HideWindow();
    }
    Drive();
}

// The skip of read lines goes first: a read line is passed at once (whole, so the runner does
// not stop to finish typing it). Auto mode waits its delay once the line has been typed. Both
// wait while the scene is being looked at or the back-log is open.
void StoryComforts::Drive() {
    const bool paused = hidden || backLogOpen || (runner.shown && !runner.shown());
    if (!waiting || paused || !runner.advance) {
        // A pause discards the time already waited, so auto mode starts its full delay again
        // afterwards.
        completeSince = -1;
        return;
    }
    if (lineWasRead && (skipRead || CtrlHeld())) {
        // Cleared before the runner is called, because `advance` may report the next line at once
        // and LineShown sets the flag again.
        waiting = false;
        if (runner.showAll) runner.showAll();
        runner.advance();
        return;
    }
    // Skip mode switches itself off at the first unread line. Holding Ctrl changes no mode, so it
    // merely stops having an effect there.
    if (skipRead && !lineWasRead) SetSkipRead(false);
    if (!autoMode || (runner.typing && runner.typing())) {
        completeSince = -1;
        return;
    }
    const double now = gh::Time::time();
    // A negative value means the delay has not started; it starts in the first frame that finds
    // the line fully typed.
    if (completeSince < 0) completeSince = now;
    // The tiny addend absorbs rounding in the subtraction, which could otherwise cost one more
    // frame.
    if (now - completeSince + 1e-9 < Comfort::Current().autoAdvanceDelay) return;
    waiting = false;
    runner.advance();
}

void StoryComforts::ToggleAuto() { SetAuto(!autoMode); }

void StoryComforts::ToggleSkipRead() { SetSkipRead(!skipRead); }

void StoryComforts::SetAuto(bool on) {
    autoMode = on;
    // Switching auto mode on gives the current line its full delay.
    completeSince = -1;
    RefreshMarks();
}

void StoryComforts::SetSkipRead(bool on) {
    skipRead = on;
    RefreshMarks();
}

void StoryComforts::RefreshMarks() {
    if (autoOnMark) autoOnMark->SetActive(autoMode);
    if (skipReadOnMark) skipReadOnMark->SetActive(skipRead);
}

// ---- the back-log ----

void StoryComforts::OpenBackLog() {
    // Refused while the window is hidden, so the two layers are never open together.
    if (backLogOpen || hidden) return;
    backLogOpen = true;
    firstShown = std::max(0, static_cast<int>(backLog.Size()) - Slots());
    if (backLogPanel) backLogPanel->SetActive(true);
    RefreshBackLog();
    gh::Ref<StoryComforts> self = this;
    backHandler = Comfort::PushBackHandler([self] {
        if (self) self->CloseBackLog();
    });
}

void StoryComforts::CloseBackLog() {
    // Other methods call this without checking, so a closed back-log must return before touching
    // the handler.
    if (!backLogOpen) return;
    backLogOpen = false;
    dragCarry = 0;
    if (backLogPanel) backLogPanel->SetActive(false);
    Comfort::RemoveBackHandler(backHandler);
    backHandler = 0;
}

void StoryComforts::ScrollBackLog(int lines) {
    const int last = std::max(0, static_cast<int>(backLog.Size()) - Slots());
    // Keeps the last page full: with 25 lines and 10 slots the highest start is 15, so scrolling 3
    // from 14 stops at 15. When everything fits, the start stays 0.
    firstShown = std::clamp(firstShown + lines, 0, last);
    RefreshBackLog();
}

void StoryComforts::RefreshBackLog() {
    const auto& lines = backLog.Lines();
    for (int i = 0; i < Slots(); ++i) {
        const size_t at = static_cast<size_t>(firstShown + i);
        const bool used = at < lines.size();
        // Entries are indexed without a bounds check, so Slots() must not exceed their number. The
        // name and body lists may be shorter and are checked separately.
        if (backLogEntries[i]) backLogEntries[i]->SetActive(used);
        if (!used) continue;
        if (i < static_cast<int>(backLogNames.size()) && backLogNames[i])
            backLogNames[i]->text = lines[at].speaker;
        if (i < static_cast<int>(backLogBodies.size()) && backLogBodies[i])
            backLogBodies[i]->text = lines[at].text;
    }
    if (backLogEmpty) backLogEmpty->SetActive(lines.empty());
    if (backLogOlderMark) backLogOlderMark->SetActive(firstShown > 0);
    // With 25 lines and 10 slots, a start of 14 shows up to the 24th line, so the mark is on; at
    // 15 it goes off.
    if (backLogNewerMark) backLogNewerMark->SetActive(firstShown + Slots() < static_cast<int>(lines.size()));
}

// A drag on the open back-log scrolls it (the finger moving up brings newer lines); on the
// story screen a swipe downwards opens it.
void StoryComforts::OnBeginDrag(gh::PointerEventData&) { dragCarry = 0; }

void StoryComforts::OnDrag(gh::PointerEventData& eventData) {
    if (!backLogOpen) return;
    dragCarry += eventData.delta.y;
    // Movement short of a full step is carried over. If the step were 40, two moves of 50 would
    // scroll one line each and leave 10, then 20.
    while (dragCarry >= kScrollStep) {
        ScrollBackLog(1);
        dragCarry -= kScrollStep;
    }
    while (dragCarry <= -kScrollStep) {
        ScrollBackLog(-1);
        dragCarry += kScrollStep;
    }
}

void StoryComforts::OnEndDrag(gh::PointerEventData& eventData) {
    dragCarry = 0;
    if (backLogOpen || hidden) return;
    const gh::Vec2 moved = eventData.position - eventData.pressPosition;
    // The swipe must be long enough and more than twice as tall as wide: 70 down and 30 across
    // passes the second test, 70 down and 40 across does not.
    if (moved.y <= -kSwipeDistance && std::fabs(moved.y) > 2 * std::fabs(moved.x)) OpenBackLog();
}

// ---- hiding the window ----

void StoryComforts::HideWindow() {
    // A second call would save the zeroed values over the real ones, and the window could not be
    // brought back.
    if (hidden) return;
    CloseBackLog();
    hidden = true;
    savedGroups.clear();
    for (auto& group : hideGroups) {
        if (!group) {
            // A placeholder for a missing group keeps both lists aligned, since ShowWindow matches
            // them by position.
            savedGroups.push_back({1, true, true});
            continue;
        }
        savedGroups.push_back({group->alpha, group->interactable, group->blocksRaycasts});
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (hideCatcher) hideCatcher->SetActive(true);
    // The back key brings the window back too, as it closes the other layers.
    gh::Ref<StoryComforts> self = this;
    hideBackHandler = Comfort::PushBackHandler([self] {
        if (self) self->ShowWindow();
    });
}

void StoryComforts::ShowWindow() {
    if (!hidden) return;
    hidden = false;
    for (size_t i = 0; i < hideGroups.size() && i < savedGroups.size(); ++i)
        if (gh::CanvasGroup* group = hideGroups[i].get()) {
            // Restores what each group had before, so one that was already dimmed or disabled
            // returns that way.
            group->alpha = savedGroups[i].alpha;
            group->interactable = savedGroups[i].interactable;
            group->blocksRaycasts = savedGroups[i].blocksRaycasts;
        }
    savedGroups.clear();
    if (hideCatcher) hideCatcher->SetActive(false);
    Comfort::RemoveBackHandler(hideBackHandler);
    hideBackHandler = 0;
}

void StoryComforts::OnDisable() {
    // A closed screen leaves no handler for the back key behind.
    CloseBackLog();
    // Also gives the groups their alpha and input back, so the screen is not still invisible when
    // enabled again.
    ShowWindow();
}

}  // namespace Orvo::ADVGame
