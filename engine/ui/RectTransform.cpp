#include "engine/ui/RectTransform.h"

namespace gh {

Vec2 RectTransform::size() const {
    Vec2 spread{anchorMax.x - anchorMin.x, anchorMax.y - anchorMin.y};
    if (spread.x == 0 && spread.y == 0) return sizeDelta;
    Vec2 parentSize{1080, 1920};  // a root rectangle stretches over the reference screen
    if (auto* p = dynamic_cast<RectTransform*>(parent())) parentSize = p->size();
    return {sizeDelta.x + spread.x * parentSize.x, sizeDelta.y + spread.y * parentSize.y};
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 current = this->size();
    sizeDelta = {sizeDelta.x + size.x - current.x, sizeDelta.y + size.y - current.y};
}

}  // namespace gh
