/*
 * Turns its button's interactable flag off at start; an unset button is passed over.
 */
#include "story/hints/ShowHintButtonView.h"

#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::WVRNEscape::ShowHintButtonView, "ShowHintButtonView");

namespace Orvo::WVRNEscape {

void ShowHintButtonView::Start() {
    if (button) button->interactable = false;
}

}  // namespace Orvo::WVRNEscape
