#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace gh {

enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

template <>
struct EnumNames<LineType> {
    static const std::vector<std::pair<const char*, LineType>>& Get() {
        static const std::vector<std::pair<const char*, LineType>> names = {
            {"SingleLine", LineType::SingleLine},
            {"MultiLineSubmit", LineType::MultiLineSubmit},
            {"MultiLineNewline", LineType::MultiLineNewline}};
        return names;
    }
};

// An editable text. A press focuses it; typed characters (window text input) go in; Return ends
// the edit (or, with MultiLineNewline, starts a new line), Escape ends it restoring the text it
// had, and a press elsewhere ends it. The text shows through `textComponent` (rich text off);
// `placeholder` shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
  public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // in characters; 0: no limit
    LineType lineType = LineType::SingleLine;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    static void Fields(FieldSet<InputField>& f) {
        f.Inherit<Selectable>();
        f("text", &InputField::text_);
        f("characterLimit", &InputField::characterLimit);
        f("lineType", &InputField::lineType);
        f("textComponent", &InputField::textComponent);
        f("placeholder", &InputField::placeholder);
        f("onValueChanged", &InputField::onValueChanged);
        f("onEndEdit", &InputField::onEndEdit);
    }

    const std::string& text() const { return text_; }
    // Replaces the text (limited and, on one line, without line breaks); onValueChanged runs
    // when it changed.
    void SetText(std::string_view text);
    bool isFocused() const { return focused_; }
    bool multiLine() const { return lineType != LineType::SingleLine; }

    void ActivateInputField();
    // Ends the edit: onEndEdit runs with the text.
    void DeactivateInputField();

    // Editing, as the window's keyboard delivers it.
    void Type(std::string_view utf8);
    void Backspace();
    void Submit();  // Return
    void Cancel();  // Escape

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData&) override {}
    void OnDisable() override;
    void LateUpdate() override;
    void Start() override { ShowText(); }

  private:
    std::string Limited(std::string_view text) const;
    void ShowText();

    std::string text_;
    std::string textAtActivation_;
    bool focused_ = false;
};

}  // namespace gh
