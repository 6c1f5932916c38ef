#pragma once
// Field declarations: each component, data asset and record declares its editor-set fields once,
//   static void Fields(gh::FieldSet<GameEvent>& f) { f("EventType", &GameEvent::EventType); ... }
// and the same declaration reads scene files, writes data assets back, clones live objects,
// (in tolerant mode) reads and writes the JSON records kept in the preference store, and tells the
// generated reference and schema what each field holds (DescribeFields).
// Write one f(...) statement a line, never a chain: the declaration is the type's contract with
// scene files and sheets, and is reviewed field by field.
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/JsonText.h"
#include "engine/core/Math.h"
#include "engine/object/Ref.h"

namespace gh {

using Json = nlohmann::ordered_json;

class GameObject;
class Component;
template <class T>
class FieldSet;
// Appends a field value's JSON text as the value's Write and dump() would give it; false when a
// text in it is not UTF-8 (dump() refuses such a text). Defined below the value types.
template <class V>
bool AppendFieldText(std::string& out, const V& v);

// Where a value is being read from, for messages that name the file, the object and the field.
struct ReadContext {
    std::string file;
    std::string objectPath;
    std::string field;
    // JSON records: unknown keys ignored, quoted integers accepted. Scene files are strict.
    bool tolerant = false;
    // Resolves {"ref": id} within the file being read; nullptr when the id is unknown.
    std::function<GameObject*(const std::string&)> resolveObject;
    // Set while a file is read whole (lint): a field that fails is noted here and the reading goes
    // on with the next one. Unset, the first failure throws.
    std::vector<std::string>* failures = nullptr;

    [[noreturn]] void Fail(const std::string& what) const;
    std::string Where() const;
};

struct WriteContext {
    // The id under which a referenced object is written; empty when it cannot be referenced.
    std::function<std::string(const GameObject*)> idOf;
};

// Value conversion for one field type. Specialised below and by media/scene headers.
template <class V, class Enable = void>
struct FieldTraits;

template <class T>
concept HasFields = requires(FieldSet<T>& f) {
    T::Fields(f);
};

// Enumerations list their names once; scene files and sheets may give either a name or a number.
template <class E>
struct EnumNames;  // static const std::vector<std::pair<const char*, E>>& Get();

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::Get();
};

template <NamedEnum E>
const char* EnumName(E value) {
    for (auto& [name, v] : EnumNames<E>::Get())
        if (v == value) return name;
    return nullptr;
}

// How messages show an enumeration value: its name, or its number when it has none.
template <NamedEnum E>
std::string EnumText(E value) {
    if (const char* name = EnumName(value)) return name;
    return std::to_string(static_cast<long long>(value));
}

// The names a file may give, for a message: "(known: A, B, C)".
template <NamedEnum E>
std::string EnumChoices() {
    std::string out = " (known: ";
    bool first = true;
    for (auto& [name, v] : EnumNames<E>::Get()) {
        if (!first) out += ", ";
        first = false;
        out += name;
    }
    return out + ")";
}

template <NamedEnum E>
bool EnumFromName(std::string_view name, E& out) {
    for (auto& [n, v] : EnumNames<E>::Get())
        if (name == n) {
            out = v;
            return true;
        }
    return false;
}

// What the generated reference and schema say of a field's value, made from its C++ type.
struct FieldDoc;
struct FieldInfo {
    enum class Kind { Value, Enum, Record, List };
    Kind kind = Kind::Value;
    std::string type;  // Value: how the reference names it ("integer", "picture")
    Json schema;       // Value: the JSON Schema of what a file may give
    bool nullable = false;
    std::type_index cppType = typeid(void);                      // Enum and Record: the type, for its name
    std::vector<std::pair<std::string, long long>> enumerators;  // Enum: names and numbers
    std::vector<FieldDoc> (*recordFields)() = nullptr;           // Record: its fields
    std::shared_ptr<const FieldInfo> element;                    // List: what it holds
};

struct FieldDoc {
    std::string name;
    FieldInfo info;
    std::type_index owner = typeid(void);  // the class that declares the member
    Json defaultValue;                     // as a fresh object writes it back
    bool defaultVaries = false;            // two fresh objects differ (a fresh id each)
    Json least, most;                      // a declared range, or null
};

template <class V>
FieldInfo DescribeField();

