#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace gh::tween {

namespace {
// Through a Ref, so a step after the component's end is harmless (the tween ends then too).
template <class C, class Member>
Tween FadeMember(C* c, Member member, float end, double seconds) {
    if (!c) return {};
    Ref<C> ref(c);
    return To([ref, member]() { return ref ? member(*ref) : 0.0f; },
              [ref, member](float v) {
                  if (ref) member(*ref) = v;
              },
              end, seconds)
        .Target(c);
}
}  // namespace

Tween Fade(CanvasGroup* group, float end, double seconds) {
    return FadeMember(
        group, [](CanvasGroup& g) -> float& { return g.alpha; }, end, seconds);
}

Tween Fade(Graphic* graphic, float end, double seconds) {
    return FadeMember(
        graphic, [](Graphic& g) -> float& { return g.color.a; }, end, seconds);
}

}  // namespace gh::tween
