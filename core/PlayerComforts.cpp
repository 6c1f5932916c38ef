/*
 * Keeps one process-wide set of player settings, tells subscribers when it is replaced, and holds
 * a stack of handlers for the back action. Apply stores the new settings before it calls the
 * listeners, so they can read the same values through Current. Back handlers stack up, and
 * DispatchBack runs just the newest.
 */
#include "core/PlayerComforts.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/StaticResets.h"

namespace Orvo::Comfort {
namespace {

struct State {
    PlayerSettings settings;
    std::map<int, std::function<void(const PlayerSettings&)>> listeners;
    std::vector<std::pair<int, std::function<void()>>> backHandlers;
    // Shared by listeners and back handlers, so an id names one registration in either container,
    // never one in both.
    int nextId = 1;
};

State& state() {
    static State s;
    return s;
}

GH_STATIC_RESET([] { state() = State{}; });

// NaN fails every comparison, so it is out of range too.
bool Within(float v, float lo, float hi) { return v >= lo && v <= hi; }

}  // namespace

std::string PlayerSettings::RangeError() const {
    struct Check {
        const char* name;
        float value, lo, hi;
    };
    for (const Check& c :
         {Check{"musicVolume", musicVolume, 0, 1}, Check{"effectsVolume", effectsVolume, 0, 1},
          Check{"textSpeed", textSpeed, kMinTextSpeed, kMaxTextSpeed},
          Check{"autoAdvanceDelay", autoAdvanceDelay, kMinAutoAdvanceDelay, kMaxAutoAdvanceDelay}})
        if (!Within(c.value, c.lo, c.hi))
            return std::string(c.name) + " " + std::to_string(c.value) + " is outside " +
                   std::to_string(c.lo) + " to " + std::to_string(c.hi);
    // An empty language passes as valid.
    if (!language.empty() &&
        std::find(std::begin(kLanguages), std::end(kLanguages), language) == std::end(kLanguages))
        return "language \"" + language + "\" is none the game is played in";
    return "";
}

const PlayerSettings& Current() { return state().settings; }

void Apply(const PlayerSettings& settings) {
    state().settings = settings;
    // A listener may unsubscribe while it runs: call over a copy.
    auto listeners = state().listeners;
    // Runs in ascending id order, which is subscription order; a listener removed during the round
    // is still called in it.
    for (auto& [id, listener] : listeners) listener(state().settings);
}

int Subscribe(std::function<void(const PlayerSettings&)> listener) {
    int id = state().nextId++;
    state().listeners[id] = std::move(listener);
    return id;
}

void Unsubscribe(int id) { state().listeners.erase(id); }

int PushBackHandler(std::function<void()> onBack) {
    int id = state().nextId++;
    state().backHandlers.emplace_back(id, std::move(onBack));
    return id;
}

// Removes a handler at any depth of the stack; an unknown id changes nothing.
void RemoveBackHandler(int id) {
    auto& handlers = state().backHandlers;
    for (auto it = handlers.begin(); it != handlers.end(); ++it) {
        if (it->first == id) {
            handlers.erase(it);
            return;
        }
    }
}

bool DispatchBack() {
    auto& handlers = state().backHandlers;
    // False tells the caller that no handler took the back action.
    if (handlers.empty()) return false;
    // The handler usually closes its layer and removes itself; run a copy so that is safe.
    auto handler = handlers.back().second;
    handler();
    return true;
}

}  // namespace Orvo::Comfort
