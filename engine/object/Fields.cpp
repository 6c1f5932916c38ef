/*
 * Converts JSON values to and from field types and keeps the registry of component types. Each
 * Read here either sets its value or calls ReadContext::Fail, which throws a ContentError that
 * starts with the file, object and field. When ctx.tolerant is set, booleans, integers and texts
 * also take loosely typed input, such as a number written as text. References go through the
 * context's callbacks, resolveObject on reading and idOf on writing. Component names go through
 * ComponentRegistry, which maps name to type and type to name.
 */
#include "engine/object/Fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <regex>
#include <unordered_map>

#include "engine/core/Registrations.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"

namespace gh {

// Joins the parts that are set, from file down to field, as in "room.json: Door/Handle: size".
std::string ReadContext::Where() const {
    std::string out = file.empty() ? std::string("<memory>") : file;
    if (!objectPath.empty()) out += ": " + objectPath;
    if (!field.empty()) out += ": " + field;
    return out;
}

// The readers carry on as if a failed check never returns, so this must keep throwing.
void ReadContext::Fail(const std::string& what) const { throw ContentError(Where() + ": " + what); }

void FieldTraits<bool>::Read(const Json& j, bool& v, ReadContext& ctx) {
    if (j.is_boolean()) {
        v = j.get<bool>();
        return;
    }
    if (ctx.tolerant && j.is_string()) {
        auto s = j.get<std::string>();
        if (s == "true" || s == "True" || s == "TRUE") return void(v = true);
        if (s == "false" || s == "False" || s == "FALSE") return void(v = false);
    }
    ctx.Fail("expected true or false");
}

template <class V>
requires std::is_integral_v<V> &&
    (!std::is_same_v<V, bool>)void FieldTraits<V>::Read(const Json& j, V& v, ReadContext& ctx) {
    using Limits = std::numeric_limits<V>;
    auto outOfRange = [&ctx](const std::string& written) {
        const char* range = std::is_same_v<V, std::int32_t> ? "32-bit integer range" : "range of the field";
        ctx.Fail(written + " is outside the " + range + " (" + std::to_string(Limits::min()) + " to " +
                 std::to_string(Limits::max()) + ")");
    };
    // A whole number as read, checked against V's range.
    auto fromUnsigned = [&](std::uint64_t n, const std::string& written) {
        // For a 16-bit short the limit is 32767, so 40000 is refused here before the cast could
        // change it.
        if (n > static_cast<std::uint64_t>(Limits::max())) outOfRange(written);
        v = static_cast<V>(n);
    };
    auto fromSigned = [&](std::int64_t n, const std::string& written) {
        // Non-negative numbers take the unsigned path, which holds the upper limit check. Only
        // negatives remain below, and an unsigned field refuses all of them.
        if (n >= 0) return fromUnsigned(static_cast<std::uint64_t>(n), written);
        if constexpr (std::is_unsigned_v<V>)
            outOfRange(written);
        else if (n < static_cast<std::int64_t>(Limits::min()))
            outOfRange(written);
        v = static_cast<V>(n);
    };
    if (j.is_number_unsigned()) return fromUnsigned(j.get<std::uint64_t>(), j.dump());
    if (j.is_number_integer()) return fromSigned(j.get<std::int64_t>(), j.dump());
    if (j.is_number_float()) {
        auto d = static_cast<long double>(j.get<double>());
        // 3.0 passes and 3.5 does not; infinity equals its own floor, so it needs the separate
        // test.
        if (!std::isfinite(d) || d != std::floor(d)) ctx.Fail("expected a whole number");
        if (d < static_cast<long double>(Limits::min()) || d > static_cast<long double>(Limits::max()))
            outOfRange(j.dump());
        return void(v = static_cast<V>(d));
    }
    if (ctx.tolerant && j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // An empty sheet cell arrives as an empty text.
        if (s.empty()) return void(v = 0);
        const char* end = s.data() + s.size();
        std::int64_t n = 0;
        // The whole text must be consumed, so "12x" fails. Signed is tried first for the sake of
        // minus signs; 18446744073709551615 overflows it and is parsed again as unsigned.
        if (auto [at, ec] = std::from_chars(s.data(), end, n); ec == std::errc() && at == end)
            return fromSigned(n, s);
        std::uint64_t u = 0;
        if (auto [at, ec] = std::from_chars(s.data(), end, u); ec == std::errc() && at == end)
            return fromUnsigned(u, s);
        ctx.Fail("expected a whole number, got \"" + s + "\"");
    }
    ctx.Fail("expected a whole number");
}

// The body of Read sits in this file, so an integer type used as a field elsewhere needs its line
// here to link.
template struct FieldTraits<int>;
template struct FieldTraits<long>;
template struct FieldTraits<long long>;
template struct FieldTraits<unsigned>;
template struct FieldTraits<unsigned long>;
template struct FieldTraits<unsigned long long>;
template struct FieldTraits<short>;

void FieldTraits<std::string>::Read(const Json& j, std::string& v, ReadContext& ctx) {
    if (j.is_string()) return void(v = j.get<std::string>());
    // A null reads as an empty text, and in tolerant mode a number keeps its JSON spelling, so 12
    // becomes "12".
    if (j.is_null()) return void(v.clear());
    if (ctx.tolerant && j.is_number()) return void(v = j.dump());
    ctx.Fail("expected a text");
}

static float ReadFloatAt(const Json& j, size_t i, ReadContext& ctx) {
    if (!j[i].is_number()) ctx.Fail("expected numbers in the vector");
    return CheckedFloat<float>(j[i], ctx);
}

void FieldTraits<Vec2>::Read(const Json& j, Vec2& v, ReadContext& ctx) {
    if (!j.is_array() || j.size() != 2) ctx.Fail("expected a vector [x, y]");
    v = {ReadFloatAt(j, 0, ctx), ReadFloatAt(j, 1, ctx)};
}

void FieldTraits<Vec3>::Read(const Json& j, Vec3& v, ReadContext& ctx) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) ctx.Fail("expected a vector [x, y, z]");
    v = {ReadFloatAt(j, 0, ctx), ReadFloatAt(j, 1, ctx), j.size() == 3 ? ReadFloatAt(j, 2, ctx) : 0.0f};
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes out only on success. "#FF8000" has three digit pairs, giving 255, 128 and 0 over 255, and
// alpha keeps its preset 1; a fourth pair replaces it.
bool ParseColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

