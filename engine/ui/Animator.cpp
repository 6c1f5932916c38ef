/*
 * Plays keyframed clips on an object and the objects below it. Enabled animators sit in one shared
 * list, and a single frame hook walks that list and calls Advance, which moves the clip time on.
 * Play picks a state by name and sets its time. Both end in Evaluate, which samples the tracks and
 * writes the values to their objects. The JSON form of a key is read and written here too.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/object/Docs.h"
#include "engine/object/Registry.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"

namespace gh {

GH_COMPONENT(Animator, "Animator");
GH_DOCS(
    {"Animator",
     "Plays named states, each a small clip of tracks (alpha, position, scale, active of an object below) "
     "written in the file; defaultState plays when the object is enabled."},
    {"Animator.states", "The clips."}, {"Animator.defaultState", "The state played on enable (empty: none)."},
    {"AnimatorTrack.path", "The object below the animator it moves (empty: the animator's own)."},
    {"AnimatorTrack.keys", "[time, value...] in time order; values between keys are interpolated."},
    {"AnimatorState.length", "Seconds (0: the last key's time)."});
GH_METHOD(Animator, "Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));

namespace {
struct Playing {
    std::vector<Ref<Animator>> animators;
    FrameHookId hook = 0;
};
Playing& State() {
    static Playing s;
    return s;
}
// The hook goes before its id is forgotten; otherwise the next OnEnable would attach a second one
// and animators would advance twice a frame.
GH_STATIC_RESET([] {
    if (State().hook) RemoveFrameHook(State().hook);
    State() = Playing{};
});

// Walks a copy, because a track or callback can enable or disable animators and so change the
// shared list during the walk. One enabled meanwhile is first advanced on the next call.
void AdvanceAll() {
    auto snapshot = State().animators;
    for (auto& ref : snapshot) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        double dt =
            a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        FrameLoop::Guard("Animator", [&] { a->Advance(dt); });
    }
    std::erase_if(State().animators, [](const Ref<Animator>& r) { return !r; });
}

// Needs at least one key, which ApplyTrack checks. With keys [0, 0.8] and [0.3, 1], t = 0.15 gives
// 0.9, or 0.8 when `step` is set. A channel a key lacks reads as 0.
float Sample(const std::vector<AnimatorKey>& keys, size_t channel, float t, bool step) {
    auto value = [&](const AnimatorKey& k) { return channel < k.values.size() ? k.values[channel] : 0.0f; };
    if (t <= keys.front().time) return value(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimatorKey& a = keys[i - 1];
        const AnimatorKey& b = keys[i];
        // A time exactly on a key counts as past it, so a stepped value changes at the key's own
        // time, and two keys at the same time make a jump.
        if (t >= b.time) continue;
        if (step || b.time <= a.time) return value(a);
        return Lerp(value(a), value(b), (t - a.time) / (b.time - a.time));
    }
    return value(keys.back());
}

void ApplyTrack(const AnimatorTrack& track, GameObject* target, float t) {
    if (track.keys.empty()) return;
    // The first key decides how many values the whole track has.
    size_t channels = track.keys.front().values.size();
    auto at = [&](size_t c) { return Sample(track.keys, c, t, false); };
    Transform* tr = target->transform();
    switch (track.property) {
        case AnimatedProperty::Alpha: {
            float a = at(0);
            // A CanvasGroup takes precedence: when there is one, the graphic's own alpha is left
            // alone.
            if (auto* group = target->GetComponent<CanvasGroup>())
                group->alpha = a;
            else if (auto* g = target->GetComponent<Graphic>())
                g->color.a = a;
            break;
        }
        case AnimatedProperty::Position:
            tr->localPosition = {at(0), at(1), channels >= 3 ? at(2) : tr->localPosition.z};
            break;
        case AnimatedProperty::Scale:
            if (channels == 1)
                tr->localScale = {at(0), at(0), at(0)};
            else
                tr->localScale = {at(0), at(1), channels >= 3 ? at(2) : tr->localScale.z};
            break;
        case AnimatedProperty::Active:
            target->SetActive(Sample(track.keys, 0, t, true) > 0.5f);
            break;
    }
}
}  // namespace

// Booleans are accepted only after the time: [0.5, true] becomes time 0.5 with the value 1.
void FieldTraits<AnimatorKey>::Read(const Json& j, AnimatorKey& v, ReadContext& ctx) {
    if (!j.is_array() || j.empty()) ctx.Fail("expected a key [time, value...]");
    v.values.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        float f = 0;
        if (j[i].is_boolean() && i > 0)
            f = j[i].get<bool>() ? 1.0f : 0.0f;
        else if (j[i].is_number())
            f = CheckedFloat<float>(j[i].get<double>(), j[i].dump(), ctx);
        else
            ctx.Fail("expected numbers in a key [time, value...]");
        if (i == 0)
            v.time = f;
        else
            v.values.push_back(f);
    }
    if (v.values.empty()) ctx.Fail("a key needs a value after its time");
}

Json FieldTraits<AnimatorKey>::Write(const AnimatorKey& v, WriteContext&) {
    Json out = Json::array({v.time});
    for (float f : v.values) out.push_back(f);
    return out;
}

float AnimatorState::Duration() const {
    if (length > 0) return length;
    float end = 0;
    for (auto& track : tracks)
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    return end;
}

const AnimatorState* Animator::Find(std::string_view name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

// `normalizedTime` is a fraction of the state's length: 0.5 in a state of 0.3 seconds starts at
// 0.15.
void Animator::Play(const std::string& state, float normalizedTime) {
    const AnimatorState* s = Find(state);
    if (!s) {
        Log::Warning("Animator on " + gameObject()->name + ": no state named \"" + state + "\"");
        return;
    }
    // Find returns a pointer into `states`, so the subtraction gives its index.
    current_ = static_cast<int>(s - states.data());
    time_ = normalizedTime * s->Duration();
    Evaluate();
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    StateInfo info;
    if (current_ < 0) return info;
    const AnimatorState& s = states[current_];
    info.name = s.name;
    info.length = s.Duration();
    info.loop = s.loop;
    // time_ is not wrapped for loops, so 0.75 seconds into a looping 0.3 second state reads 2.5. A
    // state without length reports 1, as finished.
    info.normalizedTime = info.length > 0 ? static_cast<float>(time_ / info.length) : 1.0f;
    return info;
}

bool Animator::isPlaying() const {
    if (current_ < 0) return false;
    const AnimatorState& s = states[current_];
    return s.loop || time_ < s.Duration();
}

void Animator::Advance(double seconds) {
    // The upper check covers a `states` list that has become shorter since Play.
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) return;
    time_ += seconds * speed * states[current_].speed;
    Evaluate();
}

void Animator::Evaluate() {
    const AnimatorState& s = states[current_];
    float duration = s.Duration();
    float t = static_cast<float>(time_);
    // A looping state wraps, so 0.75 in a 0.3 second clip samples at 0.15; any other is held at
    // its duration.
    if (s.loop && duration > 0)
        t = static_cast<float>(std::fmod(time_, static_cast<double>(duration)));
    else
        t = std::min(t, duration);
    // A track may deactivate this object (or destroy it through a callback): stop there.
    Ref<Animator> self(this);
    for (auto& track : s.tracks) {
        // The path is looked up at every evaluation, so a track whose object is absent is skipped
        // now and takes effect once it exists.
        Transform* target = track.path.empty() ? transform() : transform()->Find(track.path);
        if (!target) continue;
        ApplyTrack(track, target->gameObject(), t);
        if (!self) return;
    }
}

// Re-enabling restarts the default state from its beginning; without one, the earlier state and
// time are kept and playback goes on from there.
void Animator::OnEnable() {
    auto& s = State();
    if (!s.hook) s.hook = AttachToFrame(FrameSlot::Animators, AdvanceAll);
    s.animators.push_back(this);
    if (!defaultState.empty() && HasState(defaultState)) Play(defaultState);
}

void Animator::OnDisable() {
    std::erase_if(State().animators, [this](const Ref<Animator>& r) { return r.get() == this || !r; });
}

}  // namespace gh
