#include <gtest/gtest.h>

#include <map>

#include "engine/object/JsonRecord.h"
#include "engine/object/Registry.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/Harness.h"

namespace fixture {
enum class Kind { アイテムイベント = 0, フラグイベント = 3 };

struct Limit {
    std::string ItemName;
    int count = 0;
    static void Fields(gh::FieldSet<Limit>& f) { f("ItemName", &Limit::ItemName)("count", &Limit::count); }
};

struct Catalogue : gh::DataAsset {
    std::vector<std::string> names;
    int version = 0;
    static void Fields(gh::FieldSet<Catalogue>& f) {
        f("names", &Catalogue::names)("version", &Catalogue::version);
    }
};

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
    static void Fields(gh::FieldSet<Probe>& f) {
        f("kind", &Probe::kind)("limits", &Probe::limits)("offset", &Probe::offset)("tint", &Probe::tint);
        f("speed", &Probe::speed)("target", &Probe::target)("partner", &Probe::partner);
        f("catalogue", &Probe::catalogue)("cell", &Probe::cell);
    }
};
}  // namespace fixture

template <>
struct gh::EnumNames<fixture::Kind> {
    static const std::vector<std::pair<const char*, fixture::Kind>>& Get() {
        static const std::vector<std::pair<const char*, fixture::Kind>> names = {
            {"アイテムイベント", fixture::Kind::アイテムイベント},
            {"フラグイベント", fixture::Kind::フラグイベント}};
        return names;
    }
};

GH_COMPONENT(fixture::Probe, "Probe");
GH_DATA_ASSET(fixture::Catalogue, "Catalogue");

using fixture::Probe;

namespace {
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

class SceneFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        h.Write("assets/Catalogue.json",
                R"({"type": "Catalogue", "fields": {"names": ["鍵", "メモ"], "version": 1}})");
        h.Write("templates/Cell.json", R"({"name": "Cell", "children": [
            {"name": "Label", "id": "label", "components": [{"type": "Probe", "target": {"ref": "label"}}]}]})");
    }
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
    withStrictCount.replace(withStrictCount.find("\"ignored-in-strict\""), 19, "2");
    h.Write("scenes/Room.json", withStrictCount);
    h.Load("Room");
    auto* door = h.FindPath("Canvas/Door")->GetComponent<Probe>();
    auto* drawer = h.FindPath("Canvas/Drawer")->GetComponent<Probe>();
    EXPECT_EQ(door->kind, fixture::Kind::フラグイベント);
    EXPECT_EQ(drawer->kind, fixture::Kind::フラグイベント);
    EXPECT_EQ(door->offset, gh::Vec2(1.5f, -2));
    EXPECT_NEAR(door->tint.a, 128 / 255.0f, 1e-6);
    ASSERT_EQ(door->limits.size(), 1u);
    EXPECT_EQ(door->limits[0].ItemName, "鍵");
    EXPECT_EQ(drawer->target.get(), door->gameObject());
    EXPECT_EQ(drawer->partner.get(), door);
    ASSERT_TRUE(drawer->catalogue);
    EXPECT_EQ(drawer->catalogue->names, (std::vector<std::string>{"鍵", "メモ"}));
    EXPECT_EQ(drawer->catalogue, gh::Assets::Load<fixture::Catalogue>("assets/Catalogue"))
        << "loaded once, shared";

    auto* placed = h.FindPath("Canvas/Placed");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform()->localPosition, gh::Vec3(0, 5, 0));
    auto* label = h.FindPath("Canvas/Placed/Label")->GetComponent<Probe>();
    EXPECT_EQ(label->speed, 4) << "override applied";
    EXPECT_EQ(label->target.get(), label->gameObject()) << "template ids resolve inside the template";

    auto* copy = drawer->cell.Instantiate(door->transform());
    EXPECT_EQ(copy->transform()->parent(), door->transform());
    EXPECT_EQ(copy->transform()->GetChild(0)->GetComponent<Probe>()->speed, 1)
        << "overrides stay with their instance";
}

TEST_F(SceneFiles, BadFilesFailWithWhereAndLeaveLoadedScenesAlone) {
    h.Write("scenes/Room.json", R"({"objects": [{"name": "Keep"}]})");
    h.Load("Room");
    const std::string deep = R"({"objects": [{"name": "A", "components": [{"type": "Probe", "offset": )" +
                             std::string(100000, '[') + std::string(100000, ']') + "}]}]}";
    struct Case {
        const char* what;
        const char* scene;
        std::vector<std::string> mentions;
    };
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
    h.Write("templates/Huge.json", R"({"name": "Huge", "children": [
        {"name": "Label", "components": [{"type": "Probe", "speed": -1e400}]}]})");
    h.Write("assets/Huge.json", R"({"type": "Catalogue", "fields": {"names": [], "version": 1e999}})");
    for (const auto& c : cases) {
        std::string error = LoadError(c.scene);
        for (const auto& m : c.mentions)
            EXPECT_NE(error.find(m), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(h.FindPath("Keep"), nullptr) << c.what;
        EXPECT_EQ(gh::SceneManager::GetSceneByName("Bad"), nullptr) << c.what;
    }
}

