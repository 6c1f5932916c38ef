#pragma once
#include "engine/object/Component.h"

// A host for the import routines: a temporary, empty scene object carries it so that a data store
// (which is no scene object) can run a routine on the frame loop. An importing store:
//     auto* host = gh::GameObject::Create("StartCorutinReferrer")->AddComponent<StartCorutinReferrer>();
//     gh::Ref<gh::GameObject> temporary = host->gameObject();
//     host->StartCoroutine(JsonFromGoogleSpreadSheet::GetJsonArrayFromGoogleSpreadSheetUrl(
//         url, [temporary](std::vector<std::string> rows) { ...read and keep...;
//         gh::Destroy(temporary.get()); }));
// Destroy takes effect at the end of the frame, after the routine has returned from the callback.
class StartCorutinReferrer : public gh::Component {};
