/*
 * Connects the button's click to the tweened scene loader.
 */
#include "story/ui/SceneLoadButton.h"

#include "engine/object/Registry.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(SceneLoadButton, "SceneLoadButton");

void SceneLoadButton::Start() {
    gh::Ref<SceneLoadButton> self = this;
    onClick.AddListener([self] {
        // The fields are read at the click, so a SetScene call after Start still counts.
        if (self) SceneLoaderWithTween::LoadScene(self->scene, self->tweenType, self->loadSceneMode);
    });
}
