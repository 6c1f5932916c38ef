#pragma once
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "story/ui/Dialog.h"
#include "story/ui/DialogSelect.h"

// One look for every question asked before something is spent and every word of what was
// granted: a title, a body, a button that agrees and, for a question, one that declines. The
// declining button and the back key answer no, and then nothing is done. Texts come in as they
// are to be shown (the callers translate them).
class ConfirmDialog : public gh::Component {
  public:
    gh::Ref<Dialog> dialog;
    gh::Ref<gh::Text> titleText;
    gh::Ref<gh::Text> okLabel;
    gh::Ref<gh::GameObject> okButton;
    gh::Ref<gh::GameObject> cancelButton;

    // Opens with a question; `agreed` runs once, after the dialog starts closing, when the
    // player agrees. A question asked while another is open replaces it: only the last one's
    // answer counts.
    void Ask(const std::string& title, const std::string& body, const std::string& agreeLabel,
             std::function<void()> agreed);
    // Opens with a notice and one button that closes it.
    void Tell(const std::string& title, const std::string& body, const std::string& closeLabel);
    bool IsOpen() const;

    static void Fields(gh::FieldSet<ConfirmDialog>& f) {
        f("dialog", &ConfirmDialog::dialog);
        f("titleText", &ConfirmDialog::titleText);
        f("okLabel", &ConfirmDialog::okLabel);
        f("okButton", &ConfirmDialog::okButton);
        f("cancelButton", &ConfirmDialog::cancelButton);
    }

  private:
    void Show(const std::string& title, const std::string& body, const std::string& okText, bool question);
    void OnAnswer(DialogSelect answer);

    std::function<void()> pending_;
    bool listening_ = false;
    bool placed_ = false;
    gh::Vec3 okHome_{};  // where the agreeing button sits beside the declining one
};
