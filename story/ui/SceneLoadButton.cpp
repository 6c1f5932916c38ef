/*
 * Hooks the button's click to the tweened scene loader when the object starts.
 */
#include "story/ui/SceneLoadButton.h"

#include "engine/object/Docs.h"
#include "engine/object/Registry.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(SceneLoadButton, "SceneLoadButton");
GH_DOCS({"SceneLoadButton", "A button that changes the scene through the tweened scene loader."},
        {"SceneLoadButton.scene", "The scene loaded (it must be in the build list)."},
        {"SceneLoadButton.tweenType", "How the screen leaves."});

void SceneLoadButton::Start() {
    gh::Ref<SceneLoadButton> self = this;
    // The fields are read at the click, so changes made after Start count; a button that is gone
    // loads nothing.
    onClick.AddListener([self] {
        if (self) SceneLoaderWithTween::LoadScene(self->scene, self->tweenType, self->loadSceneMode);
    });
}
