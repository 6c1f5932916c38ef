/*
 * Declares a panel that animates a separate target object, set through its fields, when opened or
 * closed.
 */
#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "story/ui/IClosable.h"
#include "story/ui/IOpenable.h"

// A "loading" panel that zooms in when it starts.
class LoadingSceneView : public gh::Component, public IOpenable, public IClosable {
  public:
    gh::Ref<gh::GameObject> tweenTarget;

    void Open() override;
    void Close() override;
    // The entry zoom needs no caller; a later Open plays it again.
    void Start() override { Open(); }

    static void Fields(gh::FieldSet<LoadingSceneView>& f) {
        f("tweenTarget", &LoadingSceneView::tweenTarget);
    }
};
