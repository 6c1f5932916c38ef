#pragma once
#include <functional>
#include <optional>
#include <utility>

namespace Orvo::ADVGame {

// The quest being played, as the hints need it. The quests belong to the out-game, which the story
// does not include, so the out-game provides them here when the program starts.
struct HintQuest {
    int id = 0;
    int chapter = 0;
    int episode = 0;

    using Source = std::function<std::optional<HintQuest>()>;
    using IdSource = std::function<int()>;
    static void Provide(Source current, IdSource currentId) {
        Sources().current = std::move(current);
        Sources().currentId = std::move(currentId);
    }
    // The quest being played; none without a provider or when the quest table lacks it.
    static std::optional<HintQuest> Current() {
        return Sources().current ? Sources().current() : std::nullopt;
    }
    // Its id, also when the table lacks it; 0 without a provider.
    static int CurrentID() { return Sources().currentId ? Sources().currentId() : 0; }

  private:
    struct SourceSet {
        Source current;
        IdSource currentId;
    };
    static SourceSet& Sources() {
        static SourceSet sources;
        return sources;
    }
};

}  // namespace Orvo::ADVGame
