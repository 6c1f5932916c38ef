#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/import/CSVToJsonRows.h"
#include "engine/backend/Renderer.h"
#include "engine/object/JsonRecord.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "escape/controller/EscapeGameController.h"
#include "escape/items/ItemDataStore.h"
#include "tests/support/Harness.h"

using Orvo::EscapeFramework::EscapeGameController;
using Orvo::EscapeFramework::ItemDataStore;
using Orvo::EscapeFramework::ItemDataVO;

TEST(SampleContent, EveryBuildSceneLoadsAfterTheSplashWithoutAWarning) {
    gh::test::Harness h(gh::test::Harness::SampleContent());
    const std::vector<std::string> scenes = gh::SceneManager::BuildScenes();
    ASSERT_GE(scenes.size(), 4u);
    EXPECT_EQ(scenes.front(), "Splash");
    h.Load(scenes.front());
    // The controller is made while the splash runs, so time has to pass before it can be found.
    h.Step(1.6);
    ASSERT_NE(h.Find<EscapeGameController>(), nullptr) << "the splash made the controller";
    // Starts at 1 because the splash at the front is already loaded.
    for (size_t i = 1; i < scenes.size(); ++i) {
        ASSERT_NE(gh::SceneManager::LoadNow(scenes[i]), nullptr)
            << scenes[i] << ": " << gh::SceneManager::lastError();
        h.Step(0.5);
    }
    // The comparison is strict, so a line at Warning itself already fails; the line's text is
    // printed to show what went wrong.
    for (const auto& line : h.Logs()) EXPECT_LT(line.level, gh::LogLevel::Warning) << line.text;
}

// The game's first frame is up before the slowest thing on it, the splash picture, is decoded:
// the night sky, the sea and the name are drawn at once, and the picture fades in over them,
// whole within half a second.
TEST(SampleContent, TheFirstFrameWaitsForNoPictureAndTheSplashPictureIsWholeSoonAfter) {
    gh::test::Harness h(gh::test::Harness::SampleContent());
    ASSERT_TRUE(gh::Renderer::InitHeadless());
    h.Load(gh::SceneManager::BuildScenes().front());
    gh::Renderer::DrawFrame();
    EXPECT_EQ(gh::Renderer::stats().spriteTexturesMade, 0);
    EXPECT_EQ(gh::Renderer::stats().labels, 2);
    h.Step(0.45);
    gh::Renderer::DrawFrame();
    EXPECT_EQ(gh::Renderer::stats().spriteTexturesMade, 1);
    EXPECT_EQ(h.FindPath("Canvas/Picture")->GetComponent<gh::Graphic>()->color.a, 1.0f);
}

// The catalogue is what the import makes of its sheet (the import keeps the pictures set here).
TEST(SampleContent, TheItemCatalogueMatchesItsSheetAndHasAPictureForEveryItem) {
    gh::test::Harness h(gh::test::Harness::SampleContent());
    auto catalogue = gh::Assets::Load<ItemDataStore>("assets/ItemDataStore");
    // Opened as binary so the CR LF pairs reach the converter unchanged: it takes only CR LF as
    // the end of a row.
    std::ifstream in(h.contentDir() / "sheets/ItemDataStore.csv", std::ios::binary);
    std::stringstream csv;
    csv << in.rdbuf();
    // The local rules keep a line break inside a cell as it is, where the sheet rules would
    // replace it with a marker and the descriptions could differ.
    std::vector<std::string> rows =
        Orvo::DataUtil::CSVToJsonRows::Convert(csv.str(), Orvo::DataUtil::CSVRules::Local);
    // An assertion, not an expectation, because the loop below indexes the catalogue by the
    // sheet's row number.
    ASSERT_EQ(rows.size(), catalogue->items.size());
    ASSERT_GE(rows.size(), 6u);
    int compositions = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        ItemDataVO sheet;
        gh::JsonRecord::FromJson(rows[i], sheet);
        const ItemDataVO& item = catalogue->items[i];
        EXPECT_EQ(item.ID(), sheet.ID());
        EXPECT_EQ(item.ItemName(), sheet.ItemName());
        EXPECT_EQ(item.FileName(), sheet.FileName());
        EXPECT_EQ(item.compostionIdA(), sheet.compostionIdA());
        EXPECT_EQ(item.compostionIdB(), sheet.compostionIdB());
        EXPECT_EQ(item.ItemDescription(), sheet.ItemDescription());
        // Stops here when the picture is missing, since the next line reads through it.
        ASSERT_TRUE(item.Sprite()) << item.ItemName();
        EXPECT_EQ(item.Sprite()->name, item.FileName());
        // An item with 0 as its first part is not composed from others, so the composition checks
        // do not apply to it.
        if (item.compostionIdA() == 0) continue;
        ++compositions;
        ASSERT_EQ(item.ItemCompostionInfos().size(), 1u) << item.ItemName();
        // The sheet names the parts by ID but JugSynthesizeable takes item names, so each ID is
        // looked up in the catalogue first.
        auto name = [&](int id) {
            for (auto& other : catalogue->items)
                if (other.ID() == id) return other.ItemName();
            return std::string("(none)");
        };
        EXPECT_EQ(item.JugSynthesizeable(name(item.compostionIdA()), name(item.compostionIdB())),
                  item.ItemName());
    }
    // Without one composed item the checks above would pass without having run.
    EXPECT_GE(compositions, 1);
}