template <class T>
class FieldSet {
  public:
    struct Entry {
        std::string name;
        std::function<void(T&, const Json&, ReadContext&)> read;
        std::function<Json(const T&, WriteContext&)> write;
        std::function<bool(const T&, std::string&)> text;  // the written value as JSON text
        FieldInfo (*info)();                               // what the reference says of the value
        std::type_index owner;                             // the class declaring the member
        Json least, most;                                  // a declared range, else null
    };

    template <class V, class Owner>
    requires std::is_base_of_v<Owner, T> FieldSet& operator()(const char* name, V Owner::*member) {
        entries_.push_back(
            {name,
             [member](T& obj, const Json& j, ReadContext& ctx) { FieldTraits<V>::Read(j, obj.*member, ctx); },
             [member](const T& obj, WriteContext& ctx) { return FieldTraits<V>::Write(obj.*member, ctx); },
             [member](const T& obj, std::string& out) { return AppendFieldText(out, obj.*member); },
             &DescribeField<V>, typeid(Owner), nullptr, nullptr});
        return *this;
    }

    // An integer field with the values content may give it; any other is a load error.
    template <class V, class Owner>
    requires std::is_base_of_v<Owner, T> && std::is_integral_v<V> FieldSet& operator()(const char* name,
                                                                                       V Owner::*member,
                                                                                       V least, V most) {
        entries_.push_back(
            {name,
             [member, least, most](T& obj, const Json& j, ReadContext& ctx) {
                 V value{};
                 FieldTraits<V>::Read(j, value, ctx);
                 if (value < least || value > most)
                     ctx.Fail("must be from " + std::to_string(least) + " to " + std::to_string(most) +
                              ", not " + std::to_string(value));
                 obj.*member = value;
             },
             [member](const T& obj, WriteContext& ctx) { return FieldTraits<V>::Write(obj.*member, ctx); },
             [member](const T& obj, std::string& out) { return AppendFieldText(out, obj.*member); },
             &DescribeField<V>, typeid(Owner), least, most});
        return *this;
    }

    // Pulls in a base class's declarations (its fields come first, as in the editor).
    template <class Base>
    requires std::is_base_of_v<Base, T> && HasFields<Base> FieldSet& Inherit() {
        FieldSet<Base> base;
        Base::Fields(base);
        for (auto& e : base.entries()) {
            auto read = e.read;
            auto write = e.write;
            auto text = e.text;
            entries_.push_back({e.name,
                                [read](T& obj, const Json& j, ReadContext& ctx) { read(obj, j, ctx); },
                                [write](const T& obj, WriteContext& ctx) { return write(obj, ctx); },
                                [text](const T& obj, std::string& out) { return text(obj, out); }, e.info,
                                e.owner, e.least, e.most});
        }
        return *this;
    }

    const std::vector<Entry>& entries() const { return entries_; }

    static const FieldSet& Of() {
        static const FieldSet set = [] {
            FieldSet s;
            T::Fields(s);
            return s;
        }();
        return set;
    }

  private:
    std::vector<Entry> entries_;
};

// Reads one member of a JSON object into a declared type, its place named below `outer` (the
// object's own place, empty for a component's fields). Strict mode refuses an unknown key.
template <HasFields T>
void ReadField(const std::string& key, const Json& value, T& obj, ReadContext& ctx,
               const std::string& outer = {}) {
    const typename FieldSet<T>::Entry* entry = nullptr;
    for (auto& e : FieldSet<T>::Of().entries())
        if (e.name == key) {
            entry = &e;
            break;
        }
    if (!entry && ctx.tolerant) return;
    ctx.field.assign(outer);
    if (!outer.empty()) ctx.field += '.';
    ctx.field += key;
    if (!entry) ctx.Fail("unknown field");
    entry->read(obj, value, ctx);
}

// Reads a JSON object's keys into a declared type. Strict mode refuses unknown keys.
template <HasFields T>
void ReadFields(const Json& j, T& obj, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object");
    const std::string outer = ctx.field;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!ctx.failures) {
            ReadField(it.key(), it.value(), obj, ctx, outer);
            continue;
        }
        try {
            ReadField(it.key(), it.value(), obj, ctx, outer);
        } catch (const ContentError& e) {
            ctx.failures->push_back(e.what());
        }
    }
    ctx.field = outer;
}

template <HasFields T>
Json WriteFields(const T& obj, WriteContext& ctx) {
    Json out = Json::object();
    for (auto& e : FieldSet<T>::Of().entries()) out[e.name] = e.write(obj, ctx);
    return out;
}

