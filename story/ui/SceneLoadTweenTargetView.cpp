/*
 * Plays the entrance of a scene's root: Start puts up a temporary touch shield, then tweenType
 * selects a zoom from MyTweener or a slide through MoveIntoPlace.
 */
#include "story/ui/SceneLoadTweenTargetView.h"

#include "engine/object/Docs.h"
#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/tween/TransformTweens.h"
#include "story/ui/MyTweener.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(SceneLoadTweenTargetView, "SceneLoadTweenTargetView");
GH_DOCS({"SceneLoadTweenTargetView",
         "The root of a scene's screen: it animates in when the scene starts and out when the tweened loader "
         "leaves. "
         "One per scene."});

namespace {

// Starts the view `offset` away from its place and moves it back after `delay`.
void MoveIntoPlace(gh::Transform* t, gh::Vec3 offset, double seconds, double delay) {
    // The resting place must be read before the shift: from y 0 with offset -3000, the view starts
    // at -3000 and returns to 0.
    const gh::Vec3 place = t->localPosition;
    t->localPosition = place + offset;
    gh::tween::LocalMove(t, place, seconds).Delay(delay);
}

}  // namespace

void SceneLoadTweenTargetView::Start() {
    // The 0.75 s shield spans the longest slide, 0.25 s of delay plus 0.5 s of movement. Without a
    // shield the entrance still plays.
    if (gh::GameObject* shield = SceneLoaderWithTween::CreateShield()) gh::Destroy(shield, SHIELD_SECONDS);
    switch (tweenType) {
        case SceneLoadTweenType::CenterScale:
            MyTweener::ZoomInTween(transform());
            break;
        case SceneLoadTweenType::SlideInFromBottom:
            MoveIntoPlace(transform(), {0, -3000, 0}, 0.5, 0.25);
            break;
        case SceneLoadTweenType::SlideInFromRight:
            MoveIntoPlace(transform(), {2000, 0, 0}, 0.25, 0.25);
            break;
        // No entrance for this type; the root stays where it is.
        case SceneLoadTweenType::SlideOutToLeft:
            break;
    }
}