// What a room draws, shown now or later, is whole on the screen and clear of the transition bar and
// the item strip, which would hide it. Full-screen layers (backgrounds, shades) are exempt.
TEST(SampleContent, RoomPicturesStayOnScreenBetweenTheTransitionBarAndTheItemStrip) {
    gh::test::Harness h(gh::test::Harness::SampleContent());
    h.Load("Splash");
    h.Step(1.6);
    for (const char* scene :
         {"1_1_Quest", "1_1_Lighthouse", "1_2_Quest", "1_2_Hut", "1_3_Quest", "1_3_Belfry"}) {
        SCOPED_TRACE(scene);
        ASSERT_NE(gh::SceneManager::LoadNow(scene), nullptr) << gh::SceneManager::lastError();
        h.Step(0.2);
        auto rectOf = [&](const std::string& path) {
            gh::GameObject* go = h.FindPath(path);
            auto* rt = go ? dynamic_cast<gh::RectTransform*>(go->transform()) : nullptr;
            return rt ? rt->WorldRect() : gh::Rect{};
        };
        const gh::Rect screen = rectOf("Canvas");
        const float strip = rectOf("EscapeGame/EscapeCanvas/ItemWindow/Strip").yMax();
        const float bar = rectOf("EscapeGame/EscapeCanvas/TransitionBar").yMin();
        ASSERT_GT(screen.width, 0);
        ASSERT_LT(strip, bar);
        std::vector<gh::Transform*> open = {h.FindPath("Canvas")->transform()};
        if (gh::GameObject* closeUps = h.FindPath("CloseUps")) open.push_back(closeUps->transform());
        int checked = 0;
        while (!open.empty()) {
            gh::Transform* t = open.back();
            open.pop_back();
            for (gh::Transform* child : t->children()) open.push_back(child);
            auto* rt = dynamic_cast<gh::RectTransform*>(t);
            if (!rt || !t->gameObject()->GetComponent<gh::Graphic>()) continue;
            const gh::Rect r = rt->WorldRect();
            if (r.width >= screen.width && r.height >= screen.height) continue;
            // A band across the whole width that takes no press (drifting fog, a beam) is a layer too.
            auto* graphic = t->gameObject()->GetComponent<gh::Graphic>();
            if (r.width >= screen.width && !graphic->raycastTarget) continue;
            SCOPED_TRACE(t->gameObject()->name);
            ++checked;
            EXPECT_GE(r.xMin(), screen.xMin());
            EXPECT_LE(r.xMax(), screen.xMax());
            EXPECT_GE(r.yMin(), strip);
            EXPECT_LE(r.yMax(), bar);
        }
        EXPECT_GE(checked, 8);
    }
}

// The opening's framed panels: each picture is cut to its frame's rounded corners (nothing
// square shows past them), and the character of panel five stays inside his picture while he
// slides in.
TEST(SampleContent, OpeningPanelsKeepTheirPicturesInsideTheirFrames) {
    gh::test::Harness h(gh::test::Harness::SampleContent());
    for (const char* name :
         {"op_town", "op_letter", "op_dark_town", "op_lighthouse_dark", "op_quay", "op_lighthouse_lit"}) {
        SCOPED_TRACE(name);
        const auto file = h.contentDir() / "images/outgame" / (std::string(name) + ".png");
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(picture, nullptr);
        auto alpha = [&](int x, int y) {
            return static_cast<const uint8_t*>(picture->pixels)[y * picture->pitch + x * 4 + 3];
        };
        const int w = picture->w, h = picture->h;
        for (auto [x, y] : {std::pair{2, 2}, {w - 3, 2}, {2, h - 3}, {w - 3, h - 3}, {8, 8}, {w - 9, h - 9}})
            EXPECT_EQ(alpha(x, y), 0) << "corner at " << x << ", " << y;
        EXPECT_EQ(alpha(w / 2, 1), 0) << "outside the frame's top edge";
        EXPECT_EQ(alpha(w / 2, 6), 255) << "the frame's top edge";
        EXPECT_EQ(alpha(w / 2, h / 2), 255);
        SDL_FreeSurface(picture);
    }
    h.Load("Splash");
    h.Step(1.6);
    ASSERT_NE(gh::SceneManager::LoadNow("WVRNOP"), nullptr) << gh::SceneManager::lastError();
    auto rectOf = [&](const std::string& path) {
        gh::GameObject* go = h.FindPath(path);
        auto* rt = go ? dynamic_cast<gh::RectTransform*>(go->transform()) : nullptr;
        return rt ? rt->WorldRect() : gh::Rect{};
    };
    int seen = 0;
    for (int step = 0; step < 60 * 45 && seen < 120; ++step) {
        h.Step(1.0 / 60);
        gh::GameObject* panel = h.FindPath("Canvas/AnimationFive");
        if (!panel || !panel->activeInHierarchy()) continue;
        ++seen;
        const gh::Rect picture = rectOf("Canvas/AnimationFive/Picture"),
                       minato = rectOf("Canvas/AnimationFive/Minato");
        ASSERT_GT(minato.width, 0);
        EXPECT_GE(minato.xMin(), picture.xMin()) << "frame " << seen;
        EXPECT_LE(minato.xMax(), picture.xMax()) << "frame " << seen;
        EXPECT_GE(minato.yMin(), picture.yMin()) << "frame " << seen;
        EXPECT_LE(minato.yMax(), picture.yMax()) << "frame " << seen;
    }
    EXPECT_EQ(seen, 120) << "panel five was shown";
}

