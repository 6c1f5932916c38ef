// schema [--out DIR] [--check]: writes JSON Schemas of the content files from the engine's own
// declarations, so that an editor completes and checks scenes, templates and data assets.
#include <string>
#include <vector>

#include "engine/core/Registrations.h"
#include "tools/Reference.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

using gh::FieldDoc;
using gh::FieldInfo;
using gh::Json;

// The file that holds the definitions every schema shares.
const char* const kCommon = "common.schema.json";

// An empty prefix points inside the same file ("#/definitions/enum.X"), while kCommon as the
// prefix points into the shared one ("common.schema.json#/definitions/enum.X"). The name has to be
// the very key the definition is stored under, kind included.
Json Ref(const std::string& prefix, const std::string& name) {
    return {{"$ref", prefix + "#/definitions/" + name}};
}

// A schema with words for the editor's hover; a reference keeps its words beside it through allOf.
Json Described(Json schema, const std::string& description) {
    if (description.empty()) return schema;
    // Draft 7 ignores keywords that stand beside "$ref", so the reference moves into an allOf of
    // one element and the description goes next to that.
    if (schema.contains("$ref")) schema = {{"allOf", Json::array({schema})}};
    schema["description"] = description;
    return schema;
}

// Lists are followed down to their element, with the same prefix at every level. Enumerations and
// records are only referred to, never written out here, so a record that holds a list of its own
// kind does not make this recurse without end.
Json ValueSchema(const FieldInfo& info, const Declarations& d, const std::string& prefix) {
    Json schema;
    switch (info.kind) {
        case FieldInfo::Kind::Value:
            schema = info.schema;
            break;
        case FieldInfo::Kind::Enum:
            schema = Ref(prefix, "enum." + d.NameOf(info.cppType));
            break;
        case FieldInfo::Kind::Record:
            schema = Ref(prefix, "record." + d.NameOf(info.cppType));
            break;
        case FieldInfo::Kind::List:
            schema = {{"type", "array"}, {"items", ValueSchema(*info.element, d, prefix)}};
            break;
    }
    // The null alternative wraps the finished schema, so a nullable list allows null in place of
    // the list and not as one of its elements.
    if (info.nullable) schema = {{"anyOf", Json::array({schema, {{"type", "null"}}})}};
    return schema;
}

// `properties` arrives with whatever the object may hold besides its declared fields. A component
// brings its "type" that way, because "additionalProperties" false would refuse it otherwise;
// records and assets start empty. No field is listed as required, so a file may leave out the ones
// it does not set.
Json FieldsSchema(const DeclaredType& t, const Declarations& d, const std::string& prefix, Json properties) {
    for (const FieldDoc& f : t.fields) {
        Json schema = ValueSchema(f.info, d, prefix);
        // A null `least` means the field has no range; `most` is written along with `least` and
        // has no test of its own. On a nullable field the two stand beside the anyOf and still let
        // null through, as they bind numbers only.
        if (!f.least.is_null()) {
            schema["minimum"] = f.least;
            schema["maximum"] = f.most;
        }
        if (!f.defaultVaries) schema["default"] = f.defaultValue;
        properties[f.name] = Described(std::move(schema), FieldDocOf(t.name, f));
    }
    return Described(
        {{"type", "object"}, {"properties", std::move(properties)}, {"additionalProperties", false}},
        DocOf(t.name));
}

// An enumerator may be written by name or by number. The two arrays are matched by index, so each
// push to one needs its push to the other: A = 0 and B = 1 give the values "A", "B", 0, 1 with the
// words of A, the words of B, "A", "B".
Json EnumSchema(const DeclaredEnum& e) {
    Json values = Json::array(), words = Json::array();
    for (const auto& [name, number] : e.enumerators) {
        values.push_back(name);
        words.push_back(DocOf(e.name + "." + name));
    }
    for (const auto& [name, number] : e.enumerators) {
        values.push_back(number);
        words.push_back(name);
    }
    return Described({{"enum", values}, {"enumDescriptions", words}}, DocOf(e.name));
}

