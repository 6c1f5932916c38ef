/*
 * Checks how JSON text becomes live objects and data assets, and how both are written back. A test
 * component with one field for each kind of value is registered under a name, scene, template and
 * asset files are written through the harness, and the loaded objects or the error text are
 * compared with what the file says. Scene texts are also built a second way, from the parser's
 * tree, and both results must agree to the letter. The last tests read the same field declarations
 * without a scene, as plain JSON records and as descriptions for documentation.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/object/JsonRecord.h"
#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneText.h"
#include "tests/support/Harness.h"

namespace fixture {
// The values leave a gap on purpose of the checks: 3 is the second enumerator, so taking a number
// from a file as a position in the name table would not find it.
enum class Kind { アイテムイベント = 0, フラグイベント = 3 };

// A plain record, neither component nor asset, so it needs no registration: its Fields alone let
// it be read as a list element in Probe and as a whole text by JsonRecord.
struct Limit {
    std::string ItemName;
    int count = 0;
    static void Fields(gh::FieldSet<Limit>& f) { f("ItemName", &Limit::ItemName)("count", &Limit::count); }
};

// Reached from scenes by {"asset": "assets/Catalogue"}; the "type" in that file picks this struct
// through the name registered below.
struct Catalogue : gh::DataAsset {
    std::vector<std::string> names;
    int version = 0;
    static void Fields(gh::FieldSet<Catalogue>& f) {
        f("names", &Catalogue::names)("version", &Catalogue::version);
    }
};

// The initial values count as much as the types: the description test expects them as the
// documented defaults, and a speed of 1 marks an instance that no override has touched.
struct Probe : gh::Component {
    Kind kind = Kind::アイテムイベント;
    std::vector<Limit> limits;
    gh::Vec2 offset;
    gh::Color tint;
    float speed = 1;
    gh::Ref<gh::GameObject> target;
    gh::Ref<Probe> partner;
    std::shared_ptr<Catalogue> catalogue;
    gh::TemplateRef<gh::GameObject> cell;
    // The names given here are the keys in scene files and the words that load errors must
    // mention. The order is also the order of the descriptions, where "kind" is expected first and
    // nine fields in all, so a field added here needs that test changed too.
    static void Fields(gh::FieldSet<Probe>& f) {
        f("kind", &Probe::kind)("limits", &Probe::limits)("offset", &Probe::offset)("tint", &Probe::tint);
        f("speed", &Probe::speed)("target", &Probe::target)("partner", &Probe::partner);
        f("catalogue", &Probe::catalogue)("cell", &Probe::cell);
    }
};
}  // namespace fixture

template <>
struct gh::EnumNames<fixture::Kind> {
    // These spellings are what a scene may write for a kind and what the descriptions list. The
    // table is a function static, built on the first call, so the returned reference stays valid
    // for later callers.
    static const std::vector<std::pair<const char*, fixture::Kind>>& Get() {
        static const std::vector<std::pair<const char*, fixture::Kind>> names = {
            {"アイテムイベント", fixture::Kind::アイテムイベント},
            {"フラグイベント", fixture::Kind::フラグイベント}};
        return names;
    }
};

// These names are shared by the whole program: the registry keeps the first type registered under
// a name and notes a second one as a clash, so no other test linked in may take them.
GH_COMPONENT(fixture::Probe, "Probe");
GH_DATA_ASSET(fixture::Catalogue, "Catalogue");

using fixture::Probe;

namespace {
// Door gives its kind by name and Drawer gives it as 3, and both must read as the same enumerator.
// The count in Door's limits is a marker and not a number: a scene takes no quoted integer, so
// each test that uses this text first replaces the marker with 2.
const char* kGoodScene = R"({
  // comments are allowed
  "objects": [
    {"name": "Canvas", "id": "canvas", "children": [
      {"name": "Door", "id": "door", "position": [10, 20, 0],
       "components": [{"type": "Probe", "kind": "フラグイベント", "offset": [1.5, -2],
                       "tint": "#F2B05E80", "limits": [{"ItemName": "鍵", "count": "ignored-in-strict"}]}]},
      {"name": "Drawer", "id": "drawer",
       "components": [{"type": "Probe", "kind": 3, "target": {"ref": "door"},
                       "partner": {"ref": "door", "component": "Probe"},
                       "catalogue": {"asset": "assets/Catalogue"}, "cell": {"template": "templates/Cell"}}]},
      {"template": "templates/Cell", "name": "Placed", "position": [0, 5, 0],
       "overrides": [{"path": "Label", "component": "Probe", "fields": {"speed": 4}}]}
    ]}
  ]})";
}  // namespace

// The test library makes a new fixture object for each test, so each one starts with its own
// harness and with the asset and template files freshly written, whatever an earlier test saved
// over them.
class SceneFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        h.Write("assets/Catalogue.json",
                R"({"type": "Catalogue", "fields": {"names": ["鍵", "メモ"], "version": 1}})");
        // Label refers to itself by id. Each instance made from the template must therefore
        // resolve "label" to its own child and not to that of another instance.
        h.Write("templates/Cell.json", R"({"name": "Cell", "children": [
            {"name": "Label", "id": "label", "components": [{"type": "Probe", "target": {"ref": "label"}}]}]})");
    }
    // Returns the error text of a failed load, or "(loaded)" when nothing was thrown. That word
    // holds none of the mentions a case looks for, so a bad scene that loads shows up as a failed
    // search. An exception of another type is not caught and fails the test.
    std::string LoadError(const std::string& scene) {
        h.Write("scenes/Bad.json", scene);
        try {
            gh::SceneManager::LoadNow("Bad");
        } catch (const gh::ContentError& e) {
            return e.what();
        }
        return "(loaded)";
    }
    gh::test::Harness h;
};

TEST_F(SceneFiles, ReadsEveryKindOfValueAndReference) {
    std::string withStrictCount = kGoodScene;
    // The 19 characters are the 17 of the marker and its two quotes, so the count becomes the bare
    // number 2.
    withStrictCount.replace(withStrictCount.find("\"ignored-in-strict\""), 19, "2");
    h.Write("scenes/Room.json", withStrictCount);
    h.Load("Room");
    auto* door = h.FindPath("Canvas/Door")->GetComponent<Probe>();
    auto* drawer = h.FindPath("Canvas/Drawer")->GetComponent<Probe>();
    EXPECT_EQ(door->kind, fixture::Kind::フラグイベント);
    EXPECT_EQ(drawer->kind, fixture::Kind::フラグイベント);
    EXPECT_EQ(door->offset, gh::Vec2(1.5f, -2));
    // The last two of the eight hex digits are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(door->tint.a, 128 / 255.0f, 1e-6);
    ASSERT_EQ(door->limits.size(), 1u);
    EXPECT_EQ(door->limits[0].ItemName, "鍵");
    // The same id gives the object itself here and, with "component" added to the reference, the
    // Probe on it in the next check.
    EXPECT_EQ(drawer->target.get(), door->gameObject());
    EXPECT_EQ(drawer->partner.get(), door);
    ASSERT_TRUE(drawer->catalogue);
    EXPECT_EQ(drawer->catalogue->names, (std::vector<std::string>{"鍵", "メモ"}));
    // Compares the pointers and not the contents: a second load of the same path has to hand back
    // the object the scene already holds.
    EXPECT_EQ(drawer->catalogue, gh::Assets::Load<fixture::Catalogue>("assets/Catalogue"))
        << "loaded once, shared";

    auto* placed = h.FindPath("Canvas/Placed");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform()->localPosition, gh::Vec3(0, 5, 0));
    auto* label = h.FindPath("Canvas/Placed/Label")->GetComponent<Probe>();
    EXPECT_EQ(label->speed, 4) << "override applied";
    EXPECT_EQ(label->target.get(), label->gameObject()) << "template ids resolve inside the template";

    // Placed was built from the same template with speed 4. A fresh copy must still have the
    // default 1, which shows that the override was applied to the instance and not to the
    // template.
    auto* copy = drawer->cell.Instantiate(door->transform());
    EXPECT_EQ(copy->transform()->parent(), door->transform());
    EXPECT_EQ(copy->transform()->GetChild(0)->GetComponent<Probe>()->speed, 1)
        << "overrides stay with their instance";
}

// Each case loads one faulty scene while Room stays loaded. The message must contain each listed
// piece, in whatever order, so wording may change as long as the file, the object path and the
// field are still named.
TEST_F(SceneFiles, BadFilesFailWithWhereAndLeaveLoadedScenesAlone) {
    h.Write("scenes/Room.json", R"({"objects": [{"name": "Keep"}]})");
    h.Load("Room");
    // A reader that went one call deeper for each bracket without a limit could exhaust the stack
    // on these 100000 lists; the case expects an ordinary error instead.
    const std::string deep = R"({"objects": [{"name": "A", "components": [{"type": "Probe", "offset": )" +
                             std::string(100000, '[') + std::string(100000, ']') + "}]}]}";
    struct Case {
        const char* what;
        // Only points at the text, so the string built above has to outlive the table.
        const char* scene;
        std::vector<std::string> mentions;
    };
    // The numbers sit just past the ranges they test. 1e999 is too large for a double, while 1e300
    // fits a double but not a float, and -3.5e38 is a little beyond the float limit of about
    // 3.4e38. For the 32-bit count, 4294967336 is 2^32 + 40 and would wrap to a harmless looking
    // 40, and -2147483649 is one below the smallest value.
    const Case cases[] = {
        {"dangling reference",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": {"ref": "nowhere"}}]}]})",
         {"scenes/Bad.json", "A", "target", "nowhere"}},
        {"unknown component",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         {"scenes/Bad.json", "A/B", "Nope"}},
        {"unknown field",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "sped": 2}]}]})",
         {"scenes/Bad.json", "A", "sped", "unknown field"}},
        {"bad enumerator",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "kind": "ドアイベント"}]}]})",
         {"scenes/Bad.json", "A", "kind", "ドアイベント"}},
        {"path leaving the folder",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "catalogue": {"asset": "../secret"}}]}]})",
         {"scenes/Bad.json", "A", "catalogue", "leaves the content folder"}},
        {"wrong value type",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": "fast"}]}]})",
         {"A", "speed", "number"}},
        {"quoted integer in a scene",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe",
         "limits": [{"ItemName": "x", "count": "2"}]}]}]})",
         {"A", "limits[0].count"}},
        {"not JSON", R"({"objects": [)", {"scenes/Bad.json", "JSON"}},
        {"lists nested beyond the limit", deep.c_str(), {"scenes/Bad.json", "nest deeper than 512 levels"}},
        {"number beyond the double range",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "speed": 1e999}]}]}]})",
         {"scenes/Bad.json", "A/B", "components[0].speed"}},
        {"number beyond a float field's range",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "speed": 1e300}]}]}]})",
         {"scenes/Bad.json", "A/B", "speed", "1e+300 is outside the range of a float"}},
        {"vector beyond the float range",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "offset": [1, -3.5e38]}]}]})",
         {"scenes/Bad.json", "A", "offset", "-3.5e+38 is outside the range of a float"}},
        {"position beyond the float range",
         R"({"objects": [{"name": "A", "position": [0, 1e39, 0]}]})",
         {"scenes/Bad.json", "A", "position", "outside the range of a float"}},
        {"integer beyond its field's range",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe",
         "limits": [{"ItemName": "x", "count": 4294967336}]}]}]})",
         {"scenes/Bad.json", "A", "limits[0].count", "range"}},
        {"negative integer beyond its field's range",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe",
         "limits": [{"ItemName": "x", "count": -2147483649}]}]}]})",
         {"A", "limits[0].count", "range"}},
        {"name that is not a text",
         R"({"objects": [{"name": "A", "children": [{"name": 5}]}]})",
         {"scenes/Bad.json", "A", "name", "text"}},
        {"override path that is not a text",
         R"({"objects": [{"template": "templates/Cell", "name": "P",
         "overrides": [{"path": 3, "component": "Probe", "fields": {}}]}]})",
         {"scenes/Bad.json", "P", "overrides", "path"}},
        {"override component that is not a text",
         R"({"objects": [{"template": "templates/Cell", "name": "P",
         "overrides": [{"path": "Label", "component": ["Probe"], "fields": {}}]}]})",
         {"scenes/Bad.json", "P", "overrides", "component"}},
        {"reference component that is not a text",
         R"({"objects": [{"name": "A", "id": "a",
         "components": [{"type": "Probe", "partner": {"ref": "a", "component": 7}}]}]})",
         {"scenes/Bad.json", "A", "partner", "component"}},
        {"template reference component that is not a text",
         R"({"objects": [{"name": "A",
         "components": [{"type": "Probe", "cell": {"template": "templates/Cell", "component": 7}}]}]})",
         {"scenes/Bad.json", "A", "cell", "component"}},
        {"template with a number beyond the double range",
         R"({"objects": [{"name": "A", "children": [{"template": "templates/Huge"}]}]})",
         {"scenes/Bad.json", "templates/Huge.json", "Huge/Label", "components[0].speed"}},
        {"asset with a number beyond the double range",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "catalogue": {"asset": "assets/Huge"}}]}]})",
         {"scenes/Bad.json", "A", "catalogue", "assets/Huge.json", "fields.version"}},
    };
    // The last two cases reach these files through a reference. Their errors must name the file
    // that holds the bad number as well as the scene that led to it.
    h.Write("templates/Huge.json", R"({"name": "Huge", "children": [
        {"name": "Label", "components": [{"type": "Probe", "speed": -1e400}]}]})");
    h.Write("assets/Huge.json", R"({"type": "Catalogue", "fields": {"names": [], "version": 1e999}})");
    for (const auto& c : cases) {
        std::string error = LoadError(c.scene);
        for (const auto& m : c.mentions)
            EXPECT_NE(error.find(m), std::string::npos) << c.what << ": " << error;
        // Checked after each case and not once at the end, so the message tells which bad scene
        // removed Keep or left a half-built Bad behind.
        EXPECT_NE(h.FindPath("Keep"), nullptr) << c.what;
        EXPECT_EQ(gh::SceneManager::GetSceneByName("Bad"), nullptr) << c.what;
    }
}

namespace {
// A scene's objects written out: names, places, components and every field.
std::string Written(gh::Scene* scene) {
    // One line per root object. The scene's own name is left out, so a scene called "Tree" and one
    // called "Case" can give equal text.
    std::string out;
    for (gh::Transform* root : scene->roots)
        out += gh::SerializeTree(root->gameObject(), nullptr).dump() + "\n";
    return out;
}

// What the parser's whole tree of a scene text builds: the objects written out, or the error.
std::string BuiltFromTree(const std::string& text, const std::string& file) {
    gh::World& world = gh::World::Get();
    // The objects need a scene to live in. It is unloaded again below on success and on a content
    // error alike, so the cases do not pile up in the world.
    gh::Scene* scene = world.CreateScene("Tree");
    std::string out;
    try {
        gh::Json j = gh::ParseContentJson(text, file);
        gh::ReadContext ctx;
        ctx.file = file;
        // The order of the tests matters, because each makes the next one meaningful: a root that
        // is a list stops at the first, {"object": []} at the second and {"objects": 3} at the
        // third. The text has to equal the scene loader's own message, since errors are compared
        // word for word.
        if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
            ctx.Fail("a scene is {\"objects\": [...]}");
        gh::ObjectBuilder builder(file);
        // The last argument is the place of the object in the text, such as "/objects/1" for the
        // second root.
        for (size_t i = 0; i < j["objects"].size(); ++i)
            builder.Build(j["objects"][i], nullptr, scene, "/objects/" + std::to_string(i));
        // Comes after the last root, because a reference may point into another root, and before
        // the writing out, which shows where the references lead.
        builder.Finish(/*wake=*/false);
        out = Written(scene);
    } catch (const gh::ContentError& e) {
        // The prefix tells the two outcomes apart. An empty result is no error: a scene whose
        // "objects" is an empty list writes nothing and still counts as loaded.
        out = std::string("error: ") + e.what();
    }
    world.UnloadScene(scene);
    return out;
}
}  // namespace

