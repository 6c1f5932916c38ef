/*
 * Turns the engine's registries into plain data that page writers can print, and puts generated
 * text on disk or compares it with what is there. Collect walks the fields of the registered
 * components and data assets, follows them into records and enumerations, and holds the uses back
 * until the walk is over, because a short name can be chosen only when the other types are known.
 * The two doc functions look up texts by those names. ReadOutputArgs fills the OutputArgs that
 * WriteOrCheck obeys, and a check that finds differences ends in a ToolError.
 */
#include "tools/Reference.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>

#include "data/import/ISheetImportable.h"
#include "engine/core/Registrations.h"
#include "engine/io/Folders.h"
#include "engine/object/Docs.h"
#include "engine/object/Registry.h"
#include "engine/scene/DataAsset.h"
#include "tools/ToolCommands.h"

namespace tool {

namespace fs = std::filesystem;

namespace {

// A use of a record or an enumeration, its owner named once every name is known.
struct PendingUse {
    // Holds typeid(void) in the use handed to walk, which copies the use and fills in the type it
    // found.
    std::type_index target;
    std::string page;
    std::string ownerName;                     // a component or a data asset
    std::type_index ownerType = typeid(void);  // a record
    std::string field;
};

// A float default as its field holds it: 0.3, not the double 0.30000001192092896 it widens to.
void TidyFloats(gh::Json& value) {
    if (value.is_number_float()) {
        const double d = value.get<double>();
        const float f = static_cast<float>(d);
        // A number that is no widened float keeps its digits: the double 0.3 stops here, since its
        // nearest float widens to 0.300000011920929.
        if (static_cast<double>(f) != d) return;
        char text[32];
        auto [end, ec] = std::to_chars(text, text + sizeof text, f);
        // to_chars gives the shortest text that reads back as the same float, here "0.3", and
        // strtod turns that into the double 0.3. A value exact in both types, such as 0.5, comes
        // out unchanged.
        if (ec == std::errc()) value = std::strtod(std::string(text, end).c_str(), nullptr);
    } else if (value.is_structured()) {
        for (auto& item : value) TidyFloats(item);
    }
}

void TidyDefaults(std::vector<gh::FieldDoc>& fields) {
    for (gh::FieldDoc& f : fields) TidyFloats(f.defaultValue);
}

}  // namespace

const DeclaredType* Declarations::Record(const std::string& name) const {
    for (const DeclaredType& r : records)
        if (r.name == name) return &r;
    return nullptr;
}

Declarations Collect(const std::vector<gh::FieldInfo>& extraEnums) {
    Declarations d;
    std::map<std::type_index, DeclaredEnum> enums;
    std::map<std::type_index, DeclaredType> records;
    std::vector<PendingUse> uses;

    // Notes one use of the type a field holds and, on the first meeting with a record, goes on
    // into that record's own fields.
    std::function<void(const gh::FieldInfo&, const PendingUse&)> walk = [&](const gh::FieldInfo& info,
                                                                            const PendingUse& use) {
        using Kind = gh::FieldInfo::Kind;
        // A list counts as a use of its element type, and the recursion unwraps lists of lists
        // too.
        if (info.kind == Kind::List) return walk(*info.element, use);
        if (info.kind == Kind::Enum) {
            if (!enums.contains(info.cppType))
                enums[info.cppType] = {"", gh::Registrations::TypeName(info.cppType), info.enumerators};
            PendingUse u = use;
            u.target = info.cppType;
            if (!u.page.empty()) uses.push_back(u);
        } else if (info.kind == Kind::Record) {
            PendingUse u = use;
            u.target = info.cppType;
            if (!u.page.empty()) uses.push_back(u);
            if (records.contains(info.cppType)) return;
            // The entry exists before the fields are walked, so a record that holds itself,
            // directly or through others, stops at the check above instead of recursing without
            // end. A std::map keeps this reference valid while nested records are inserted.
            DeclaredType& record = records[info.cppType];
            record.cppName = gh::Registrations::TypeName(info.cppType);
            record.fields = info.recordFields();
            TidyDefaults(record.fields);
            for (const gh::FieldDoc& f : record.fields)
                walk(f.info, {typeid(void), "records.md", "", info.cppType, f.name});
        }
    };

    for (const std::string& name : gh::ComponentRegistry::Names()) {
        const gh::ComponentType* type = gh::ComponentRegistry::Find(name);
        DeclaredType c{name, gh::Registrations::TypeName(type->type),
                       type->describe ? type->describe() : std::vector<gh::FieldDoc>{}};
        TidyDefaults(c.fields);
        for (const gh::FieldDoc& f : c.fields)
            walk(f.info, {typeid(void), "components.md", name, typeid(void), f.name});
        d.components.push_back(std::move(c));
    }
    for (const std::string& name : gh::Assets::TypeNames()) {
        const gh::DataAssetType* type = gh::Assets::FindType(name);
        DeclaredType a{name, gh::Registrations::TypeName(type->type), type->describe()};
        // The interface can be asked only of an object, so one is created for the cast and dropped
        // at the end of the statement.
        a.imported = dynamic_cast<Orvo::DataUtil::ISheetImportable*>(type->create().get()) != nullptr;
        TidyDefaults(a.fields);
        for (const gh::FieldDoc& f : a.fields)
            walk(f.info, {typeid(void), "assets.md", name, typeid(void), f.name});
        d.assets.push_back(std::move(a));
    }
    // The empty page makes walk collect and name these enumerations without noting a use for them.
    for (const gh::FieldInfo& info : extraEnums) walk(info, {typeid(void), "", "", typeid(void), ""});

    // Short names where they are unique, else the C++ names.
    std::map<std::string, int> count;
    for (auto& [type, e] : enums) count[gh::ShortTypeName(type)]++;
    for (auto& [type, r] : records) count[gh::ShortTypeName(type)]++;
    // Enumerations and records are counted together because they share `names` and `uses`. Two
    // types called Mode in different namespaces give a count of 2, so both take their C++ names.
    auto name = [&](std::type_index type) {
        std::string shortName = gh::ShortTypeName(type);
        return count[shortName] == 1 ? shortName : gh::Registrations::TypeName(type);
    };
    for (auto& [type, e] : enums) {
        e.name = d.names[type] = name(type);
        d.enums.push_back(e);
    }
    for (auto& [type, r] : records) {
        r.name = d.names[type] = name(type);
        d.records.push_back(r);
    }
    auto byName = [](const auto& a, const auto& b) { return a.name < b.name; };
    std::sort(d.enums.begin(), d.enums.end(), byName);
    std::sort(d.records.begin(), d.records.end(), byName);
    // This has to follow the naming loops: both lookups with `at` throw for a type that has no
    // name yet.
    for (const PendingUse& u : uses) {
        std::string owner = u.ownerName.empty() ? d.names.at(u.ownerType) : u.ownerName;
        auto& list = d.uses[d.names.at(u.target)];
        Use use{u.page, owner, u.field};
        if (std::none_of(list.begin(), list.end(), [&](const Use& x) {
                return x.page == use.page && x.owner == use.owner && x.field == use.field;
            }))
            list.push_back(use);
    }
    return d;
}

std::string DocOf(const std::string& key) {
    const char* text = gh::Docs::Find(key);
    return text ? text : "";
}

std::string FieldDocOf(const std::string& owner, const gh::FieldDoc& field) {
    if (const char* text = gh::Docs::Find(owner + "." + field.name)) return text;
    // An inherited field may be documented once at the class that declares it; a text under the
    // owner's own key has already won.
    if (field.owner != typeid(void)) {
        const std::string declaring = gh::ShortTypeName(field.owner);
        if (declaring != owner)
            if (const char* text = gh::Docs::Find(declaring + "." + field.name)) return text;
    }
    return "";
}

OutputArgs ReadOutputArgs(const std::vector<std::string>& args, const fs::path& defaultOut,
                          const std::vector<std::string>& more, std::map<std::string, std::string>& values) {
    ArgRules rules{
        .flags = {"--check"}, .maxWords = 0, .tooMany = "the command takes no words, only options"};
    rules.valued = more;
    rules.valued.push_back("--out");
    ParsedArgs parsed = ParseArgs(args, rules);
    // Only options that were given reach `values`, so a caller can test `contains` to apply its
    // own default.
    for (const std::string& option : more)
        if (parsed.values.contains(option)) values[option] = parsed.Value(option);
    OutputArgs out{parsed.values.contains("--out") ? fs::path(parsed.Value("--out")) : defaultOut,
                   parsed.Has("--check")};
    return out;
}

fs::path ToolProgram() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "glassharbor-tool";
    fs::path relative = self.lexically_relative(fs::current_path(ec));
    // From /work, /work/build/tool becomes build/tool. A program outside the working folder would
    // start with "..", so its absolute path is used.
    if (!relative.empty() && *relative.begin() != "..") return relative;
    return self;
}