std::string FormatColor(const Color& c) {
    // Clamps, then rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, written as 80.
    auto byte = [](float v) { return static_cast<int>(Clamp01(v) * 255.0f + 0.5f); };
    char buf[10];
    if (byte(c.a) == 255)
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    else
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

void FieldTraits<Color>::Read(const Json& j, Color& v, ReadContext& ctx) {
    if (j.is_string() && ParseColor(j.get<std::string>(), v)) return;
    ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}

Json FieldTraits<Color>::Write(const Color& v, WriteContext&) { return FormatColor(v); }

GameObject* ReadObjectRef(const Json& j, ReadContext& ctx) {
    if (j.is_null()) return nullptr;
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
        ctx.Fail("expected a reference {\"ref\": \"id\"}");
    // A misspelt key fails here rather than being dropped. "component" is allowed but not looked
    // at, as only the object is returned.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "ref" && it.key() != "component")
            ctx.Fail("unknown key \"" + it.key() + "\" in a reference");
    std::string id = j["ref"].get<std::string>();
    GameObject* go = ctx.resolveObject ? ctx.resolveObject(id) : nullptr;
    if (!go) ctx.Fail("dangling reference: no object has the id \"" + id + "\"");
    return go;
}

// Goes from the closest match to the loosest in three passes: exact type, reported name, derived
// type. A derived component earlier in the list therefore does not win over an exact one. An
// unregistered name can match only through TypeName, and null means nothing fits.
Component* FindComponentByTypeName(GameObject* go, const std::string& typeName) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    for (auto& c : go->components()) {
        if (!type) break;
        const Component& component = *c;
        if (std::type_index(typeid(component)) == type->type) return c.get();
    }
    // Also accept a registered base name for a derived component ("Transform" for a RectTransform).
    for (auto& c : go->components()) {
        if (std::string(c->TypeName()) == typeName) return c.get();
    }
    // And a component of a type derived from the named one (a translated label for "Text").
    for (auto& c : go->components())
        if (type && type->isInstance && type->isInstance(*c)) return c.get();
    return nullptr;
}

// An object without an id, or a context without idOf, is written as null, the same as no object.
Json WriteObjectRef(const GameObject* go, WriteContext& ctx, const char* componentType) {
    if (!go) return nullptr;
    std::string id = ctx.idOf ? ctx.idOf(go) : std::string();
    if (id.empty()) return nullptr;
    Json out = Json::object();
    out["ref"] = id;
    if (componentType) out["component"] = componentType;
    return out;
}

// Looks up the dynamic type, so a registered subclass gets its own name even when it inherits
// TypeName from its base.
const char* RegisteredTypeName(const Component& c) {
    if (auto* t = ComponentRegistry::Find(std::type_index(typeid(c)))) return t->name.c_str();
    return c.TypeName();
}

// ---- registry ----

namespace {
struct RegistryState {
    std::unordered_map<std::string, ComponentType> byName;
    std::unordered_map<std::type_index, std::string> byType;
};
RegistryState& State() {
    static RegistryState r;
    return r;
}
}  // namespace

void ComponentRegistry::Register(ComponentType type) {
    auto& r = State();
    // The first registration of a name stays. Repeating it with the same type is ignored; a
    // different type is reported as a duplicate.
    if (auto it = r.byName.find(type.name); it != r.byName.end()) {
        if (it->second.type != type.type)
            Registrations::NoteDuplicate("component", type.name, it->second.type, type.type);
        return;
    }
    r.byType[type.type] = type.name;
    std::string name = type.name;
    r.byName[name] = std::move(type);
}

// The pointer stays valid as more types register, since unordered_map does not move its elements
// and none are erased here.
const ComponentType* ComponentRegistry::Find(const std::string& name) {
    auto& r = State();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    auto& r = State();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : Find(it->second);
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, type] : State().byName) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

std::string ComponentTypeName(std::type_index type) {
    if (const ComponentType* t = ComponentRegistry::Find(type)) return t->name;
    return ShortTypeName(type);
}

// Strips each "name::" part, also inside template arguments: "ns::Box<ns::Item>" becomes
// "Box<Item>".
std::string ShortTypeName(std::type_index type) {
    static const std::regex kNamespace("[A-Za-z_0-9]+::");
    return std::regex_replace(Registrations::TypeName(type), kNamespace, "");
}

// Describes the shape ReadObjectRef accepts, so the two must change together: null, or an object
// with a required ref and at most component beside it.
Json ReferenceSchema() {
    return {{"type", Json::array({"object", "null"})},
            {"properties", {{"ref", {{"type", "string"}}}, {"component", {{"type", "string"}}}}},
            {"required", Json::array({"ref"})},
            {"additionalProperties", false}};
}

}  // namespace gh
