#include "engine/object/JsonRecord.h"
#include "outgame/records/OutGameUserSaveEntity.h"
#include "outgame/records/UserSaveEntity.h"

std::string WVRNEscapeOut::Entity::UserSaveEntity::ToJson() const { return gh::JsonRecord::ToJson(*this); }

std::string Orvo::OuteGame::OutGameUserSaveEntity::ToJson() const { return gh::JsonRecord::ToJson(*this); }
