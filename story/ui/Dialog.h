#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/rx/Subject.h"
#include "engine/task/Run.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "story/ui/DialogSelect.h"
#include "story/ui/IClosable.h"
#include "story/ui/IOpenable.h"

// A dialog that zooms in and out and reports the player's answer. Answering does not close it:
// callers open it, take the first answer from DealogResult, and close it.
class Dialog : public gh::Component, public IOpenable, public IClosable {
  public:
    static constexpr double CLOSE_DELAY_MS = 1000;

    gh::Ref<gh::GameObject> tweenTarget;
    gh::Ref<gh::Text> bodyText;

    gh::rx::Observable<DialogSelect> DealogResult() const { return onSelect.AsObservable(); }

    void OnEnable() override;
    void Open() override;
    // Zooms out and deactivates the dialog a second later.
    void Close() override;
    void SetBodyText(const std::string& text);
    void OnDisable() override;
    void OnDestroy() override;
    void SelectPostive() { onSelect.OnNext(DialogSelect::POSTIVE); }
    void SelectNegative() { onSelect.OnNext(DialogSelect::NEGATIVE); }

    static void Fields(gh::FieldSet<Dialog>& f) {
        f("tweenTarget", &Dialog::tweenTarget);
        f("bodyText", &Dialog::bodyText);
    }

  private:
    static gh::Task<void> DeactivateLater(gh::Ref<Dialog> self);
    void StopAnsweringBack();

    gh::rx::Subject<DialogSelect> onSelect;
    gh::TaskHandle closing;
    int backHandler_ = 0;  // while open, the back key answers no and closes it
};
