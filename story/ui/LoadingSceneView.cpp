/*
 * Plays the shared zooms on tweenTarget; without a target, opening and closing do nothing.
 */
#include "story/ui/LoadingSceneView.h"

#include "engine/object/Registry.h"
#include "engine/ui/UiEvent.h"
#include "story/ui/MyTweener.h"

GH_COMPONENT(LoadingSceneView, "LoadingSceneView");
GH_METHOD(LoadingSceneView, "Close", &LoadingSceneView::Close);

void LoadingSceneView::Open() {
    if (tweenTarget) MyTweener::ZoomInTween(tweenTarget->transform());
}

void LoadingSceneView::Close() {
    // No completion action is passed, so the object stays active afterwards.
    if (tweenTarget) MyTweener::ZoomOutTween(tweenTarget->transform());
}
