#pragma once
#include <string>

#include "core/ArchitectureCoreUI.h"
#include "engine/ui/Image.h"

namespace Orvo::UISystem {

// A picture element whose picture comes from the asset packages by name when it starts, so the
// scene file need not carry the picture.
class MediaPackImage : public gh::Image, public ArchitectureCore::UI::IView {
  public:
    std::string sourceImageName;
    bool loadMediapackRequest = false;
    bool removedReference = false;

    static void Fields(gh::FieldSet<MediaPackImage>& f) {
        f.Inherit<gh::Image>();
        f("sourceImageName", &MediaPackImage::sourceImageName);
        f("loadMediapackRequest", &MediaPackImage::loadMediapackRequest);
        f("removedReference", &MediaPackImage::removedReference);
    }

    void Start() override;
    // What an editor does when the element's settings change: the picture set names the
    // picture to fetch.
    void OnValidate();
    void RemoveImageReference();
};

}  // namespace Orvo::UISystem
