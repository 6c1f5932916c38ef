#pragma once
#include <optional>
#include <string>
#include <vector>

#include "outgame/quests/IQuestVO.h"

namespace gh {
class Text;
}

namespace WVRNEscapeOut {

// A quest as the stage screens need it: what the quest table says about one row.
struct StageQuest {
    int id = 0;
    int chapter = 0;
    int episode = 0;
    std::string title;
    // The table's row, for the screens that hand a quest on (the stage clear's next-quest button).
    const Orvo::WVRNEscape::IQuestVO* vo = nullptr;

    // "{0}_{1}_Quest": the scene a quest is played in.
    std::string SceneName() const;
    // "第{0}章{1}節": how the stage screens name a quest above its title, in the language shown.
    std::string Label() const;
    // Shows the label on `label`, keeping to the room the Japanese takes.
    void ShowLabel(gh::Text& label) const;
    static constexpr const char* kLabelFormat = "第{0}章{1}節";

    // Every quest of the out-game controller's table, by ascending id; empty without a controller.
    static std::vector<StageQuest> All();
    // The quest with this id, or none when the table has no such row.
    static std::optional<StageQuest> Find(int id);
    // The quest the player is playing or about to play (the escape-out controller's current quest).
    static std::optional<StageQuest> Current();
    static int CurrentID();
    // Whether a player whose highest cleared quest is `highestCleared` has cleared the last
    // quest of the table, which finishes the game; false for an empty table.
    static bool GameFinished(int highestCleared);
    // For a current quest the table does not hold: logs it and goes back to the episode screen.
    static void ReturnToEpisodes();
};

}  // namespace WVRNEscapeOut
