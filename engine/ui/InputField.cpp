/*
 * Edits a UTF-8 string while the field has focus and mirrors it into a label. Typing, backspace,
 * an added line and a cancelled edit each build a whole new string for SetText, which filters and
 * stores it, refreshes the label and notifies listeners. Key edits do nothing until activation
 * sets focused_.
 */
#include "engine/ui/InputField.h"

#include "engine/object/Registry.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Utf16.h"

namespace gh {

GH_COMPONENT(InputField, "InputField");

std::string InputField::Limited(std::string_view text) const {
    std::string out;
    size_t count = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t begin = pos;
        char32_t c = text::DecodeUtf8(text, pos);
        if (!multiLine() && (c == '\n' || c == '\r')) continue;
        // Counts decoded characters, not bytes: with a limit of 2, "aéb" keeps "aé", which is
        // three bytes. Skipped line breaks do not count.
        if (characterLimit > 0 && count == static_cast<size_t>(characterLimit)) break;
        out.append(text.substr(begin, pos - begin));
        ++count;
    }
    return out;
}

void InputField::SetText(std::string_view text) {
    std::string next = Limited(text);
    if (next == text_) return;
    text_ = std::move(next);
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    textAtActivation_ = text_;
    Input::Focus(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, so a nested call returns at once and ShowText draws no caret.
    focused_ = false;
    Input::Unfocus(this);
    ShowText();
    onEndEdit.Invoke(text_);
}

void InputField::Type(std::string_view utf8) {
    if (focused_) SetText(text_ + std::string(utf8));
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    // Steps back over UTF-8 continuation bytes: in "aé" (61 C3 A9) cut goes from 2 to 1, leaving
    // "a".
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    SetText(std::string_view(text_).substr(0, cut));
}

void InputField::Submit() {
    if (!focused_) return;
    if (lineType == LineType::MultiLineNewline)
        SetText(text_ + "\n");
    else
        DeactivateInputField();
}

void InputField::Cancel() {
    if (!focused_) return;
    // Restored before the edit ends, so onEndEdit receives the old text.
    SetText(textAtActivation_);
    DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    ShowText();
}

void InputField::ShowText() {
    if (Text* label = textComponent.get()) {
        label->richText = false;
        // A caret that blinks twice a second while editing.
        bool caret = focused_ && static_cast<long long>(Time::unscaledTime() * 2) % 2 == 0;
        // The caret goes only into the label's copy, never into text_. At 3.2 s the doubled time
        // truncates to 6, so it shows; at 3.7 s it gives 7 and hides.
        std::string shown = caret ? text_ + "|" : text_;
        if (label->text != shown) label->text = std::move(shown);
    }
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

}  // namespace gh
