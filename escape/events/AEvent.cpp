/*
 * Looks the button and the image up on the object at each call, so nothing is cached and parts
 * added in Awake are found at once.
 */
#include "escape/events/AEvent.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Orvo::EscapeFramework {

gh::Button* AEvent::Button() const { return GetComponent<gh::Button>(); }

gh::Image* AEvent::Image() const { return GetComponent<gh::Image>(); }

void AEvent::Awake() {
    if (!Image()) gameObject()->AddComponent<gh::Image>();
    if (!Button()) gameObject()->AddComponent<gh::Button>();
}

}  // namespace Orvo::EscapeFramework
