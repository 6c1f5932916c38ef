// The product's name, set before main by every program that links the game: the player, the tool
// and the tests all keep their data in the same folder and speak to servers under one name.
#include "engine/core/AppName.h"

namespace {
const bool kNamed = (gh::AppName::Set("glassharbor"), true);
}  // namespace
