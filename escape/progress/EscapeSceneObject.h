#pragma once
#include <string>

#include "engine/object/Fields.h"
#include "escape/progress/OrvoSceneObject.h"

namespace Orvo::EscapeFramework {

// A stage scene and the title shown on its transition button.
class EscapeSceneObject {
  public:
    const Orvo::EscapeFramework::OrvoSceneObject& OrvoSceneObject() const { return orvoSceneObject; }
    const std::string& StageTitle() const { return stageTitle; }

    Orvo::EscapeFramework::OrvoSceneObject orvoSceneObject;
    std::string stageTitle;

    static void Fields(gh::FieldSet<EscapeSceneObject>& f) {
        f("orvoSceneObject", &EscapeSceneObject::orvoSceneObject);
        f("stageTitle", &EscapeSceneObject::stageTitle);
    }
};

}  // namespace Orvo::EscapeFramework
