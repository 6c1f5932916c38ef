#include "data/packages/MediaPackAudioSource.h"

#include "data/uisystem/UIController.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::UISystem::MediaPackAudioSource, "MediaPackAudioSource");

namespace Orvo::UISystem {

void MediaPackAudioSource::Start() {
    gh::AudioSource::Start();
    auto* controller = ArchitectureCore::UI::ViewExtensions::GetController<UIController>(this);
    auto* packs = controller && controller->Repository() ? controller->Repository()->MediaPacks() : nullptr;
    if (!packs) {
        gh::Log::Error("MediaPackAudioSource " + gameObject()->name + ": no UIController to fetch \"" +
                       sourceClipName + "\" from");
        return;
    }
    clip = packs->GetAudioClipFromMediaPack(sourceClipName);
    if (clip && playOnAwake) Play();
}

}  // namespace Orvo::UISystem
