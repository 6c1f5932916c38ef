#pragma once
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "macro_story/cuts/ICutVO.h"
#include "story/views/ADVGameView.h"
#include "story/views/FilterType.h"

namespace Orvo::ADVGame {

// Screen filters over the story (a sepia tone). It remembers one filter: setting NONE over
// SEPIA leaves the sepia shown; HideFilter always removes it.
class FilterView : public ADVGameView {
  public:
    gh::Ref<gh::Image> sepiaImage;
    FilterType currentFilter = FilterType::NONE;

    void SetFilter(FilterType filterType);
    void HideFilter();
    // The cut's first SHOW_FILTER or HIDE_FILTER command decides; without one nothing changes.
    void SetView(const ICutVO& cut);

    static void Fields(gh::FieldSet<FilterView>& f) {
        f("sepiaImage", &FilterView::sepiaImage);
        f("currentFilter", &FilterView::currentFilter);
    }
};

}  // namespace Orvo::ADVGame
