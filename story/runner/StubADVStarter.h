#pragma once
#include <memory>

#include "engine/media/TextAsset.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// Trial starter of the macro runner: when its object starts, it plays its macro through the
// scene's ADVGameController. A macro that does not parse is logged and nothing opens.
class StubADVStarter : public gh::Component {
  public:
    std::shared_ptr<gh::TextAsset> sampleMacro;

    void Start() override;

    static void Fields(gh::FieldSet<StubADVStarter>& f) { f("sampleMacro", &StubADVStarter::sampleMacro); }
};

}  // namespace Orvo::ADVGame