// Pieces of the out-game screens that must not cover each other or what the background shows
// there (in world units: the reference screen, y up; the backgrounds are drawn screen-sized, so
// a spot of their picture is at its pixel, y turned), and pieces that keep a margin inside what
// holds them. Each is checked over a second and a half, while badges bob and panels settle.
TEST(SampleContent, ScreenPiecesKeepClearOfEachOtherAndOffTheirEdges) {
    struct Case {
        const char* scene;
        const char* piece;
        const char* other;  // a piece, or nullptr for `spot`
        gh::Rect spot;
        float margin;  // > 0: `piece` stays this far inside `other`; else the two do not meet
    };
    const Case cases[] = {
        // The lighthouse's lamp and cap on the stage-clear dawn, and the next quest's ticket badge.
        {"25_StageClear", "Canvas/Screen/Plate", nullptr, {808, 1068, 104, 88}, 0},
        {"25_StageClear", "Canvas/Screen/NextQuest/TicketBadge", "Canvas/Screen/NextQuest", {}, 0},
        // The first-share badge, the share button and the bottle on the shelf behind them.
        {"01_Home", "Canvas/Screen/SideButtons/Share/FirstBonus", "Canvas/Screen/SideButtons/Share", {}, 0},
        {"01_Home", "Canvas/Screen/SideButtons/Share/FirstBonus", nullptr, {780, 896, 240, 104}, 0},
        // The exchange's footer and the lighthouse's tower, the daily panel and the screen's
        // edge, the buttons and the cards that hold them.
        {"11_Exchange", "Canvas/Screen/Note", nullptr, {380, 560, 90, 560}, 0},
        {"11_Exchange", "Canvas/Screen/Reward", "Canvas", {}, 24},
        {"11_Exchange", "Canvas/Screen/Reward/Take", "Canvas/Screen/Reward", {}, 20},
        {"11_Exchange", "Canvas/Screen/Rows/Row1/Card/Buy", "Canvas/Screen/Rows/Row1/Card", {}, 24},
    };
    gh::test::Harness h(gh::test::Harness::SampleContent());
    h.Load("Splash");
    h.Step(1.6);
    auto rectOf = [&](const std::string& path) {
        gh::GameObject* go = h.FindPath(path);
        auto* rt = go ? dynamic_cast<gh::RectTransform*>(go->transform()) : nullptr;
        return rt ? rt->WorldRect() : gh::Rect{};
    };
    std::string loaded;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.piece + " / " + (c.other ? c.other : "the picture"));
        if (loaded != c.scene) {
            ASSERT_NE(gh::SceneManager::LoadNow(c.scene), nullptr) << gh::SceneManager::lastError();
            h.Step(1.5);
            loaded = c.scene;
        }
        for (int frame = 0; frame < 90; ++frame, h.Frames(1)) {
            const gh::Rect a = rectOf(c.piece), b = c.other ? rectOf(c.other) : c.spot;
            ASSERT_GT(a.width, 0);
            ASSERT_GT(b.width, 0);
            if (c.margin > 0) {
                EXPECT_GE(a.xMin() - b.xMin(), c.margin) << "frame " << frame;
                EXPECT_GE(b.xMax() - a.xMax(), c.margin) << "frame " << frame;
                EXPECT_GE(a.yMin() - b.yMin(), c.margin) << "frame " << frame;
                EXPECT_GE(b.yMax() - a.yMax(), c.margin) << "frame " << frame;
            } else {
                const bool apart = a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() ||
                                   b.yMax() <= a.yMin();
                EXPECT_TRUE(apart) << "frame " << frame << ": " << a.x << "," << a.y << " " << a.width << "x"
                                   << a.height << " meets " << b.x << "," << b.y << " " << b.width << "x"
                                   << b.height;
            }
            if (::testing::Test::HasFailure()) break;
        }
    }
}
