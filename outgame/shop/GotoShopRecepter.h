#pragma once
#include "core/OutGameBase.h"
#include "engine/object/Fields.h"

namespace Orvo::WVRNEscape {

// The home screen's shop button: the age check the first time, the shop after.
class GotoShopRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    void Start() override;
    static void Fields(gh::FieldSet<GotoShopRecepter>&) {}
};

}  // namespace Orvo::WVRNEscape
