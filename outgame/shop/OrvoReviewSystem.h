#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"

// The "rate this game" button: opens the game's page at the platform store.
class OrvoReviewSystem : public gh::Component {
  public:
    // The store page's address, read at each press: {"storeDetailsLink": "https://..."}.
    static constexpr const char* SETTINGS_PATH = "settings/review.json";

    std::string iOSStoreID;

    void Review();
    // The configured address, or empty (logged) when the settings have none.
    static std::string StoreDetailsLink();

    static void Fields(gh::FieldSet<OrvoReviewSystem>& f) { f("iOSStoreID", &OrvoReviewSystem::iOSStoreID); }
};