int WriteOrCheck(const Files& files, const OutputArgs& args, const std::string& extension,
                 const std::string& command) {
    std::error_code ec;
    // The files of the folder this command makes: a page no longer made is out of date too.
    std::set<std::string> stale;
    // A folder that does not exist yet simply has no stale files. Subfolders are not entered, and
    // files with another extension are left alone.
    if (fs::is_directory(args.out, ec))
        for (const auto& entry : fs::directory_iterator(args.out, ec))
            if (entry.is_regular_file() && entry.path().filename().string().ends_with(extension) &&
                !files.contains(entry.path().filename().string()))
                stale.insert(entry.path().filename().string());
    const std::string how = "run " + ToolProgram().string() + " " + command;
    if (args.check) {
        int differ = 0;
        for (const auto& [name, text] : files) {
            std::string now;
            try {
                now = gh::Folders::ReadFile(args.out / name);
            } catch (const std::exception&) {
                std::printf("%s: missing\n", (args.out / name).string().c_str());
                ++differ;
                continue;
            }
            if (now != text) {
                std::printf("%s: differs from what the code declares\n", (args.out / name).string().c_str());
                ++differ;
            }
        }
        for (const std::string& name : stale) {
            std::printf("%s: no longer made from the code\n", (args.out / name).string().c_str());
            ++differ;
        }
        if (differ == 0) return 0;
        throw ToolError(std::to_string(differ) + " file" + (differ == 1 ? "" : "s") + " in " +
                        args.out.string() + " out of date; " + how);
    }
    fs::create_directories(args.out, ec);
    if (ec) throw ToolError("cannot make the folder " + args.out.string() + ": " + ec.message());
    int written = 0;
    for (const auto& [name, text] : files) {
        std::string now;
        try {
            now = gh::Folders::ReadFile(args.out / name);
        } catch (const std::exception&) {
        }
        // A file that already holds the text is not opened for writing, so it keeps its
        // modification time and is not counted as written.
        if (now == text) continue;
        std::ofstream out(args.out / name, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw ToolError("cannot write " + (args.out / name).string());
        ++written;
    }
    for (const std::string& name : stale) fs::remove(args.out / name, ec);
    std::printf("%s: %zu files, %d written, %zu removed\n", args.out.string().c_str(), files.size(), written,
                stale.size());
    return 0;
}

}  // namespace tool
