#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"

namespace Orvo::EscapeFramework {

// Activates a target some seconds after its own object starts.
class DelaySetactive : public gh::Component {
  public:
    gh::Ref<gh::GameObject> target;
    float delayTime = 0;

    void Start() override;
    void Exec();

    static void Fields(gh::FieldSet<DelaySetactive>& f) {
        f("target", &DelaySetactive::target);
        f("delayTime", &DelaySetactive::delayTime);
    }
};

}  // namespace Orvo::EscapeFramework
