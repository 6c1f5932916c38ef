#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/import/CSVToJsonRows.h"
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
    h.Step(1.6);
    ASSERT_NE(h.Find<EscapeGameController>(), nullptr) << "the splash made the controller";
    for (size_t i = 1; i < scenes.size(); ++i) {
        ASSERT_NE(gh::SceneManager::LoadNow(scenes[i]), nullptr)
            << scenes[i] << ": " << gh::SceneManager::lastError();
        h.Step(0.5);
    }
    for (const auto& line : h.Logs()) EXPECT_LT(line.level, gh::LogLevel::Warning) << line.text;
}

// The catalogue is what the import makes of its sheet (the import keeps the pictures set here).
TEST(SampleContent, TheItemCatalogueMatchesItsSheetAndHasAPictureForEveryItem) {
    gh::test::Harness h(gh::test::Harness::SampleContent());
    auto catalogue = gh::Assets::Load<ItemDataStore>("assets/ItemDataStore");
    std::ifstream in(h.contentDir() / "sheets/ItemDataStore.csv", std::ios::binary);
    std::stringstream csv;
    csv << in.rdbuf();
    std::vector<std::string> rows =
        Orvo::DataUtil::CSVToJsonRows::Convert(csv.str(), Orvo::DataUtil::CSVRules::Local);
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
        ASSERT_TRUE(item.Sprite()) << item.ItemName();
        EXPECT_EQ(item.Sprite()->name, item.FileName());
        if (item.compostionIdA() == 0) continue;
        ++compositions;
        ASSERT_EQ(item.ItemCompostionInfos().size(), 1u) << item.ItemName();
        auto name = [&](int id) {
            for (auto& other : catalogue->items)
                if (other.ID() == id) return other.ItemName();
            return std::string("(none)");
        };
        EXPECT_EQ(item.JugSynthesizeable(name(item.compostionIdA()), name(item.compostionIdB())),
                  item.ItemName());
    }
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
