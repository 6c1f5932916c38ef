/*
 * Registers the two empty markers under namespace-qualified names, which keeps their identical
 * class names apart.
 */
#include "core/GameSystemInitializer.h"

#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::OuteGame::GameSystemInitializer, "Orvo.OuteGame.GameSystemInitializer");
GH_COMPONENT(Orvo::UISystem::GameSystemInitializer, "Orvo.UISystem.GameSystemInitializer");
