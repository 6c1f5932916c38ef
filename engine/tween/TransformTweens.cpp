#include "engine/tween/TransformTweens.h"

#include "engine/object/Transform.h"

namespace gh::tween {

namespace {

// Reads and writes one part of a transform through a Ref, so a step after the object's end is
// harmless (the tween also ends then, as the transform is its target).
template <class Get, class Set, class T>
Tween Property(Transform* transform, Get get, Set set, T end, double seconds) {
    if (!transform) return {};
    Ref<Transform> ref(transform);
    return To([ref, get]() { return ref ? get(*ref) : T{}; },
              [ref, set](T v) {
                  if (ref) set(*ref, v);
              },
              end, seconds)
        .Target(transform);
}

}  // namespace

Tween LocalMove(Transform* transform, Vec3 end, double seconds) {
    return Property(
        transform, [](Transform& t) { return t.localPosition; },
        [](Transform& t, Vec3 v) { t.localPosition = v; }, end, seconds);
}

Tween LocalMoveX(Transform* transform, float endX, double seconds) {
    return Property(
        transform, [](Transform& t) { return t.localPosition.x; },
        [](Transform& t, float x) { t.localPosition.x = x; }, endX, seconds);
}

Tween LocalScale(Transform* transform, Vec3 end, double seconds) {
    return Property(
        transform, [](Transform& t) { return t.localScale; }, [](Transform& t, Vec3 v) { t.localScale = v; },
        end, seconds);
}

Tween LocalScale(Transform* transform, float end, double seconds) {
    return LocalScale(transform, Vec3{end, end, end}, seconds);
}

}  // namespace gh::tween
