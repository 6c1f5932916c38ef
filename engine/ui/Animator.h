#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"

namespace gh {

// What a track animates on its object:
//   alpha    - the object's CanvasGroup alpha, or its graphic's colour alpha; keys [t, a]
//   position - localPosition; keys [t, x, y] or [t, x, y, z]
//   scale    - localScale; keys [t, s] (uniform), [t, x, y] or [t, x, y, z]
//   active   - SetActive; keys [t, 0|1] or [t, false|true], held until the next key
// Numbers between keys are interpolated linearly; before the first key the first value holds,
// after the last the last.
enum class AnimatedProperty { Alpha, Position, Scale, Active };

template <>
struct EnumNames<AnimatedProperty> {
    static const std::vector<std::pair<const char*, AnimatedProperty>>& Get() {
        static const std::vector<std::pair<const char*, AnimatedProperty>> names = {
            {"alpha", AnimatedProperty::Alpha},
            {"position", AnimatedProperty::Position},
            {"scale", AnimatedProperty::Scale},
            {"active", AnimatedProperty::Active}};
        return names;
    }
};

// One key: a time in seconds and the values, written [t, value...].
struct AnimatorKey {
    float time = 0;
    std::vector<float> values;
};

template <>
struct FieldTraits<AnimatorKey> {
    static void Read(const Json& j, AnimatorKey& v, ReadContext& ctx);
    static Json Write(const AnimatorKey& v, WriteContext&);
    static FieldInfo Describe() {
        FieldInfo info;
        info.type = "key [time, value...]";
        info.schema = {
            {"type", "array"}, {"items", {{"type", Json::array({"number", "boolean"})}}}, {"minItems", 1}};
        return info;
    }
};

struct AnimatorTrack {
    std::string path;  // object below the animator ("Panel/Title"); empty: the animator's own
    AnimatedProperty property = AnimatedProperty::Alpha;
    std::vector<AnimatorKey> keys;  // in time order

    static void Fields(FieldSet<AnimatorTrack>& f) {
        f("path", &AnimatorTrack::path);
        f("property", &AnimatorTrack::property);
        f("keys", &AnimatorTrack::keys);
    }
};

struct AnimatorState {
    std::string name;
    float length = 0;  // seconds; 0: the last key's time
    bool loop = false;
    float speed = 1;
    std::vector<AnimatorTrack> tracks;

    static void Fields(FieldSet<AnimatorState>& f) {
        f("name", &AnimatorState::name);
        f("length", &AnimatorState::length);
        f("loop", &AnimatorState::loop);
        f("speed", &AnimatorState::speed);
        f("tracks", &AnimatorState::tracks);
    }
    float Duration() const;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct EnumNames<AnimatorUpdateMode> {
    static const std::vector<std::pair<const char*, AnimatorUpdateMode>>& Get() {
        static const std::vector<std::pair<const char*, AnimatorUpdateMode>> names = {
            {"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}};
        return names;
    }
};

// Plays named states, each a small clip written in the scene file:
//   {"type": "Animator", "defaultState": "Idle", "states": [
//     {"name": "Open", "length": 0.3, "tracks": [
//       {"property": "alpha", "keys": [[0, 0], [0.3, 1]]},
//       {"path": "Panel", "property": "scale", "keys": [[0, 0.8], [0.3, 1]]}]}]}
// Play(state) starts a state from its beginning and shows its first frame at once; the state then
// advances every frame (after Update and tasks, before LateUpdate) and holds its last frame when
// done, unless it loops. Enabling the animator plays `defaultState` when one is named.
class Animator : public Component {
  public:
    std::vector<AnimatorState> states;
    std::string defaultState;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;

    static void Fields(FieldSet<Animator>& f) {
        f("states", &Animator::states);
        f("defaultState", &Animator::defaultState);
        f("updateMode", &Animator::updateMode);
        f("speed", &Animator::speed);
    }

    // Unknown names are logged as a warning and change nothing.
    void Play(const std::string& state) { Play(state, 0); }
    void Play(const std::string& state, float normalizedTime);
    bool HasState(std::string_view name) const;

    struct StateInfo {
        std::string name;
        float length = 0;
        float normalizedTime = 0;  // 0 at the start, 1 at the end; keeps growing past the end
        bool loop = false;
        bool IsName(std::string_view n) const { return name == n; }
    };
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // A state is playing and, unless it loops, has not reached its end.
    bool isPlaying() const;

    // Moves the current state on by `seconds` (the frame loop does this).
    void Advance(double seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    const AnimatorState* Find(std::string_view name) const;
    void Evaluate();

    int current_ = -1;
    double time_ = 0;
};

}  // namespace gh
