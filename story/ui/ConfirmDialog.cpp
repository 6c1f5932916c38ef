/*
 * Uses one Dialog for both questions and notices. Ask and Tell set pending_ first, then Show fills
 * in the texts and opens the dialog; the answer comes back through OnAnswer, which closes the
 * dialog and runs the action if the player agreed.
 */
#include "story/ui/ConfirmDialog.h"

#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "engine/time/FrameLoop.h"

GH_COMPONENT(ConfirmDialog, "ConfirmDialog");

void ConfirmDialog::Ask(const std::string& title, const std::string& body, const std::string& agreeLabel,
                        std::function<void()> agreed) {
    pending_ = std::move(agreed);
    Show(title, body, agreeLabel, true);
}

void ConfirmDialog::Tell(const std::string& title, const std::string& body, const std::string& closeLabel) {
    // Drops the action of a question still open, so that agreeing to the notice cannot run it.
    pending_ = nullptr;
    Show(title, body, closeLabel, false);
}

bool ConfirmDialog::IsOpen() const { return dialog && dialog->gameObject()->activeSelf(); }

void ConfirmDialog::Show(const std::string& title, const std::string& body, const std::string& okText,
                         bool question) {
    if (!dialog) return;
    // Subscribes on the first show only; a second subscription would deliver each answer twice.
    if (!listening_) {
        gh::Ref<ConfirmDialog> self = this;
        dialog->DealogResult()
            .Subscribe([self](const DialogSelect& answer) {
                if (self) self->OnAnswer(answer);
            })
            .AddTo(this);
        listening_ = true;
    }
    // The home position is read once, before a notice can move the button to x 0.
    if (okButton && !placed_) {
        okHome_ = okButton->transform()->localPosition;
        placed_ = true;
    }
    if (titleText) titleText->text = title;
    if (okLabel) okLabel->text = okText;
    if (cancelButton) cancelButton->SetActive(question);
    // A notice's one button stands in the middle.
    if (okButton)
        okButton->transform()->localPosition = question ? okHome_ : gh::Vec3{0, okHome_.y, okHome_.z};
    dialog->SetBodyText(body);
    dialog->Open();
}

void ConfirmDialog::OnAnswer(DialogSelect answer) {
    // pending_ is emptied and the dialog closed before the action runs, so the action may call Ask
    // again without losing its new question.
    std::function<void()> agreed = std::move(pending_);
    pending_ = nullptr;
    if (dialog) dialog->Close();
    if (answer == DialogSelect::POSTIVE && agreed) gh::FrameLoop::Guard("confirmed action", agreed);
}
