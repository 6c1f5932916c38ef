/*
 * Holds a quest's values and exposes them read-only through IQuestVO. Values come in through the
 * full constructor or through Fields, which binds column names to the private members.
 */
#pragma once
#include "engine/object/Fields.h"
#include "outgame/quests/IQuestVO.h"

namespace Orvo::WVRNEscape {

// One row of the quest sheet; the field names are its column headers.
class QuestVO : public IQuestVO {
  public:
    // Gives an empty quest with id 0 and price 0, which EpisodeButton holds until Initialize
    // replaces it.
    QuestVO() = default;
    // The third argument is the chapter number, though it is called quest here. The strings are
    // taken by value and moved into place.
    QuestVO(int32_t id, std::string title, int32_t quest, int32_t episode, std::string text,
            int32_t nesessaryTicket)
        : id(id),
          title(std::move(title)),
          quest(quest),
          episode(episode),
          text(std::move(text)),
          nesessaryTicket(nesessaryTicket) {}

    int32_t ID() const override { return id; }
    const std::string& Title() const override { return title; }
    // The chapter is stored under the column name "quest".
    int32_t Chapter() const override { return quest; }
    int32_t Episode() const override { return episode; }
    const std::string& Text() const override { return text; }
    int32_t NesessaryTicket() const override { return nesessaryTicket; }

    static void Fields(gh::FieldSet<QuestVO>& f) {
        f("id", &QuestVO::id);
        f("title", &QuestVO::title);
        f("quest", &QuestVO::quest);
        f("episode", &QuestVO::episode);
        f("text", &QuestVO::text);
        f("nesessaryTicket", &QuestVO::nesessaryTicket);
    }

  private:
    int32_t id = 0;
    std::string title;
    int32_t quest = 0;
    int32_t episode = 0;
    std::string text;
    int32_t nesessaryTicket = 0;
};

}  // namespace Orvo::WVRNEscape
