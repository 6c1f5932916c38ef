#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "outgame/quests/EpisodeButton.h"
#include "story/ui/Dialog.h"

namespace Orvo::WVRNEscape {

// The stage-clear screen.
class StageClearRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    static constexpr const char* LAST_QUEST_ERROR = "ゲームクリア画面に遷移する処理を叩いてください";

    gh::Ref<gh::Text> title;
    gh::Ref<gh::Text> subTitle;
    gh::Ref<EpisodeButton> nextEpisodeButton;
    gh::Ref<Dialog> notEnoughTicketDialog;

    // Records the clear (the highest cleared quest only rises), moves the current quest on and
    // offers the next quest; after the last quest it logs the error and offers nothing.
    void Start() override;
    static void Fields(gh::FieldSet<StageClearRecepter>& f) {
        f("title", &StageClearRecepter::title);
        f("subTitle", &StageClearRecepter::subTitle);
        f("nextEpisodeButton", &StageClearRecepter::nextEpisodeButton);
        f("notEnoughTicketDialog", &StageClearRecepter::notEnoughTicketDialog);
    }
};

}  // namespace Orvo::WVRNEscape
