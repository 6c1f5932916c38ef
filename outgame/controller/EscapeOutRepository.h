/*
 * Puts the saved escape-out record and two content tables behind one interface for the controller
 * and use cases. Awake has to run before the accessors, because it initializes the store they all
 * forward to. The character comments combine both sides: progress from the record selects the rows
 * of the comment table.
 */
#pragma once
#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "outgame/controller/EscapeOutInterfaces.h"
#include "outgame/home/HomeCharacterDataStore.h"
#include "outgame/records/EscapeUserSaveDataStore.h"
#include "story/stage/ADVSpriteDataStore.h"

namespace WVRNEscapeOut {

// Reads and writes the escape-out record through its store, made and loaded when it wakes.
class EscapeOutRepository : public BaseRepository, public IEscapeOutRepository {
  public:
    void Awake() override;

    int32_t TicketCount() const override { return store.TicketCount(); }
    void SetTicketCount(int32_t ticketCount) override { store.SetTicketCount(ticketCount); }
    // In seconds, on the same scale as the controller's current timestamp: the recovery tick adds
    // its interval in seconds to this value and compares the two.
    double PastRecoverTicketTime() const override { return store.PastRecoverTicketTime(); }
    void SetPastRecoverTicketTime(double time) override { store.SetPastRecoverTicketTime(time); }
    // GetHomeCharacterComments passes this number to StageQuest::Find, so it selects a quest,
    // which in turn has its own chapter and episode.
    int32_t CurrentChapterID() const override { return store.CurrentChapter(); }
    int32_t CurrentSection() const override { return store.CurrentSection(); }
    std::string UseAge() const override { return store.UseAge(); }
    int32_t PurchasedMoneyAmount() const override { return store.PurchasedMoneyAmount(); }
    void AddPurchasedMoney(int32_t money) override { store.AddPurchasedMoney(money); }
    int32_t HighestChapter() const override { return store.HighestChapter(); }
    void SetintHighestChapter(int32_t highestChapter) override { store.SetintHighestChapter(highestChapter); }
    void SetCurrentChapter(int32_t chapter) override { store.SetCurrentChapter(chapter); }
    void SetCurrentSection(int32_t section) override { store.SetCurrentSection(section); }
    void SetUserAge(const std::string& age) override { store.SetUserAge(age); }
    std::string GetUserAge() const override { return store.GetUserAge(); }

    std::vector<HomeCharacterCommentVO> GetHomeCharacterComments() const override;
    HomeCharacterSpriteVO GetCharacterAdvSpriteVO(
        const HomeCharacterCommentVO& homeCharacterCommentVO) const override;

    // Either table may be null: without this one there are no comments, and without the sprite
    // table a default HomeCharacterSpriteVO is returned.
    std::shared_ptr<DataStore::HomeCharacterDataStore> homeCharacterDataStore;
    std::shared_ptr<Orvo::ADVGame::ADVSpriteDataStore> aDVSpriteDataStore;

    static void Fields(gh::FieldSet<EscapeOutRepository>& f) {
        f("homeCharacterDataStore", &EscapeOutRepository::homeCharacterDataStore);
        f("aDVSpriteDataStore", &EscapeOutRepository::aDVSpriteDataStore);
    }

  private:
    // Held by value and left out of Fields, so it lives and ends with the repository.
    DataStore::EscapeUserSaveDataStore store;
};

}  // namespace WVRNEscapeOut
