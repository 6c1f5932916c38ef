#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/scene/Template.h"
#include "escape/scenario/AdvDatastore.h"

namespace Orvo::ADVGame {

class NewAdvView;

// Plays a scenario outside the game's flow, for trying one out: CreateStubAdv (bound to a
// button) makes a story screen beside this object with no story event and no close callback.
class StubADVLoader : public gh::Component {
  public:
    gh::TemplateRef<NewAdvView> advViewTemplate;
    std::shared_ptr<AdvDatastore> advDatastore;

    void CreateStubAdv();

    static void Fields(gh::FieldSet<StubADVLoader>& f) {
        f("advViewTemplate", &StubADVLoader::advViewTemplate);
        f("advDatastore", &StubADVLoader::advDatastore);
    }
};

}  // namespace Orvo::ADVGame
