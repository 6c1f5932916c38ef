#pragma once
#include "engine/object/Component.h"

// Empty initialiser markers placed in scenes; they carry no fields and no behaviour.
namespace Orvo::OuteGame {
class GameSystemInitializer : public gh::Component {};
}  // namespace Orvo::OuteGame

namespace Orvo::UISystem {
class GameSystemInitializer : public gh::Component {};
}  // namespace Orvo::UISystem

class EscapeGameSystemInitializer {};