TEST_F(SceneFiles, DataAssetSavesBackToItsFile) {
    auto cat = gh::Assets::Load<fixture::Catalogue>("assets/Catalogue");
    cat->names.push_back("ランプ");
    cat->version = 2;
    gh::Assets::Save(*cat);
    gh::Assets::ClearCache();
    auto again = gh::Assets::Load<fixture::Catalogue>("assets/Catalogue");
    EXPECT_NE(again, cat);
    EXPECT_EQ(again->names, (std::vector<std::string>{"鍵", "メモ", "ランプ"}));
    EXPECT_EQ(again->version, 2);
}

TEST_F(SceneFiles, InstantiatingALiveObjectRemapsReferencesInsideTheCopy) {
    h.Write("scenes/Room.json", R"({"objects": [
      {"name": "Outside", "id": "outside"},
      {"name": "Panel", "id": "panel", "children": [
        {"name": "Item", "id": "item", "components": [{"type": "Probe", "target": {"ref": "outside"}}]},
        {"name": "Pointer", "components": [{"type": "Probe", "partner": {"ref": "item", "component": "Probe"}}]}]}]})");
    h.Load("Room");
    auto* panel = h.FindPath("Panel");
    auto* copy = gh::Instantiate(panel, nullptr);
    auto* copiedItem = copy->transform()->GetChild(0)->gameObject();
    auto* copiedPointer = copy->transform()->GetChild(1)->GetComponent<Probe>();
    EXPECT_EQ(copiedPointer->partner.get(), copiedItem->GetComponent<Probe>());
    EXPECT_EQ(copiedItem->GetComponent<Probe>()->target.get(), h.FindPath("Outside"));
}

TEST(BuildList, EntriesThatAreNotNamesFailNamingTheEntry) {
    for (const char* build : {R"({"scenes": ["Room", 3]})", R"({"scenes": ["Room", 1e999]})"}) {
        gh::test::Harness fresh;
        fresh.Write("settings/build.json", build);
        try {
            gh::SceneManager::BuildScenes();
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
    read.count = 9;
    gh::JsonRecord::FromJson(R"({"count":"12","extra":true})", read);
    EXPECT_EQ(read.count, 12);
    EXPECT_EQ(read.ItemName, "");
    EXPECT_THROW(gh::JsonRecord::FromJson("{not json", read), gh::ContentError);
    EXPECT_THROW(gh::JsonRecord::FromJson(R"({"count":"twelve"})", read), gh::ContentError);
    // Out of range is refused, never wrapped into a count that looks fine.
    for (const char* text :
         {R"({"count":4294967301})", R"({"count":"4294967301"})", R"({"count":-2147483649})",
          R"({"count":1e300})", R"({"count":18446744073709551615})", R"({"count":1e999})"}) {
        read.count = 9;
        EXPECT_THROW(gh::JsonRecord::FromJson(text, read), gh::ContentError) << text;
        EXPECT_EQ(read.count, 9) << text;
    }
    gh::JsonRecord::FromJson(R"({"count":-2147483648})", read);
    EXPECT_EQ(read.count, INT32_MIN);
}

// The reference and the schema are made from these descriptions: each field's kind of value, its
// default as a fresh object writes it, and the vocabularies and records it reaches.
TEST(FieldDescriptions, GiveEachFieldItsValueDefaultAndVocabulary) {
    std::vector<gh::FieldDoc> fields = gh::ComponentRegistry::Find("Probe")->describe();
    std::map<std::string, gh::FieldDoc> byName;
    for (auto& f : fields) byName.emplace(f.name, f);
    ASSERT_EQ(fields.size(), 9u);
    EXPECT_EQ(fields[0].name, "kind");  // in the declaration's order

    const gh::FieldInfo& kind = byName.at("kind").info;
    EXPECT_EQ(kind.kind, gh::FieldInfo::Kind::Enum);
    EXPECT_EQ(kind.cppType, std::type_index(typeid(fixture::Kind)));
    EXPECT_EQ(kind.enumerators, (std::vector<std::pair<std::string, long long>>{{"アイテムイベント", 0},
                                                                                {"フラグイベント", 3}}));
    EXPECT_EQ(byName.at("kind").defaultValue, "アイテムイベント");
    EXPECT_EQ(byName.at("speed").defaultValue, 1.0);
    EXPECT_EQ(byName.at("speed").info.schema, gh::Json({{"type", "number"}}));

    const gh::FieldInfo& limits = byName.at("limits").info;
    ASSERT_EQ(limits.kind, gh::FieldInfo::Kind::List);
    ASSERT_EQ(limits.element->kind, gh::FieldInfo::Kind::Record);
    std::vector<gh::FieldDoc> record = limits.element->recordFields();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[1].name, "count");
    EXPECT_EQ(record[1].info.schema["type"], "integer");
    EXPECT_EQ(record[1].info.schema["maximum"], INT32_MAX);

    EXPECT_EQ(byName.at("partner").info.type, "Probe reference");
    EXPECT_EQ(byName.at("partner").defaultValue, nullptr);
    EXPECT_EQ(byName.at("catalogue").info.type, "data asset Catalogue {\"asset\": \"assets/Name\"}");
    EXPECT_EQ(byName.at("offset").info.schema["maxItems"], 2);
    EXPECT_EQ(byName.at("tint").defaultValue, "#FFFFFF");
    EXPECT_FALSE(byName.at("tint").defaultVaries);
}
