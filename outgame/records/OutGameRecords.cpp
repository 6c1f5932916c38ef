/*
 * Turns the two save records into JSON text. ToJson tries WriteJson first and falls back to the
 * general JsonRecord::ToJson when that reports failure.
 */
#include "engine/object/JsonRecord.h"
#include "outgame/records/OutGameUserSaveEntity.h"
#include "outgame/records/UserSaveEntity.h"

bool WVRNEscapeOut::Entity::UserSaveEntity::WriteJson(std::string& out) const {
    return gh::JsonRecord::WriteText(*this, out);
}

std::string WVRNEscapeOut::Entity::UserSaveEntity::ToJson() const {
    // On failure this text is dropped, so nothing half-written is returned.
    std::string text;
    if (WriteJson(text)) return text;
    return gh::JsonRecord::ToJson(*this);  // refuses the text that is not UTF-8, as it always has
}

bool Orvo::OuteGame::OutGameUserSaveEntity::WriteJson(std::string& out) const {
    return gh::JsonRecord::WriteText(*this, out);
}

std::string Orvo::OuteGame::OutGameUserSaveEntity::ToJson() const {
    std::string text;
    if (WriteJson(text)) return text;
    return gh::JsonRecord::ToJson(*this);
}