// The text WriteFields(obj).dump() gives, appended without building the tree.
template <HasFields T>
bool WriteFieldsText(const T& obj, std::string& out) {
    out += '{';
    bool first = true;
    for (auto& e : FieldSet<T>::Of().entries()) {
        if (!first) out += ',';
        first = false;
        if (!JsonText::String(out, e.name)) return false;
        out += ':';
        if (!e.text(obj, out)) return false;
    }
    out += '}';
    return true;
}

// ---- value types ----

template <>
struct FieldTraits<bool> {
    static void Read(const Json& j, bool& v, ReadContext& ctx);
    static Json Write(bool v, WriteContext&) { return v; }
};

template <class V>
requires std::is_integral_v<V> &&(!std::is_same_v<V, bool>)struct FieldTraits<V> {
    // A number outside V's range is refused, never wrapped.
    static void Read(const Json& j, V& v, ReadContext& ctx);
    static Json Write(V v, WriteContext&) { return v; }
};

// A number for a float or double: one beyond the type's range would be cast to infinity (for a
// float, undefined behaviour), so it is a load error naming the field.
template <class V>
requires std::is_floating_point_v<V> V CheckedFloat(double d, const std::string& written, ReadContext& ctx) {
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<V>::max()))
        ctx.Fail(written + " is outside the range of a " + (sizeof(V) == sizeof(float) ? "float" : "double") +
                 " (at most " + (sizeof(V) == sizeof(float) ? "3.4e38" : "1.8e308") + " either side of 0)");
    return static_cast<V>(d);
}

// The same for a number of a tree, written out only for the message.
template <class V>
requires std::is_floating_point_v<V> V CheckedFloat(const Json& number, ReadContext& ctx) {
    const double d = number.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<V>::max()))
        return CheckedFloat<V>(d, number.dump(), ctx);
    return static_cast<V>(d);
}

template <class V>
requires std::is_floating_point_v<V>
struct FieldTraits<V> {
    static void Read(const Json& j, V& v, ReadContext& ctx) {
        if (j.is_number()) {
            v = CheckedFloat<V>(j, ctx);
            return;
        }
        if (ctx.tolerant && j.is_string()) {
            try {
                size_t used = 0;
                std::string s = j.get<std::string>();
                double d = std::stod(s, &used);
                if (used == s.size()) {
                    v = CheckedFloat<V>(d, "\"" + s + "\"", ctx);
                    return;
                }
            } catch (const ContentError&) {
                throw;
            } catch (...) {
            }
        }
        ctx.Fail("expected a number");
    }
    static Json Write(V v, WriteContext&) { return v; }
};

