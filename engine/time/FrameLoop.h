#pragma once
#include <functional>

namespace gh {

// The phases of one frame, in order. Component Start/Update run at the head of Update,
// LateUpdate at the head of LateUpdate, destructions and scene changes at the head of EndOfFrame.
enum class FramePhase { Input, Update, Tasks, Tweens, LateUpdate, EndOfFrame, Draw };

using FrameHookId = int;

// Every subsystem that joins the frame. The table in FrameLoop.cpp gives each its phase and its
// place in that phase, so the order of a frame reads in one spot.
enum class FrameSlot {
    InputBegin,
    PlatformEvents,
    FrameStreams,
    ServiceCalls,
    Tasks,
    Animators,
    Tweens,
    LabelCleanup,
    Mixer,
    LiveReload,
    SceneChanges,
    PrefsSave,
    Drawing,
    InputEnd,
    ScreenCapture,
    StorageFlush,
    AfterFirstFrame,
};

// The one way a subsystem joins the loop.
FrameHookId AttachToFrame(FrameSlot slot, std::function<void()> hook);
// A hook outside the table: the door for tests and tools only (the suite refuses it in the
// engine, the game and the player, so that the table stays the whole order of a frame). Within a
// phase, hooks run by `order`, then by registration; the table's slots use the same orders.
FrameHookId AddFrameHook(FramePhase phase, std::function<void()> hook, int order = 0);
void RemoveFrameHook(FrameHookId id);

class Clock;

class FrameLoop {
  public:
    // Runs one frame whose duration is `unscaledDelta` seconds.
    static void RunFrame(double unscaledDelta);
    // Runs one frame timed by the clock.
    static void RunFrame(Clock& clock);
    // Runs frames until `seconds` of unscaled time have passed (at least one frame).
    static void RunFor(Clock& clock, double seconds);

    // Exceptions escaping a hook or a component are logged here and the frame goes on.
    template <class F>
    static void Guard(const char* where, F&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            LogEscaped(where, e.what());
        } catch (...) {
            LogEscaped(where, nullptr);
        }
    }
    static void LogEscaped(const char* where, const char* what);

    static bool QuitRequested();
    static void RequestQuit();
    // Called at quit: runs the EndOfFrame hooks once more so unsaved state reaches disk.
    static void Shutdown();
    static void Reset();
};

}  // namespace gh