// A scene is built from its text without the parser's tree; whatever the text, the load gives
// what the tree gives: the same objects and fields, or the same error word for word (a malformed
// text is left to the parser, which names the fault and its place).
TEST_F(SceneFiles, ATextBuildsWhatItsTreeBuildsOrFailsTheSame) {
    using namespace std::string_literals;
    std::string references = kGoodScene;
    references.replace(references.find("\"ignored-in-strict\""), 19, "2");
    // The text around the lists already has five levels: the root, "objects", the object,
    // "components" and the component. So 507 lists reach exactly 512 levels and are read, though
    // they make no valid offset, while 508 reach 513 and are refused.
    auto nested = [](int lists) {
        return R"({"objects": [{"name": "A", "components": [{"type": "Probe", "offset": )" +
               std::string(lists, '[') + std::string(lists, ']') + "}]}]}";
    };
    // The two flags are independent. A well-formed text with wrong content is read but does not
    // load, and a few texts that the reader passes on still load through the parser.
    struct Case {
        const char* what;
        std::string text;
        bool read;  // by the scene reader, not left to the parser
        bool loads;
    };
    // In "keys given twice" the scene can load only if the later key wins, since "Nope" is no
    // registered type and "fast" is no number. The text with a NUL needs the s suffix: without it
    // the string would end at the NUL and the rest would never be tested.
    const Case cases[] = {
        {"references, assets, templates and overrides", references, true, true},
        {"comments, spaces and a byte order mark",
         "\xEF\xBB\xBF /* a */ {\t\"objects\" /* b */ : [ // c\r\n {\"name\": \"A\" /**/ , \"position\": [1, "
         "2, 3]}]} // end",
         true, true},
        {"escapes in texts and keys",
         R"({"objects": [{"na\u006de": "\"q\" \\ \/ \b\f\n\r\t \u00e9\u3042 \ud83d\ude00 鍵",
         "components": [{"typ\u0065": "Probe", "limits": [{"ItemName": "\u0000x", "count": 1}]}]}]})",
         true, true},
        {"keys given twice",
         R"({"objects": [{"name": "A", "name": "B", "components": [{"type": "Nope", "speed": "fast", "speed": 2, "type": "Probe"}],
         "children": [{"name": "Lost"}], "children": [{"name": "Kept", "position": [0, 1, 0]}]}]})",
         true, true},
        {"numbers as the parser keeps them",
         R"({"objects": [{"name": "A", "scale": [-0, 0.5e1, 1E2], "components": [{"type": "Probe", "kind": 3,
         "speed": -1.5e-3, "offset": [1e-7, 123456789.125], "limits": [{"ItemName": "n", "count": -2147483648},
         {"ItemName": "m", "count": 2147483647}]}]}]})",
         true, true},
        {"other keys of the root",
         R"({"version": {"deep": [1, [2, {"x": null}]]}, "objects": [], "note": "x"})", true, true},
        {"nested to the limit", nested(507), true, false},
        {"a NUL after the text", "{\"objects\": [{\"name\": \"A\"}]}\0 after"s, false, true},
        {"a number rounded to zero",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": 1e-400}]}]})", false, true},
        {"a whole number beyond 64 bits",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": 123456789012345678901234567890}]}]})",
         false, true},

        {"unknown key", R"({"objects": [{"name": "A", "children": [{"name": "B", "bogus": 1}]}]})", true,
         false},
        {"children not a list", R"({"objects": [{"name": "A", "children": {"name": "B"}}]})", true, false},
        {"child not an object", R"({"objects": [{"name": "A", "children": [5]}]})", true, false},
        {"components not a list", R"({"objects": [{"name": "A", "components": {}}]})", true, false},
        {"component without a type", R"({"objects": [{"name": "A", "components": [{"speed": 1}]}]})", true,
         false},
        {"type not a text", R"({"objects": [{"name": "A", "components": [{"type": 5}]}]})", true, false},
        {"unknown field under a rectangle",
         R"({"objects": [{"name": "A", "rect": {"size": [1, 2]}, "components": [{"type": "Probe", "sped": 2}]}]})",
         true, false},
        {"quoted whole number",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "limits": [{"ItemName": "x", "count": "2"}]}]}]})",
         true, false},
        {"id used twice", R"({"objects": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})", true,
         false},
        {"id not a text", R"({"objects": [{"name": "A", "id": 4}]})", true, false},
        {"key a template instance does not take",
         R"({"objects": [{"template": "templates/Cell", "rect": {}}]})", true, false},
        {"template not a text", R"({"objects": [{"template": 3}]})", true, false},
        {"objects not a list", R"({"objects": 3})", true, false},
        {"no objects", R"({"object": []})", true, false},
        {"root a list", R"([])", true, false},

        {"cut short", R"({"objects": [)", false, false},
        {"comma before the end", R"({"objects": [{"name": "A"},]})", false, false},
        {"comma missing", R"({"objects": [{"name": "A" "id": "a"}]})", false, false},
        {"colon missing", R"({"objects": [{"name" "A"}]})", false, false},
        {"unknown escape", R"({"objects": [{"name": "\x"}]})", false, false},
        {"lone low surrogate", R"({"objects": [{"name": "\udc00"}]})", false, false},
        {"high surrogate alone", R"({"objects": [{"name": "\ud800A"}]})", false, false},
        {"overlong UTF-8", "{\"objects\": [{\"name\": \"\xC0\x80\"}]}", false, false},
        {"UTF-8 surrogate", "{\"objects\": [{\"name\": \"\xED\xA0\x80\"}]}", false, false},
        {"UTF-8 beyond U+10FFFF", "{\"objects\": [{\"name\": \"\xF4\x90\x80\x80\"}]}", false, false},
        {"UTF-8 cut short", "{\"objects\": [{\"name\": \"\xE3\x81\"}]}", false, false},
        {"control character in a text", "{\"objects\": [{\"name\": \"a\tb\"}]}", false, false},
        {"leading zero", R"({"objects": [{"name": "A", "position": [01, 0, 0]}]})", false, false},
        {"no digit after the point", R"({"objects": [{"name": "A", "position": [1., 0, 0]}]})", false, false},
        {"no digit before the point", R"({"objects": [{"name": "A", "position": [.5, 0, 0]}]})", false,
         false},
        {"sign alone", R"({"objects": [{"name": "A", "position": [-, 0, 0]}]})", false, false},
        {"no exponent digits", R"({"objects": [{"name": "A", "position": [1e, 0, 0]}]})", false, false},
        {"plus sign", R"({"objects": [{"name": "A", "position": [+1, 0, 0]}]})", false, false},
        {"broken literal", R"({"objects": [{"name": "A", "active": tru}]})", false, false},
        {"comment not closed", R"({"objects": [] /* open)", false, false},
        {"slash alone", R"({"objects": [] / x)", false, false},
        {"text after the scene", R"({"objects": []} x)", false, false},
        {"broken byte order mark", "\xEF\xBB{\"objects\": []}", false, false},
        {"empty text", "", false, false},
        {"a malformed text after an unknown key", R"({"objects": [{"name": "A", "bogus": 1}, {"name": ]})",
         false, false},
        {"nested beyond the limit", nested(508), false, false},
        {"number beyond the double range",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "speed": 1e999}]}]}]})",
         false, false},
    };
    for (const auto& c : cases) {
        // A new reader for each case, so nothing from an earlier text can affect the answer. Read
        // tells whether the reader took the text itself, not whether the scene is valid.
        gh::SceneText reader;
        EXPECT_EQ(reader.Read(c.text), c.read) << c.what;
        // The file name has to be the one LoadNow("Case") reads below, because the errors contain
        // it and must be equal.
        const std::string tree = BuiltFromTree(c.text, "scenes/Case.json");
        // Settles first that the tree gives the expected outcome; otherwise two equal but wrong
        // results would pass the last comparison.
        EXPECT_EQ(tree.starts_with("error: "), !c.loads) << c.what << ": " << tree;
        h.Write("scenes/Case.json", c.text);
        std::string loaded;
        try {
            loaded = Written(gh::SceneManager::LoadNow("Case"));
        } catch (const gh::ContentError& e) {
            // Uses the same prefix as BuiltFromTree, so failures compare as plainly as written
            // objects do.
            loaded = std::string("error: ") + e.what();
        }
        EXPECT_EQ(loaded, tree) << c.what;
    }
}

