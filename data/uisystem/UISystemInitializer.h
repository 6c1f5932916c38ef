#pragma once
#include "engine/object/Component.h"

// Marks the object that carries the user-interface system; it has no fields and does nothing.
class UISystemInitializer : public gh::Component {};
