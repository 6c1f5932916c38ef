#pragma once
// What `reference` and `schema` share: the engine's declarations gathered once (every registered
// component and data asset, and the records and enumerations their fields use), and the writing
// or checking of the generated files.
#include <filesystem>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace tool {

// A component, a data asset or a record of fields.
struct DeclaredType {
    std::string name;  // the registered name, or the C++ name without namespaces
    std::string cppName;
    std::vector<gh::FieldDoc> fields;
    bool imported = false;  // a data asset that a sheet imports into
};

struct DeclaredEnum {
    std::string name;
    std::string cppName;
    std::vector<std::pair<std::string, long long>> enumerators;
};

// A place that uses a record or an enumeration: "components.md", "GameEvent", "EventType".
struct Use {
    std::string page;
    std::string owner;
    std::string field;
};

struct Declarations {
    std::vector<DeclaredType> components, assets, records;  // each in name order
    std::vector<DeclaredEnum> enums;
    std::map<std::type_index, std::string> names;  // of the records and enumerations
    std::map<std::string, std::vector<Use>> uses;  // by record or enumeration name

    const std::string& NameOf(std::type_index type) const { return names.at(type); }
    const DeclaredType* Record(const std::string& name) const;
};

// Gathers every declaration; `extraEnums` are enumerations the pages name beyond the fields'.
Declarations Collect(const std::vector<gh::FieldInfo>& extraEnums = {});

// The short text written next to a declaration, or "" (gh::Docs, with the declaring class's key
// for an inherited field).
std::string DocOf(const std::string& key);
std::string FieldDocOf(const std::string& owner, const gh::FieldDoc& field);

// Files to write below a folder, by their path relative to it.
using Files = std::map<std::string, std::string>;

struct OutputArgs {
    std::filesystem::path out;
    bool check = false;
};
// Reads --out DIR and --check (and the valued options in `more`, returned in `values`).
OutputArgs ReadOutputArgs(const std::vector<std::string>& args, const std::filesystem::path& defaultOut,
                          const std::vector<std::string>& more, std::map<std::string, std::string>& values);

// Writes the files, or with `check` compares them with those on disk (also reporting a file of
// `extension` there that is no longer made). The exit code; a difference names the command to run.
int WriteOrCheck(const Files& files, const OutputArgs& args, const std::string& extension,
                 const std::string& command);

// The tool's own program, as a command line from the working folder would name it.
std::filesystem::path ToolProgram();

}  // namespace tool
