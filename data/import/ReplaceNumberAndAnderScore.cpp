/*
 * Strips numbering from a label through a frame hook: Start finds the Text and attaches the hook,
 * which calls Apply while the component is active and enabled, and OnDestroy removes it.
 */
#include "data/import/ReplaceNumberAndAnderScore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/Registry.h"

GH_COMPONENT(ReplaceNumberAndAnderScore, "ReplaceNumberAndAnderScore");

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Byte-wise is safe on UTF-8: no byte of a multi-byte character is an ASCII digit or "_".
std::string WithoutNumbering(std::string_view text) {
    // "12Sword_3" is first cut to "12Sword", then loses its digits to give "Sword". Without an
    // underscore find returns npos and the whole text is kept.
    std::string out(text.substr(0, text.find('_')));
    out.erase(std::remove_if(out.begin(), out.end(), IsAsciiDigit), out.end());
    return out;
}

}  // namespace

void ReplaceNumberAndAnderScore::Start() {
    text_ = GetComponent<gh::Text>();
    if (!text_) gh::Log::Warning("ReplaceNumberAndAnderScore: no Text on \"" + gameObject()->name + "\"");
    gh::Ref<ReplaceNumberAndAnderScore> self = this;
    hook_ = gh::AttachToFrame(gh::FrameSlot::LabelCleanup, [self] {
        if (self && self->isActiveAndEnabled()) self->Apply();
    });
}

void ReplaceNumberAndAnderScore::OnDestroy() {
    if (hook_) gh::RemoveFrameHook(hook_);
}

void ReplaceNumberAndAnderScore::Apply() {
    gh::Text* label = text_.get();
    if (!label) return;
    std::string cleaned = WithoutNumbering(label->text);
    // Text that is already clean is not assigned again.
    if (cleaned != label->text) label->text = std::move(cleaned);
}

bool ReplaceNumberAndAnderScore::IsContainNumber(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsAsciiDigit);
}
