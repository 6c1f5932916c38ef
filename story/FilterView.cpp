/*
 * Switches the sepia image on and off and remembers the filter set last. HideFilter relies on that
 * memory: it touches the image only while SEPIA is the current filter.
 */
#include "story/FilterView.h"

#include "engine/object/Registry.h"
#include "engine/ui/Image.h"

GH_COMPONENT(Orvo::ADVGame::FilterView, "FilterView");

namespace Orvo::ADVGame {

void FilterView::SetFilter(FilterType filterType) {
    currentFilter = filterType;
    if (filterType == FilterType::SEPIA && sepiaImage) sepiaImage->gameObject()->SetActive(true);
}

void FilterView::HideFilter() {
    if (currentFilter == FilterType::SEPIA && sepiaImage) sepiaImage->gameObject()->SetActive(false);
    currentFilter = FilterType::NONE;
}

}  // namespace Orvo::ADVGame
