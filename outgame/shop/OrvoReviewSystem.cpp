/*
 * Opens the store page configured in the settings when the button's registered method is called,
 * and does nothing when no address is found.
 */
#include "outgame/shop/OrvoReviewSystem.h"

#include "engine/core/ContentError.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/object/Registry.h"
#include "engine/scene/ContentPath.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/UiEvent.h"

GH_COMPONENT(OrvoReviewSystem, "OrvoReviewSystem");
GH_METHOD(OrvoReviewSystem, "Review", &OrvoReviewSystem::Review);

std::string OrvoReviewSystem::StoreDetailsLink() {
    try {
        gh::Json settings = gh::ParseJson(gh::ContentPath::ReadText(SETTINGS_PATH), nullptr, true, true);
        // The null default sends a missing key down the same path as a value that isn't text: it
        // is logged and an empty string is returned.
        if (settings.is_object() && settings.value("storeDetailsLink", gh::Json()).is_string())
            return settings["storeDetailsLink"].get<std::string>();
        gh::Log::Error(std::string(SETTINGS_PATH) + ": \"storeDetailsLink\" must be a text");
    } catch (const std::exception& e) {
        // A throw while reading or parsing ends here, so Review sees only an empty link.
        gh::Log::Error(std::string(SETTINGS_PATH) + ": " + e.what());
    }
    return "";
}

void OrvoReviewSystem::Review() {
    const std::string link = StoreDetailsLink();
    if (!link.empty()) gh::LinkOpener::Open(link);
}
