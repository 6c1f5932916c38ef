// The checks of `lint` that follow names from one place to another: the scenes the quests and
// the stage screens load, and the flags and counters that restrictions test.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/strings/StringDataStore.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/ObjectBuilder.h"
#include "escape/events/EventType.h"
#include "escape/progress/GameSceneDataStore.h"
#include "escape/scenario/AdvDatastore.h"
#include "outgame/controller/EscapeOutController.h"
#include "outgame/controller/OutGameDataStore.h"
#include "outgame/flow/SplashScene.h"
#include "outgame/quests/CanvasEpisodeView.h"
#include "outgame/quests/EpisodeButton.h"
#include "outgame/quests/StageQuest.h"
#include "story/cuts/CommandType.h"
#include "story/cuts/CommandValueType.h"
#include "story/cuts/ICommandWrapVO.h"
#include "story/cuts/ICutVO.h"
#include "tools/Lint.h"

namespace tool {

namespace {

// The scenes the stage screens load by their fixed names, by the component that loads them.
struct FlowLoad {
    // Compared with a component's "type" as the scene files write it, so the spelling must match
    // exactly.
    const char* component;
    const char* scene;
    // Goes into the message straight after the scene name, so it has to read on from there: 'loads
    // scene "23_Title" after the ending'.
    const char* when;
};

// Gives one row for each component and scene it loads, so a component with several ways out has
// several rows. The table is built on the first call and shared after that.
const std::vector<FlowLoad>& StageFlow() {
    using Orvo::WVRNEscape::CanvasEpisodeView;
    using Orvo::WVRNEscape::EpisodeButton;
    using WVRNEscapeOut::EscapeOutController;
    // Rows that use a class constant follow a change to that constant. Those with a literal name,
    // such as "1_1_Quest" or "23_Title", have to be changed by hand together with the code that
    // loads the scene.
    static const std::vector<FlowLoad> flow = {
        {"SplashScene", Orvo::WVRNEscape::SplashScene::kNextScene, "after the splash"},
        {"TitleRecepter", "WVRNOP", "for a new player"},
        {"TitleRecepter", CanvasEpisodeView::HOME_SCENE, "for a returning player"},
        {"OPScene", "1_1_Quest", "after the opening"},
        {"CanvasEpisodeView", CanvasEpisodeView::EPISODE_SCENE, "on back from the quest list"},
        {"CanvasEpisodeView", CanvasEpisodeView::HOME_SCENE, "on back"},
        {"CanvasEpisodeView", EpisodeButton::STAGE_START_SCENE, "on continue"},
        {"EpisodeButton", EpisodeButton::STAGE_START_SCENE, "when a quest starts"},
        {"EscapeOutController", EscapeOutController::AGE_SCENE, "on the way to the shop"},
        {"EscapeOutController", EscapeOutController::SHOP_SCENE, "on the way to the shop"},
        {"SetAgeRecepter", EscapeOutController::SHOP_SCENE, "after the age answer"},
        {"StageStartRecepter", CanvasEpisodeView::EPISODE_SCENE, "for a quest the table lacks"},
        {"StageClearRecepter", CanvasEpisodeView::EPISODE_SCENE, "for a quest the table lacks"},
        {"StageClearRecepter", EpisodeButton::STAGE_START_SCENE, "for the next quest"},
        {"GameOverRecepter", "23_Title", "on its title button"},
        {"GameOverRecepter", CanvasEpisodeView::EPISODE_SCENE, "for a quest the table lacks"},
        {"RetryModuleRecepter", EpisodeButton::STAGE_START_SCENE, "on retry"},
        {"EndRollScene", "23_Title", "after the ending"},
        {"OrvoDebugManager", "25_StageClear", "from the debug panel"},
    };
    return flow;
}

// Only puts the marks around the text and escapes nothing, so the name stands in the message just
// as it is in the data.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// Works in four passes: the quests' own scenes, the stage titles that events add to the transition
// bar, the first scene of the build list, and the fixed loads of StageFlow. The passes do not
// depend on one another, though each gathers what it needs before it judges.
void CheckReferencedScenes(Lint& lint, const LintContent& content) {
    // Each quest is played in its own scene, which lights the hint lamp however it is entered.
    std::set<std::string> lampScenes;
    // Collects the scenes' bare names. The 7 is the length of "scenes/" and the 5 that of ".json":
    // "scenes/1_1_Quest.json" has 21 characters, and 21 - 7 - 5 leaves the 9 of "1_1_Quest". The
    // starts_with test comes first, so the cut is made only on paths with that folder.
    ForEachComponent(content, [&](const ComponentAt& c) {
        if (!c.isOverride && c.type == "QuestSceneRecepter" && c.file.starts_with("scenes/"))
            lampScenes.insert(c.file.substr(7, c.file.size() - 7 - 5));
    });
    for (const auto& [file, store] : content.AssetsOf<Orvo::WVRNEscape::OutGameDataStore>())
        for (size_t i = 0; i < store->questList.size(); ++i) {
            const auto& quest = store->questList[i];
            WVRNEscapeOut::StageQuest stage;
            stage.chapter = quest.Chapter();
            stage.episode = quest.Episode();
            // A quest gets one error at most. A scene outside the build list is told as that
            // alone, and the lamp component is looked for only once the scene is known to be in
            // the build.
            if (!content.InBuild(stage.SceneName()))
                lint.Error(file, lint.Line(file, Ptr("/fields/questList", i)),
                           "quest " + std::to_string(quest.ID()) + " is played in scene " +
                               Quoted(stage.SceneName()) +
                               ", which is not in the build list (settings/build.json)");
            else if (!lampScenes.contains(stage.SceneName()))
                lint.Error(file, lint.Line(file, Ptr("/fields/questList", i)),
                           "quest " + std::to_string(quest.ID()) + " is played in scene " +
                               Quoted(stage.SceneName()) +
                               ", which has no QuestSceneRecepter: its hint lamp would be lit only after "
                               "the stage start");
        }
    // A room's event adds a destination to the transition bar by its stage title.
    std::set<std::string> titles;
    // Titles of all the stores go into one set, since an event names its destination by title
    // alone. Empty titles may get in, but an event with an empty name is passed over before the
    // lookup.
    for (const auto& [file, store] : content.AssetsOf<Orvo::EscapeFramework::GameSceneDataStore>())
        for (const auto& scene : store->escapeSceneObjects) titles.insert(scene.StageTitle());
    // An event written out in full is judged only if its EventType is the one that adds a
    // destination. An override may leave the type to its template, so its AddTransitionSceneName
    // is checked whatever the type may be.
    ForEachComponent(content, [&](const ComponentAt& c) {
        if (c.type != "GameEvent") return;
        auto it = c.fields.find("AddTransitionSceneName");
        if (it == c.fields.end() || !it->is_string() || it->get<std::string>().empty()) return;
        if (!c.isOverride && c.fields.value("EventType", std::string()) !=
                                 gh::EnumName(Orvo::EscapeFramework::EventType::ステージ遷移先追加))
            return;
        if (!titles.contains(it->get<std::string>()))
            lint.Error(c.file, lint.Line(c.file, Ptr(c.pointer, "AddTransitionSceneName")),
                       "no stage of the stage scenes' table (assets/GameSceneDataStore) has the title " +
                           Quoted(it->get<std::string>()) + ": the transition bar would not show it");
    });
    // The game starts at the first scene of the build list, where the splash screen creates the
    // controllers every later screen finds.
    std::vector<std::string> splashScenes;
    // Cuts the scene name out of the path in the same way as for the lamp scenes above.
    ForEachComponent(content, [&](const ComponentAt& c) {
        if (!c.isOverride && c.type == "SplashScene" && c.file.starts_with("scenes/"))
            splashScenes.push_back(c.file.substr(7, c.file.size() - 7 - 5));
    });
    // The emptiness tests must stay in front: build[0] and splashScenes[0] are read only after
    // them. Several scenes may hold a splash screen, and the check passes if the first scene of
    // the build is one of them. The message names only the first one found.
    if (!content.build.empty() && !splashScenes.empty() &&
        std::find(splashScenes.begin(), splashScenes.end(), content.build[0]) == splashScenes.end())
        lint.Error("settings/build.json", lint.Line("settings/build.json", "/scenes/0"),
                   "the game starts at scene " + Quoted(content.build[0]) +
                       ", but the splash screen (SplashScene) is in " + Quoted(splashScenes[0]) +
                       ": the controllers it creates would be missing");
    // The stage screens load their next scenes by name.
    ForEachComponent(content, [&](const ComponentAt& c) {
        if (c.isOverride) return;
        // Belongs to this one component, so a scene is told once for it even if several of its
        // rows load that scene, with the reason of the first such row. Another component of the
        // same type is reported in its own place.
        std::set<std::string> reported;
        for (const FlowLoad& load : StageFlow())
            if (c.type == load.component && !content.InBuild(load.scene) &&
                reported.insert(load.scene).second)
                lint.Error(c.file, lint.Line(c.file, Ptr(c.pointer, "type")),
                           c.type + " loads scene " + Quoted(load.scene) + " " + load.when +
                               ", which is not in the build list (settings/build.json)");
    });
}

// Checks two separate sources: the font of settings/font.json, then the fonts named by each string
// store. A settings file that does not exist is passed over without a report.
void CheckFonts(Lint& lint, const LintContent& content) {
    const std::string settings = "settings/font.json";
    if (gh::ContentPath::Exists(settings)) {
        // ReadContentJson can throw gh::ContentError. Catching it here turns the failure into a
        // report on the settings file and lets the language fonts below still be checked.
        try {
            gh::Json j = gh::ReadContentJson(settings);
            // The order of the tests guards the reads: contains is asked only of an object, and
            // the branch below may take "path" as a string because this one has caught every other
            // shape.
            if (!j.is_object() || !j.contains("path") || !j["path"].is_string())
                lint.Error(settings, 1, "the font setting is {\"path\": \"fonts/Name.ttf\"}");
            else if (!gh::ContentPath::Exists(j["path"].get<std::string>()))
                lint.Error(settings, lint.Line(settings, "/path"),
                           "font file " + Quoted(j["path"].get<std::string>()) +
                               " not found: labels would draw nothing");
        } catch (const gh::ContentError& e) {
            lint.ContentFailure(settings, e.what());
        }
    }
    // Each language's font: a content path, or a file of the system the game runs on.
    for (const auto& [file, store] : content.AssetsOf<Orvo::UISystem::StringDataStore>())
        for (const auto& [field, font] :
             {std::pair{"japanesFont", &store->japanesFont}, std::pair{"englishFont", &store->englishFont},
              std::pair{"chineseFont", &store->chineseFont}}) {
            if (font->empty()) continue;
            // A leading slash marks a path on the machine, looked up in the file system as it
            // stands. Anything else, such as "fonts/A.ttf", is looked up in the content folder.
            bool system = font->starts_with("/");
            if (system ? std::filesystem::exists(*font) : gh::ContentPath::Exists(*font)) continue;
            // Whether a system font exists depends on the machine that runs the check, while a
            // content font travels with the project. The first argument tells the two cases apart:
            // true for a content font, false for a system one.
            lint.Report(!system, file, lint.Line(file, Ptr("/fields", field)),
                        std::string(field) + " " + Quoted(*font) +
                            (system ? " is not on this system: labels in that language fall back to the "
                                      "default font"
                                    : " not found in the content folder"));
        }
}

// Reads the store's product ids first, then looks up each id that the object files name. An
// unknown id is reported where it is named, not in the store's settings.
void CheckStoreProducts(Lint& lint, const LintContent& content) {
    const std::string settings = "settings/store.json";
    std::map<std::string, int> products;  // id, line
    // Separates three cases. If the file was read, named ids are compared with it. If it exists
    // but cannot be read, only that failure is told. If there is no file, each named product is
    // reported as having no store.
    bool readable = false;
    if (gh::ContentPath::Exists(settings)) {
        try {
            gh::Json j = gh::ReadContentJson(settings);
            // Set as soon as the JSON is read, before its shape is looked at. A file without a
            // "products" array therefore counts as a store that sells nothing, and each id named
            // by the content is reported.
            readable = true;
            if (j.is_object() && j.contains("products") && j["products"].is_array())
                for (size_t i = 0; i < j["products"].size(); ++i) {
                    const gh::Json& product = j["products"][i];
                    // An entry without a string id is passed over here. It adds nothing to the
                    // products, so a name meant for it is reported further down as not sold.
                    if (!product.is_object() || !product.contains("id") || !product["id"].is_string())
                        continue;
                    const std::string pointer = Ptr(Ptr("/products", i), "id");
                    auto [at, fresh] =
                        products.emplace(product["id"].get<std::string>(), lint.Line(settings, pointer));
                    if (!fresh)
                        lint.Error(settings, lint.Line(settings, pointer),
                                   "product " + Quoted(at->first) + " is said again (first at line " +
                                       std::to_string(at->second) + "): the store sells the first only");
                }
        } catch (const gh::ContentError& e) {
            lint.ContentFailure(settings, e.what());
        }
    }
    // The shop's rows, the purchase listener's products and the demo's button name products of
    // the store.
    for (const auto& [file, json] : content.objectFiles) {
        std::vector<std::pair<std::string, std::string>> named;
        // Gathers each value with its JSON pointer under any of the three spellings of the key.
        // The pointer is what lets an error stand at the exact row.
        ValuesOf(json, {"ItemID", "productID", "productId"}, "", named);
        for (const auto& [id, pointer] : named)
            if (!id.empty() && readable && !products.contains(id))
                lint.Error(file, lint.Line(file, pointer),
                           "product " + Quoted(id) + " is not sold by the store (settings/store.json)");
            else if (!id.empty() && !readable && !gh::ContentPath::Exists(settings))
                lint.Error(file, lint.Line(file, pointer),
                           "product " + Quoted(id) + " is named but there is no store (settings/store.json)");
    }
}

namespace {

// A name a restriction or a macro's condition tests, and where.
struct Test {
    std::string file;
    int line = 1;
    // Empty when the restriction names nothing. The reports at the end word that case differently.
    std::string name;
};

// Gives an empty string for a field that is absent or not a string, so callers need not test the
// shape first.
std::string Text(const gh::Json& fields, const char* key) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// True only for a boolean true. An absent field or one of another type, such as the number 1,
// counts as off.
bool Flag(const gh::Json& fields, const char* key) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

// Gathers first and judges last. A flag may be tested in one file and set in another, so no test
// can be judged before all events, story rows and macros have been read. The order in which the
// files are visited then makes no difference.
void CheckFlagsAndCounters(Lint& lint, const LintContent& content) {
    std::set<std::string> flagsSet, countersSet;
    std::vector<Test> flagTests, counterTests;

    ForEachComponent(content, [&](const ComponentAt& c) {
        if (c.type != "GameEvent" && c.type != "InputGameEvent" && c.type != "DialGameEvent") return;
        const gh::Json& f = c.fields;
        // A dial keeps its position in its counter.
        if (auto dials = f.find("dials"); c.type == "DialGameEvent" && dials != f.end() && dials->is_array())
            for (const gh::Json& dial : *dials)
                if (dial.is_object()) countersSet.insert(Text(dial, "countName"));
        if (c.type == "GameEvent") {
            std::string type = Text(f, "EventType");
            // An override sets fields of an event whose type its template holds: any name it
            // writes counts as set, so that no warning is given on a guess.
            if (c.isOverride || type == gh::EnumName(Orvo::EscapeFramework::EventType::フラグイベント))
                flagsSet.insert(Text(f, "EventName"));
            if (c.isOverride ||
                type == gh::EnumName(Orvo::EscapeFramework::EventType::指定順番イベントの答え合わせ))
                flagsSet.insert(Text(f, "TargetOrderFlagName"));
            // Overrides pass each of these conditions, so one override can add to the flags and to
            // the counters alike. The only cost is a warning less, never one more.
            if (c.isOverride || type == gh::EnumName(Orvo::EscapeFramework::EventType::カウントイベント))
                countersSet.insert(Text(f, "CountEventName"));
        }
        // A text-field event never judges its own restrictions (a dial's event does), and an
        // override's lists may stand for a template's that are switched on elsewhere.
        if (c.type == "InputGameEvent" || c.isOverride) return;
        // Serves both kinds of restriction: "use" is the field that switches the list on, "list"
        // the field that holds it, "nameKey" the field of an entry with the tested name. A list
        // that is switched off tests nothing, so its names are not gathered.
        auto tests = [&](const char* use, const char* list, const char* nameKey, std::vector<Test>& out) {
            if (!Flag(f, use)) return;
            auto it = f.find(list);
            if (it == f.end() || !it->is_array()) {
                // The list's one default entry names nothing.
                out.push_back({c.file, lint.Line(c.file, Ptr(c.pointer, use)), ""});
                return;
            }
            for (size_t i = 0; i < it->size(); ++i) {
                const gh::Json& point = (*it)[i];
                std::string pointer = Ptr(Ptr(c.pointer, list), i);
                // Points at the name itself where there is one, as in
                // .../EventFlagIGnitions/1/EventType, and otherwise at the entry,
                // .../EventFlagIGnitions/1, so that the report still has a line to stand at.
                if (point.is_object() && point.contains(nameKey)) pointer = Ptr(pointer, nameKey);
                out.push_back({c.file, lint.Line(c.file, pointer),
                               point.is_object() ? Text(point, nameKey) : std::string()});
            }
        };
        // In the flag list the tested flag's name stands under "EventType", a key that on the
        // event itself holds its kind. The two must not be mixed up.
        tests("UseEventFlagRestrictedSetting", "EventFlagIGnitions", "EventType", flagTests);
        tests("UseCountEventRestrictedSetting", "CountEventIGnitions", "CountEventName", counterTests);
    });

    // Story rows and macro cuts change counters too; a macro's condition tests them.
    using Orvo::ADVGame::NewCommand;
    // Only these two story commands are taken as changing a counter, and the counter's name is
    // their primary value.
    for (const auto& [file, scenario] : content.AssetsOf<Orvo::ADVGame::AdvDatastore>())
        for (const auto& row : scenario->AdvScenarioData())
            if (row.Command() == NewCommand::COUNTUP || row.Command() == NewCommand::COUNTDOWN)
                countersSet.insert(row.PrimaryValue());
    using Orvo::ADVGame::CommandType;
    using Orvo::ADVGame::CommandValueType;
    for (const auto& [file, cuts] : content.macros)
        for (const auto& cut : cuts)
            for (const auto& command : cut->Commands()) {
                CommandType type = command->CommandHeadVO().CommandType();
                std::string target;
                bool compares = false;
                // All values are read before anything is decided, because the target may come
                // before or after the comparison. A condition of 'more than 3' on a target thus
                // gives one test of that target, whichever is written first.
                for (const auto& value : command->CommandValues()) {
                    CommandValueType kind = value->CommandValueType();
                    if (kind == CommandValueType::TARGET) target = value->Value();
                    compares |= kind == CommandValueType::MORE_THAN || kind == CommandValueType::LESS_THAN ||
                                kind == CommandValueType::EQUAL;
                }
                // The three commands that change a counter feed the set. A TERM counts as a
                // counter test only with a comparison among its values; without one it is left
                // alone here.
                if (type == CommandType::COUNTUP || type == CommandType::COUNTDOWN ||
                    type == CommandType::SETCOUNT)
                    countersSet.insert(target);
                else if (type == CommandType::TERM && compares)
                    counterTests.push_back(
                        {file, MacroLine(lint, file, MacroWord(type), "target=" + target), target});
            }

    // Goes through the tests, not the names, so a flag that nothing sets is reported at each place
    // that tests it.
    for (const Test& t : flagTests)
        if (!flagsSet.contains(t.name))
            lint.Warning(t.file, t.line,
                         t.name.empty() ? "a restriction tests a flag without a name"
                                        : "flag " + Quoted(t.name) +
                                              " is tested but no flag event sets it: the test always "
                                              "reads it as off");
    // The same for counters. A counter set by a dial, an event, a story row or a macro is enough,
    // whichever file it is in.
    for (const Test& t : counterTests)
        if (!countersSet.contains(t.name))
            lint.Warning(t.file, t.line,
                         t.name.empty() ? "a restriction tests a counter without a name"
                                        : "counter " + Quoted(t.name) +
                                              " is tested but no count event, story row or macro changes it: "
                                              "the test always reads 0");
}

}  // namespace tool
