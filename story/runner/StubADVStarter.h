#pragma once
#include <memory>

#include "engine/media/TextAsset.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// Hands a sample macro to the macro story's controller when its scene starts, for trying one out.
class StubADVStarter : public gh::Component {
  public:
    std::shared_ptr<gh::TextAsset> sampleMacro;

    void Start() override;

    static void Fields(gh::FieldSet<StubADVStarter>& f) { f("sampleMacro", &StubADVStarter::sampleMacro); }
};

}  // namespace Orvo::ADVGame