TEST_F(SceneFiles, DataAssetSavesBackToItsFile) {
    auto cat = gh::Assets::Load<fixture::Catalogue>("assets/Catalogue");
    // Changes the one object that the cache shares, not a private copy.
    cat->names.push_back("ランプ");
    cat->version = 2;
    // No path is passed: the asset itself has to lead back to the file it was loaded from.
    gh::Assets::Save(*cat);
    // Without this the next load would return the cached object and the test would pass without
    // reading the file. As cat still holds the old object, the new one cannot have the same
    // address, so the comparison of pointers below is reliable.
    gh::Assets::ClearCache();
    auto again = gh::Assets::Load<fixture::Catalogue>("assets/Catalogue");
    EXPECT_NE(again, cat);
    EXPECT_EQ(again->names, (std::vector<std::string>{"鍵", "メモ", "ランプ"}));
    EXPECT_EQ(again->version, 2);
}

// Two kinds of reference are copied: Pointer's partner lies inside the copied Panel and must move
// to the copied Item, while Item's target lies outside it and must go on naming the original
// Outside.
TEST_F(SceneFiles, InstantiatingALiveObjectRemapsReferencesInsideTheCopy) {
    h.Write("scenes/Room.json", R"({"objects": [
      {"name": "Outside", "id": "outside"},
      {"name": "Panel", "id": "panel", "children": [
        {"name": "Item", "id": "item", "components": [{"type": "Probe", "target": {"ref": "outside"}}]},
        {"name": "Pointer", "components": [{"type": "Probe", "partner": {"ref": "item", "component": "Probe"}}]}]}]})");
    h.Load("Room");
    auto* panel = h.FindPath("Panel");
    auto* copy = gh::Instantiate(panel, nullptr);
    // The children are taken by position, Item first and Pointer second as in the file, because
    // the copies have the same names as the originals.
    auto* copiedItem = copy->transform()->GetChild(0)->gameObject();
    auto* copiedPointer = copy->transform()->GetChild(1)->GetComponent<Probe>();
    EXPECT_EQ(copiedPointer->partner.get(), copiedItem->GetComponent<Probe>());
    EXPECT_EQ(copiedItem->GetComponent<Probe>()->target.get(), h.FindPath("Outside"));
}

