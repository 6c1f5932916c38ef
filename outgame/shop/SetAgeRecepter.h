#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

namespace Orvo::WVRNEscape {

// One answer of the age check in front of the shop.
class SetAgeRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    std::string userAge;

    // Binds the button on its own object.
    void Start() override;
    // Stores the answer and goes on to the shop.
    void SetAge();
    static void Fields(gh::FieldSet<SetAgeRecepter>& f) { f("userAge", &SetAgeRecepter::userAge); }
};

}  // namespace Orvo::WVRNEscape