template <>
struct FieldTraits<std::string> {
    static void Read(const Json& j, std::string& v, ReadContext& ctx);
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <>
struct FieldTraits<Vec2> {
    static void Read(const Json& j, Vec2& v, ReadContext& ctx);
    static Json Write(const Vec2& v, WriteContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldTraits<Vec3> {
    static void Read(const Json& j, Vec3& v, ReadContext& ctx);
    static Json Write(const Vec3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldTraits<Color> {
    static void Read(const Json& j, Color& v, ReadContext& ctx);
    static Json Write(const Color& v, WriteContext&);
};

bool ParseColor(std::string_view text, Color& out);
std::string FormatColor(const Color& c);

template <NamedEnum E>
struct FieldTraits<E> {
    static void Read(const Json& j, E& v, ReadContext& ctx) {
        if (j.is_string()) {
            if (EnumFromName(j.get<std::string>(), v)) return;
            ctx.Fail("unknown enumerator \"" + j.get<std::string>() + "\"" + EnumChoices<E>());
        }
        if (j.is_number_integer()) {
            if (j.is_number_unsigned() && j.get<unsigned long long>() > 9223372036854775807ULL)
                ctx.Fail("no enumerator has the value " + j.dump() + EnumChoices<E>());
            auto n = j.get<long long>();
            for (auto& [name, value] : EnumNames<E>::Get())
                if (static_cast<long long>(value) == n) {
                    v = value;
                    return;
                }
            ctx.Fail("no enumerator has the value " + std::to_string(n) + EnumChoices<E>());
        }
        ctx.Fail("expected an enumerator name or number");
    }
    static Json Write(E v, WriteContext&) {
        if (const char* name = EnumName(v)) return name;
        return static_cast<long long>(v);
    }
};

template <class V>
struct FieldTraits<std::vector<V>> {
    static void Read(const Json& j, std::vector<V>& v, ReadContext& ctx) {
        if (j.is_null() && ctx.tolerant) return;
        if (!j.is_array()) ctx.Fail("expected a list");
        v.clear();
        v.reserve(j.size());
        const std::string outer = ctx.field;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.field.assign(outer);
            ctx.field += '[';
            ctx.field += std::to_string(i);
            ctx.field += ']';
            V item{};
            FieldTraits<V>::Read(j[i], item, ctx);
            v.push_back(std::move(item));
        }
        ctx.field = outer;
    }
    static Json Write(const std::vector<V>& v, WriteContext& ctx) {
        Json out = Json::array();
        for (auto& item : v) out.push_back(FieldTraits<V>::Write(item, ctx));
        return out;
    }
};

template <HasFields V>
requires(!std::is_base_of_v<Component, V>) struct FieldTraits<V> {
    static void Read(const Json& j, V& v, ReadContext& ctx) {
        if (j.is_null() && ctx.tolerant) return;
        ReadFields(j, v, ctx);
    }
    static Json Write(const V& v, WriteContext& ctx) { return WriteFields(v, ctx); }
};

// Object and component references: {"ref": "id"} and {"ref": "id", "component": "Type"}.
GameObject* ReadObjectRef(const Json& j, ReadContext& ctx);
Component* FindComponentByTypeName(GameObject* go, const std::string& typeName);
Json WriteObjectRef(const GameObject* go, WriteContext& ctx, const char* componentType);

template <>
struct FieldTraits<Ref<GameObject>> {
    static void Read(const Json& j, Ref<GameObject>& v, ReadContext& ctx) { v = ReadObjectRef(j, ctx); }
    static Json Write(const Ref<GameObject>& v, WriteContext& ctx) {
        return WriteObjectRef(v.get(), ctx, nullptr);
    }
};

const char* RegisteredTypeName(const Component& c);

// The component a reference field names, or nullptr for a null reference: "component" names its
// type, else `first` picks one of the object's; fails with `mismatch` when `fits` refuses it.
template <class First, class Fits>
Component* ReadComponentRef(const Json& j, ReadContext& ctx, First first, Fits fits, const char* mismatch) {
    GameObject* go = ReadObjectRef(j, ctx);
    if (!go) return nullptr;
    Component* found = nullptr;
    if (j.contains("component")) {
        if (!j["component"].is_string()) ctx.Fail("a reference's \"component\" must be a type name");
        found = FindComponentByTypeName(go, j["component"].get<std::string>());
        if (!found) ctx.Fail("the object has no component " + j["component"].get<std::string>());
    } else {
        found = first(go);
    }
    if (!fits(found)) ctx.Fail(mismatch);
    return found;
}

template <class C>
requires std::is_base_of_v<Component, C>
struct FieldTraits<Ref<C>> {
    static void Read(const Json& j, Ref<C>& v, ReadContext& ctx) {
        Component* found = ReadComponentRef(
            j, ctx, [](auto* go) { return FirstComponentOf(go); },
            [](Component* c) { return dynamic_cast<C*>(c) != nullptr; },
            "the referenced object has no component of the field's type");
        v = dynamic_cast<C*>(found);
    }
    static Json Write(const Ref<C>& v, WriteContext& ctx) {
        C* c = v.get();
        if (!c) return nullptr;
        return WriteObjectRef(c->gameObject(), ctx, RegisteredTypeName(*c));
    }

  private:
    // Generic so that GameObject need only be complete where a reference is read.
    static Component* FirstComponentOf(auto* go) { return go->template GetComponent<C>(); }
};

template <class V>
struct IsVector : std::false_type {};
template <class V>
struct IsVector<std::vector<V>> : std::true_type {};

template <class V>
bool AppendFieldText(std::string& out, const V& v) {
    if constexpr (std::is_same_v<V, bool>) {
        JsonText::Bool(out, v);
    } else if constexpr (std::is_integral_v<V>) {
        JsonText::Int(out, v);
    } else if constexpr (std::is_floating_point_v<V>) {
        JsonText::Double(out, static_cast<double>(v));
    } else if constexpr (std::is_same_v<V, std::string>) {
        return JsonText::String(out, v);
    } else if constexpr (IsVector<V>::value) {
        out += '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ',';
            if (!AppendFieldText(out, v[i])) return false;
        }
        out += ']';
    } else if constexpr (HasFields<V> && !std::is_base_of_v<Component, V>) {
        return WriteFieldsText(v, out);
    } else {
        WriteContext ctx;  // everything else through its tree value (vectors of numbers, names, colours)
        out += FieldTraits<V>::Write(v, ctx).dump();
    }
    return true;
}

// ---- describing the declarations ----

// A registered component type's name ("Image"), else the C++ name without its namespaces.
std::string ComponentTypeName(std::type_index type);
// The C++ name without its namespaces ("GameEvent" for Orvo::EscapeFramework::GameEvent).
std::string ShortTypeName(std::type_index type);

// An object reference {"ref": "id"}, naming a component with "component" where one is meant.
Json ReferenceSchema();

template <class V>
struct RefTarget {
    using type = void;
};
template <class C>
struct RefTarget<Ref<C>> {
    using type = C;
};

// The fields of a declared type as the reference shows them; `make` gives a fresh object.
template <HasFields T, class Make>
std::vector<FieldDoc> DescribeFields(Make make) {
    auto a = make();
    auto b = make();
    WriteContext ctx;
    std::vector<FieldDoc> out;
    for (auto& e : FieldSet<T>::Of().entries()) {
        FieldDoc d{e.name, e.info(), e.owner, e.write(*a, ctx), false, e.least, e.most};
        if (d.defaultValue != e.write(*b, ctx)) {
            d.defaultVaries = true;
            d.defaultValue = nullptr;
        }
        out.push_back(std::move(d));
    }
    return out;
}

template <HasFields T>
std::vector<FieldDoc> DescribeRecord() {
    return DescribeFields<T>([] { return std::make_unique<T>(); });
}

template <class V>
FieldInfo DescribeField() {
    FieldInfo info;
    if constexpr (requires { FieldTraits<V>::Describe(); }) {
        return FieldTraits<V>::Describe();
    } else if constexpr (std::is_same_v<V, bool>) {
        info.type = "boolean";
        info.schema = {{"type", "boolean"}};
    } else if constexpr (std::is_integral_v<V>) {
        info.type = "integer";
        info.schema = {{"type", "integer"},
                       {"minimum", std::numeric_limits<V>::min()},
                       {"maximum", std::numeric_limits<V>::max()}};
    } else if constexpr (std::is_floating_point_v<V>) {
        info.type = "number";
        info.schema = {{"type", "number"}};
    } else if constexpr (std::is_same_v<V, std::string>) {
        info.type = "text";
        info.schema = {{"type", Json::array({"string", "null"})}};
    } else if constexpr (std::is_same_v<V, Vec2>) {
        info.type = "vector [x, y]";
        info.schema = {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 2}, {"maxItems", 2}};
    } else if constexpr (std::is_same_v<V, Vec3>) {
        info.type = "vector [x, y, z]";
        info.schema = {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 2}, {"maxItems", 3}};
    } else if constexpr (std::is_same_v<V, Color>) {
        info.type = "colour \"#RRGGBB\" or \"#RRGGBBAA\"";
        info.schema = {{"type", "string"}, {"pattern", "^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"}};
    } else if constexpr (NamedEnum<V>) {
        info.kind = FieldInfo::Kind::Enum;
        info.cppType = typeid(V);
        for (auto& [name, value] : EnumNames<V>::Get())
            info.enumerators.emplace_back(name, static_cast<long long>(value));
    } else if constexpr (IsVector<V>::value) {
        info.kind = FieldInfo::Kind::List;
        info.element = std::make_shared<const FieldInfo>(DescribeField<typename V::value_type>());
    } else if constexpr (std::is_same_v<V, Ref<GameObject>>) {
        info.type = "object reference";
        info.schema = ReferenceSchema();
    } else if constexpr (!std::is_void_v<typename RefTarget<V>::type>) {
        info.type = ComponentTypeName(typeid(typename RefTarget<V>::type)) + " reference";
        info.schema = ReferenceSchema();
    } else if constexpr (HasFields<V> && !std::is_base_of_v<Component, V>) {
        info.kind = FieldInfo::Kind::Record;
        info.cppType = typeid(V);
        info.recordFields = &DescribeRecord<V>;
    } else {
        info.type = ShortTypeName(typeid(V));
        info.schema = Json::object();
    }
    return info;
}

}  // namespace gh

#include "engine/object/GameObject.h"
