/*
 * Writes both save records through the same gh::JsonRecord code, so a change there affects the two
 * alike.
 */
#include "engine/object/JsonRecord.h"
#include "outgame/OutGameUserSaveEntity.h"
#include "outgame/UserSaveEntity.h"

std::string WVRNEscapeOut::Entity::UserSaveEntity::ToJson() const { return gh::JsonRecord::ToJson(*this); }

std::string Orvo::OuteGame::OutGameUserSaveEntity::ToJson() const { return gh::JsonRecord::ToJson(*this); }
