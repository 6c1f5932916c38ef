#include "core/PlayerComforts.h"

#include <map>
#include <utility>
#include <vector>

namespace Orvo::Comfort {
namespace {

struct State {
    PlayerSettings settings;
    std::map<int, std::function<void(const PlayerSettings&)>> listeners;
    std::vector<std::pair<int, std::function<void()>>> backHandlers;
    int nextId = 1;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

const PlayerSettings& Current() { return state().settings; }

void Apply(const PlayerSettings& settings) {
    state().settings = settings;
    // A listener may unsubscribe while it runs: call over a copy.
    auto listeners = state().listeners;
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
    if (handlers.empty()) return false;
    // The handler usually closes its layer and removes itself; run a copy so that is safe.
    auto handler = handlers.back().second;
    handler();
    return true;
}

}  // namespace Orvo::Comfort
