#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Orvo::WVRNEscape {

// The speech balloon: hidden until a comment arrives, then shown with the comment's text.
class HomeCharacterCommentView : public WVRNEscapeOut::BaseView {
  public:
    gh::Ref<gh::Text> homeCharacterText;
    gh::Ref<gh::GameObject> ballon;

    void Start() override;
    // A sheet text's "¥n" markers as line breaks.
    static std::string WithLineBreaks(std::string text);

    static void Fields(gh::FieldSet<HomeCharacterCommentView>& f) {
        f("homeCharacterText", &HomeCharacterCommentView::homeCharacterText);
        f("ballon", &HomeCharacterCommentView::ballon);
    }
};

}  // namespace Orvo::WVRNEscape
