#include "data/packages/MediaPackImage.h"

#include "data/uisystem/UIController.h"
#include "engine/core/Log.h"
#include "engine/object/Docs.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::UISystem::MediaPackImage, "MediaPackImage");
GH_DOCS({"MediaPackImage",
         "A picture element whose picture comes from the asset packages by name when it starts."});

namespace Orvo::UISystem {

void MediaPackImage::Start() {
    gh::Image::Start();
    if (!loadMediapackRequest) return;
    auto* controller = ArchitectureCore::UI::ViewExtensions::GetController<UIController>(this);
    if (!controller || !controller->SpriteUseCase()) {
        gh::Log::Error("MediaPackImage " + gameObject()->name + ": no UIController to fetch \"" +
                       sourceImageName + "\" from");
        sprite = nullptr;
        color.a = 0;
        return;
    }
    sprite = controller->SpriteUseCase()->GetSpriteFromMediaPack(sourceImageName);
    // Without its picture the element draws nothing (rather than a blank card over the room); it
    // still answers taps.
    if (!sprite) color.a = 0;
}

void MediaPackImage::OnValidate() {
    if (!removedReference && sprite) sourceImageName = sprite->name;
    removedReference = false;
    SetEnabled(false);
    SetEnabled(true);
}

void MediaPackImage::RemoveImageReference() {
    removedReference = true;
    sprite = nullptr;
}

}  // namespace Orvo::UISystem
