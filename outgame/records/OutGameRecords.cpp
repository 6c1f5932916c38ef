#include "engine/object/JsonRecord.h"
#include "escape/progress/RecordText.h"
#include "outgame/records/OutGameUserSaveEntity.h"
#include "outgame/records/UserSaveEntity.h"

namespace T = Orvo::EscapeFramework::RecordText;

bool WVRNEscapeOut::Entity::UserSaveEntity::WriteJson(std::string& out) const {
    out.clear();
    out += '{';
    T::Key(out, "currentChapter");
    T::Int(out, currentChapter);
    out += ',';
    T::Key(out, "currentSection");
    T::Int(out, currentSection);
    out += ',';
    T::Key(out, "highestChapter");
    T::Int(out, highestChapter);
    out += ',';
    T::Key(out, "userAge");
    bool ok = T::String(out, userAge);
    out += ',';
    T::Key(out, "ticketCount");
    T::Int(out, ticketCount);
    out += ',';
    T::Key(out, "pastRecoverTicketTime");
    T::Double(out, pastRecoverTicketTime);
    out += ',';
    T::Key(out, "purchasedMoneyAmount");
    T::Int(out, purchasedMoneyAmount);
    out += '}';
    return ok;
}

std::string WVRNEscapeOut::Entity::UserSaveEntity::ToJson() const {
    std::string text;
    if (WriteJson(text)) return text;
    return gh::JsonRecord::ToJson(*this);  // refuses the text that is not UTF-8, as it always has
}

bool Orvo::OuteGame::OutGameUserSaveEntity::WriteJson(std::string& out) const {
    out.clear();
    out += '{';
    T::Key(out, "pastWatchRewardDiamondTime");
    T::Double(out, pastWatchRewardDiamondTime);
    out += ',';
    T::Key(out, "pastGetRecoverTicketTime");
    T::Double(out, pastGetRecoverTicketTime);
    out += ',';
    T::Key(out, "PurchasedShopItems");
    T::Ints(out, PurchasedShopItems);
    out += ',';
    T::Key(out, "money");
    T::Int(out, money);
    out += ',';
    T::Key(out, "firstSNS");
    T::Bool(out, firstSNS);
    out += '}';
    return true;
}

std::string Orvo::OuteGame::OutGameUserSaveEntity::ToJson() const {
    std::string text;
    WriteJson(text);
    return text;
}
