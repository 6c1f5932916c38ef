/*
 * Declares the four abstract roles through which escape-out code is reached; it holds no logic or
 * state. The controller takes requests, the repository reads and writes the stored values behind
 * them, the transmitter hands out the home-comment use case, and the presenter offers that use
 * case's results as streams. Callers depend on these types alone, while the concrete classes are
 * found at run time.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rx/Observable.h"
#include "outgame/home/HomeCharacterCommentGetUseCase.h"
#include "outgame/home/HomeCharacterCommentVO.h"
#include "outgame/home/HomeCharacterSpriteVO.h"

// The out-game layer interfaces.
namespace WVRNEscapeOut {

class IEscapeOutController {
  public:
    virtual ~IEscapeOutController() = default;
    // Draws a new home comment for the current quest and publishes it.
    virtual void UpDateHomeCharacter() = 0;
    virtual void SetSelectedChapterID(int32_t id) = 0;
    virtual int32_t GetSelectedChapterID() const = 0;
    virtual void SetUserAge(const std::string& age) = 0;
    virtual std::string GetUserAge() const = 0;
    // The age check first (no answer yet), then the shop; tweened.
    virtual void GotoShop() = 0;
    virtual void SetintHighestChapterID(int32_t highestChapter) = 0;
    virtual int32_t GetHighestChapterID() const = 0;
    virtual bool UnAchievdQuest() const = 0;
    virtual void SetTicketCount(int32_t ticketCount) = 0;
    virtual int32_t GetTicketCount() const = 0;
    virtual void AddPurchasedMoney(int32_t money) = 0;
    virtual int32_t GetPurchasedMoneyAmount() const = 0;
};
class IEscapeOutTransmitter {
  public:
    virtual ~IEscapeOutTransmitter() = default;
    // Hands out a reference, so the implementing object must outlive whatever the caller does with
    // the use case.
    virtual HomeCharacterCommentGetUseCase& HomeCharacterCommentGet() = 0;
};
class IEscapeOutRepository {
  public:
    virtual ~IEscapeOutRepository() = default;
    virtual int32_t TicketCount() const = 0;
    virtual void SetTicketCount(int32_t ticketCount) = 0;
    virtual double PastRecoverTicketTime() const = 0;
    virtual void SetPastRecoverTicketTime(double time) = 0;
    virtual int32_t CurrentChapterID() const = 0;
    virtual int32_t CurrentSection() const = 0;
    // Kept apart from GetUserAge: the repository forwards the two to different store getters, so
    // do not assume one can replace the other.
    virtual std::string UseAge() const = 0;
    virtual int32_t PurchasedMoneyAmount() const = 0;
    virtual void AddPurchasedMoney(int32_t money) = 0;
    virtual int32_t HighestChapter() const = 0;
    virtual void SetintHighestChapter(int32_t highestChapter) = 0;
    virtual void SetCurrentChapter(int32_t chapter) = 0;
    virtual void SetCurrentSection(int32_t section) = 0;
    virtual void SetUserAge(const std::string& age) = 0;
    virtual std::string GetUserAge() const = 0;
    // The home comments that apply to the current quest, in sheet order.
    virtual std::vector<HomeCharacterCommentVO> GetHomeCharacterComments() const = 0;
    // Looks up the sprite that goes with one comment; the repository answers with a default-built
    // value when it has no sprite table.
    virtual HomeCharacterSpriteVO GetCharacterAdvSpriteVO(
        const HomeCharacterCommentVO& homeCharacterCommentVO) const = 0;
};
class IEscapeOutPresenter {
  public:
    virtual ~IEscapeOutPresenter() = default;
    // Both streams can be subscribed to without a null check, since the presenter falls back to a
    // silent stream when there is no transmitter.
    virtual gh::rx::Observable<HomeCharacterCommentVO> HomeCharacterComment() const = 0;
    virtual gh::rx::Observable<HomeCharacterSpriteVO> HomeCharacterSprite() const = 0;
};

}  // namespace WVRNEscapeOut
