#pragma once
// Names that scene files and scripts use to reach C++ types (components, data assets, methods)
// are registered before main runs, in link order. A second type under a taken name would silently
// change what every scene gets, so the registries keep the first and note the clash here; the
// programs refuse to start while any clash is noted.
#include <string>
#include <typeindex>
#include <vector>

namespace gh::Registrations {

// Notes that `refused` asked for the `kind` name `name` already held by `kept`.
void NoteDuplicate(const char* kind, const std::string& name, std::type_index kept, std::type_index refused);

// One line per clash noted since the process started (or since Forget), in the order they came.
const std::vector<std::string>& Duplicates();

// Every clash as one message, or empty when there are none.
std::string Report();

// The readable C++ name of a type ("Orvo::EscapeFramework::GameEvent").
std::string TypeName(std::type_index type);

// Tests that register on purpose clear what they noted.
void Forget();

}  // namespace gh::Registrations
