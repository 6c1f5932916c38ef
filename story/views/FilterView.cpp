#include "story/views/FilterView.h"

#include "engine/core/Log.h"
#include "engine/object/Registry.h"
#include "engine/ui/Image.h"
#include "escape/scenario/VocabularyParser.h"

GH_COMPONENT(Orvo::ADVGame::FilterView, "FilterView");

namespace Orvo::ADVGame {

void FilterView::SetFilter(FilterType filterType) {
    currentFilter = filterType;
    if (filterType == FilterType::SEPIA && sepiaImage) sepiaImage->gameObject()->SetActive(true);
}

// Whatever was recorded last: a NONE (or an unknown word) set over the sepia leaves the tint up,
// and hiding must still take it down.
void FilterView::HideFilter() {
    if (sepiaImage) sepiaImage->gameObject()->SetActive(false);
    currentFilter = FilterType::NONE;
}

void FilterView::SetView(const ICutVO& cut) {
    gh::Log::Info("SetView!!");
    for (const auto& command : cut.Commands()) {
        const CommandType type = command->CommandHeadVO().CommandType();
        if (type == CommandType::SHOW_FILTER) {
            SetFilter(VocabularyParser::Parse<FilterType>(command->FilterValue()));
            return;
        }
        if (type == CommandType::HIDE_FILTER) {
            HideFilter();
            return;
        }
    }
}

}  // namespace Orvo::ADVGame