// The bad entry is the second in both lists, hence scenes[1]. The number 1e999 is beyond a double,
// so it cannot even be kept as a value, and the error must name the entry all the same.
TEST(BuildList, EntriesThatAreNotNamesFailNamingTheEntry) {
    for (const char* build : {R"({"scenes": ["Room", 3]})", R"({"scenes": ["Room", 1e999]})"}) {
        // A harness of its own for each text, so the second list is not read in the state the
        // first one left.
        gh::test::Harness fresh;
        fresh.Write("settings/build.json", build);
        try {
            gh::SceneManager::BuildScenes();
            // Reports the failure without leaving the loop, so the other text is still tried.
            ADD_FAILURE() << build << " was read";
        } catch (const gh::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("settings/build.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("scenes[1]"), std::string::npos) << e.what();
        }
    }
}

TEST(JsonRecords, CompactInOrderTolerantOnRead) {
    fixture::Limit limit{"鍵", 3};
    EXPECT_EQ(gh::JsonRecord::ToJson(limit), R"({"ItemName":"鍵","count":3})");
    fixture::Limit read;
    // A value that is neither the default nor the one in the text, so it shows whether the field
    // was written.
    read.count = 9;
    // Records are read more loosely than scenes: the quoted "12" becomes 12, where a scene refuses
    // it, the unknown key is skipped, and the absent ItemName stays as it was.
    gh::JsonRecord::FromJson(R"({"count":"12","extra":true})", read);
    EXPECT_EQ(read.count, 12);
    EXPECT_EQ(read.ItemName, "");
    EXPECT_THROW(gh::JsonRecord::FromJson("{not json", read), gh::ContentError);
    EXPECT_THROW(gh::JsonRecord::FromJson(R"({"count":"twelve"})", read), gh::ContentError);
    // Out of range is refused, never wrapped into a count that looks fine.
    for (const char* text :
         {R"({"count":4294967301})", R"({"count":"4294967301"})", R"({"count":-2147483649})",
          R"({"count":1e300})", R"({"count":18446744073709551615})", R"({"count":1e999})"}) {
        // Set again for each text, so the check after the throw proves that a refused number
        // leaves the field alone. Wrapped to 32 bits, 4294967301 (2^32 + 5) would have given 5,
        // and 18446744073709551615 (2^64 - 1) would have given -1.
        read.count = 9;
        EXPECT_THROW(gh::JsonRecord::FromJson(text, read), gh::ContentError) << text;
        EXPECT_EQ(read.count, 9) << text;
    }
    // The smallest int is itself allowed; the text one below it was refused above.
    gh::JsonRecord::FromJson(R"({"count":-2147483648})", read);
    EXPECT_EQ(read.count, INT32_MIN);
}

// The reference and the schema are made from these descriptions: each field's kind of value, its
// default as a fresh object writes it, and the vocabularies and records it reaches.
TEST(FieldDescriptions, GiveEachFieldItsValueDefaultAndVocabulary) {
    std::vector<gh::FieldDoc> fields = gh::ComponentRegistry::Find("Probe")->describe();
    // The map is for lookup by name only. It sorts its keys, so the order has to be checked on the
    // list.
    std::map<std::string, gh::FieldDoc> byName;
    for (auto& f : fields) byName.emplace(f.name, f);
    ASSERT_EQ(fields.size(), 9u);
    EXPECT_EQ(fields[0].name, "kind");  // in the declaration's order

    const gh::FieldInfo& kind = byName.at("kind").info;
    EXPECT_EQ(kind.kind, gh::FieldInfo::Kind::Enum);
    EXPECT_EQ(kind.cppType, std::type_index(typeid(fixture::Kind)));
    EXPECT_EQ(kind.enumerators, (std::vector<std::pair<std::string, long long>>{{"アイテムイベント", 0},
                                                                                {"フラグイベント", 3}}));
    // The default is given as a scene would write it, by the enumerator's name and not as 0.
    EXPECT_EQ(byName.at("kind").defaultValue, "アイテムイベント");
    EXPECT_EQ(byName.at("speed").defaultValue, 1.0);
    EXPECT_EQ(byName.at("speed").info.schema, gh::Json({{"type", "number"}}));

    const gh::FieldInfo& limits = byName.at("limits").info;
    // Asserted and not merely expected, because the next lines follow element, which describes one
    // item of the list.
    ASSERT_EQ(limits.kind, gh::FieldInfo::Kind::List);
    ASSERT_EQ(limits.element->kind, gh::FieldInfo::Kind::Record);
    std::vector<gh::FieldDoc> record = limits.element->recordFields();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[1].name, "count");
    EXPECT_EQ(record[1].info.schema["type"], "integer");
    // The schema states the same upper bound that loading enforces for an int field.
    EXPECT_EQ(record[1].info.schema["maximum"], INT32_MAX);

    EXPECT_EQ(byName.at("partner").info.type, "Probe reference");
    EXPECT_EQ(byName.at("partner").defaultValue, nullptr);
    EXPECT_EQ(byName.at("catalogue").info.type, "data asset Catalogue {\"asset\": \"assets/Name\"}");
    // A Vec2 is written as a list, so its size limit is a number of items.
    EXPECT_EQ(byName.at("offset").info.schema["maxItems"], 2);
    // White in six digits, without the alpha pair that the tint in kGoodScene carries.
    EXPECT_EQ(byName.at("tint").defaultValue, "#FFFFFF");
    EXPECT_FALSE(byName.at("tint").defaultVaries);
}
