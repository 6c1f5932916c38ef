/*
 * Builds the zooms, fades, shakes and slides that dialogs and scene changes share. Zooms and
 * slides each keep their latest tween in a static handle, which the next call kills before
 * starting its own. ZoomInTween and ZoomOutTween pair a zoom with a fade on the same object.
 */
#include "story/ui/MyTweener.h"

#include "engine/core/StaticResets.h"
#include "engine/object/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"

GH_STATIC_RESET([] {
    MyTweener::zoomTweener = {};
    MyTweener::slideOutTweener = {};
});

void MyTweener::ZoomTween(gh::Transform* transform, gh::Vec3 startScale, gh::Vec3 endScale,
                          std::function<void()> onCompleteAction, double delay) {
    // Killed before the null check, so even a null transform stops the running zoom.
    zoomTweener.Kill();
    if (!transform) return;
    // Other tweens on this transform must go before the start scale is written, or they could
    // overwrite it.
    gh::tween::KillAll(transform, true);
    transform->localScale = startScale;
    // `delay` is the length of the zoom, not a wait before it: both callers here pass
    // ZOOM_SECONDS.
    zoomTweener = gh::tween::LocalScale(transform, endScale, delay).OnComplete([onCompleteAction] {
        if (onCompleteAction) onCompleteAction();
    });
}

void MyTweener::ZoomInTween(gh::Transform* transform, std::function<void()> onCompleteAction) {
    ZoomTween(transform, {0.8f, 0.8f, 0}, {1, 1, 1}, std::move(onCompleteAction), ZOOM_SECONDS);
    Fade(transform, 0, 1);
}

void MyTweener::ZoomOutTween(gh::Transform* transform, std::function<void()> onCompleteAction) {
    ZoomTween(transform, {1, 1, 1}, {0.8f, 0.8f, 0}, std::move(onCompleteAction), ZOOM_SECONDS);
    Fade(transform, 1, 0);
}

void MyTweener::Fade(gh::Transform* transform, float startAlpha, float endAlpha) {
    if (!transform) return;
    gh::GameObject* go = transform->gameObject();
    gh::CanvasGroup* group = go->GetComponent<gh::CanvasGroup>();
    if (!group) group = go->AddComponent<gh::CanvasGroup>();
    group->alpha = startAlpha;
    gh::Ref<gh::CanvasGroup> target = group;
    gh::tween::Value(startAlpha, endAlpha, FADE_SECONDS, [target](float a) {
        if (target) target->alpha = a;
    }).Target(group);
}

void MyTweener::FadeInCanvasGroupDelayed(const std::vector<gh::CanvasGroup*>& canvasGroups) {
    for (size_t i = 0; i < canvasGroups.size(); ++i) {
        gh::CanvasGroup* group = canvasGroups[i];
        // A null entry still uses up its index, so the groups after it keep their times: group 3
        // starts at 0.5 + 0.15 * 3 = 0.95 s either way.
        if (!group) continue;
        const double delay = 0.5 + 0.15 * static_cast<double>(i);
        // Hidden right away, since the tween does not start until the delay has passed.
        group->alpha = 0;
        gh::Ref<gh::CanvasGroup> target = group;
        gh::tween::Value(0.f, 1.f, 0.4,
                         [target](float a) {
                             if (target) target->alpha = a;
                         })
            .Delay(delay)
            .UnscaledTime()
            .Target(group);
        gh::Transform* t = group->transform();
        // The resting place is read before the offset, as it is the goal of the move: a y of 100
        // starts at 140 and ends at 100.
        const gh::Vec3 place = t->localPosition;
        t->localPosition = {place.x, place.y + 40, place.z};
        gh::tween::LocalMove(t, place, 0.4).Delay(delay).UnscaledTime();
    }
}

void MyTweener::ShakeScale(gh::Transform* transform, gh::Vec3 initialScale, gh::Vec3 maxScale,
                           gh::Vec3 endScale, double duration, double delay) {
    if (!transform) return;
    transform->localScale = initialScale;
    gh::tween::Sequence sequence;
    // The two scalings run one after the other, each for `duration`: a delay of 0.1 and a duration
    // of 0.2 end after 0.5 s.
    sequence.AppendInterval(delay)
        .Append(gh::tween::LocalScale(transform, maxScale, duration))
        .Append(gh::tween::LocalScale(transform, endScale, duration));
    sequence.Target(transform);
}

void MyTweener::SlideOutToLeft(gh::Transform* transform, std::function<void()> onCompleteAction) {
    slideOutTweener.Kill();
    if (!transform) return;
    // The goal is relative to the present x, so a transform at 100 ends at -1900.
    slideOutTweener = gh::tween::LocalMoveX(transform, transform->localPosition.x - 2000, 0.25)
                          .Delay(0.05)
                          .OnComplete([onCompleteAction] {
                              if (onCompleteAction) onCompleteAction();
                          });
}