// Equal bounds fix the length: (2, 2) takes exactly two numbers, while (2, 3) lets the third be
// left out.
Json Vector(int least, int most) {
    return {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", least}, {"maxItems", most}};
}

// What every schema shares: the records and enumerations, and the objects of scenes and templates
// with their components.
Json CommonSchema(const Declarations& d) {
    Json defs = Json::object();
    Json names = Json::array();
    // One if/then pair per component. A pair whose "if" does not match passes, so only the pair of
    // the object's own "type" checks its fields.
    Json dispatch = Json::array();
    for (const DeclaredType& c : d.components) {
        names.push_back(c.name);
        defs["component." + c.name] = FieldsSchema(c, d, "", {{"type", {{"const", c.name}}}});
        dispatch.push_back({{"if", {{"properties", {{"type", {{"const", c.name}}}}}}},
                            {"then", Ref("", "component." + c.name)}});
    }
    // "type" is required because an "if" on a missing property counts as met, which would apply
    // every component's rules at once. The object is not closed here: "additionalProperties" sees
    // only the properties listed beside it and would refuse the components' fields. Each
    // component's own definition closes it instead.
    defs["component"] = {{"type", "object"},
                         {"required", Json::array({"type"})},
                         {"properties", {{"type", {{"enum", names}}}}},
                         {"allOf", dispatch}};
    // An override's "fields" are checked against the component's whole definition. That definition
    // also lists "type" but does not require it, so fields without one pass.
    Json overrideDispatch = Json::array();
    for (const DeclaredType& c : d.components)
        overrideDispatch.push_back(
            {{"if", {{"properties", {{"component", {{"const", c.name}}}}}}},
             {"then", {{"properties", {{"fields", Ref("", "component." + c.name)}}}}}});
    defs["override"] = {{"type", "object"},
                        {"required", Json::array({"component", "fields"})},
                        {"properties",
                         {{"path", {{"type", "string"}}},
                          {"component", {{"enum", names}}},
                          {"fields", {{"type", "object"}}}}},
                        {"additionalProperties", false},
                        {"allOf", overrideDispatch}};
    const Json text = {{"type", Json::array({"string", "null"})}};
    const Json vec3 = Vector(2, 3);
    // Children refer to "node", which leads back to this definition or to "instance", so objects
    // nest to any depth.
    defs["object"] = {{"type", "object"},
                      {"properties",
                       {{"name", text},
                        {"id", {{"type", "string"}}},
                        {"active", {{"type", "boolean"}}},
                        {"tag", text},
                        {"position", vec3},
                        {"scale", vec3},
                        {"rect",
                         {{"type", "object"},
                          {"properties",
                           {{"size", Vector(2, 2)},
                            {"anchorMin", Vector(2, 2)},
                            {"anchorMax", Vector(2, 2)},
                            {"pivot", Vector(2, 2)}}},
                          {"additionalProperties", false}}},
                        {"components", {{"type", "array"}, {"items", Ref("", "component")}}},
                        {"children", {{"type", "array"}, {"items", Ref("", "node")}}}}},
                      {"additionalProperties", false}};
    defs["instance"] = {{"type", "object"},
                        {"required", Json::array({"template"})},
                        {"properties",
                         {{"template", {{"type", "string"}}},
                          {"name", text},
                          {"id", {{"type", "string"}}},
                          {"active", {{"type", "boolean"}}},
                          {"tag", text},
                          {"position", vec3},
                          {"scale", vec3},
                          {"overrides", {{"type", "array"}, {"items", Ref("", "override")}}}}},
                        {"additionalProperties", false}};
    // An object with a "template" is an instance of that template.
    defs["node"] = {{"if", {{"required", Json::array({"template"})}}},
                    {"then", Ref("", "instance")},
                    {"else", Ref("", "object")}};
    // The "record." and "enum." keys must stay the ones ValueSchema refers to. The prefixes also
    // keep a record, an enumeration and a component of the same name apart.
    for (const DeclaredType& r : d.records) defs["record." + r.name] = FieldsSchema(r, d, "", Json::object());
    for (const DeclaredEnum& e : d.enums) defs["enum." + e.name] = EnumSchema(e);
    return {{"$schema", "http://json-schema.org/draft-07/schema#"},
            {"title", "What scene, template and data asset files share"},
            {"definitions", std::move(defs)}};
}

// Two prefixes are at work here: the assets' own definitions live in this file and are referred to
// with an empty prefix, while the records and enumerations their fields use are reached through
// kCommon.
Json AssetSchema(const Declarations& d) {
    Json defs = Json::object(), names = Json::array(), dispatch = Json::array();
    for (const DeclaredType& a : d.assets) {
        names.push_back(a.name);
        defs["asset." + a.name] = FieldsSchema(a, d, kCommon, Json::object());
        dispatch.push_back({{"if", {{"properties", {{"type", {{"const", a.name}}}}}}},
                            {"then", {{"properties", {{"fields", Ref("", "asset." + a.name)}}}}}});
    }
    return {{"$schema", "http://json-schema.org/draft-07/schema#"},
            {"title", "A data asset file (assets/NAME.json)"},
            {"type", "object"},
            {"required", Json::array({"type"})},
            {"properties", {{"type", {{"enum", names}}}, {"fields", {{"type", "object"}}}}},
            {"additionalProperties", false},
            {"allOf", dispatch},
            {"definitions", std::move(defs)}};
}

std::string Text(const Json& schema) { return schema.dump(1) + "\n"; }

int RunSchema(const std::vector<std::string>& args) {
    std::map<std::string, std::string> values;
    OutputArgs out = ReadOutputArgs(args, "docs/reference/schema", {}, values);
    const Declarations d = Collect();
    const Json scene = {{"$schema", "http://json-schema.org/draft-07/schema#"},
                        {"title", "A scene file (scenes/NAME.json)"},
                        {"type", "object"},
                        {"required", Json::array({"objects"})},
                        {"properties", {{"objects", {{"type", "array"}, {"items", Ref(kCommon, "node")}}}}},
                        {"additionalProperties", false}};
    // The root is an "object" and not a "node", so a template file whose root itself names a
    // "template" is refused; its children may still be instances.
    const Json templ = {{"$schema", "http://json-schema.org/draft-07/schema#"},
                        {"title", "A template file (templates/NAME.json): one object"},
                        {"allOf", Json::array({Ref(kCommon, "object")})}};
    // All four texts are built before any is handed over for writing or comparing. The key of the
    // first must stay kCommon, since the other three refer to that file by name.
    Files files = {
        {kCommon, Text(CommonSchema(d))},
        {"scene.schema.json", Text(scene)},
        {"template.schema.json", Text(templ)},
        {"asset.schema.json", Text(AssetSchema(d))},
    };
    return WriteOrCheck(files, out, ".schema.json", "schema");
}

}  // namespace
}  // namespace tool

// The macro makes a static constant, so the command enters the table during static initialisation
// and needs no call from elsewhere.
GH_TOOL_COMMAND({"schema", "writes JSON Schemas of the content files from the code",
                 "usage: glassharbor-tool schema [--out DIR] [--check]\n"
                 "\n"
                 "Writes JSON Schemas (draft 7) into DIR (default: docs/reference/schema of the working\n"
                 "folder): scene.schema.json, template.schema.json and asset.schema.json, with the\n"
                 "definitions they share in common.schema.json. Components are told apart by \"type\",\n"
                 "data assets by theirs; an unknown type, field or enumerator is marked, and every field\n"
                 "carries its default and meaning. .vscode/settings.json gives them to the editor.\n"
                 "  --check   compares the files with DIR instead of writing; exits 1 naming each file that\n"
                 "            differs\n",
                 tool::RunSchema});
