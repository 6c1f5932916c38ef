/*
 * Checks where rectangles, grid cells and cameras place things, by loading scenes and comparing
 * the results with numbers worked out by hand. A Rect starts at its lower-left corner with y going
 * up, and the root canvas spans 1080 x 1920 with its pivot at (540, 960). Children are placed from
 * their parent's pivot and scaled with it, so an error high in the tree shows up in every
 * rectangle below it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

namespace {

// Use this for objects whose scene entry has a "rect". The cast is not checked at run time, so on
// a plain Transform the result would be invalid.
gh::RectTransform* RectOf(gh::GameObject* go) { return static_cast<gh::RectTransform*>(go->transform()); }

void ExpectRect(const gh::Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

TEST(Rectangles, PositionIsThePivotsOffsetFromTheParentsPivotAndAnchorsOnlyStretch) {
    gh::test::Harness h;
    h.Write("scenes/Rects.json", R"({"objects": [
      {"name": "Canvas", "position": [7, 7, 0], "rect": {"size": [10, 10]}, "components": [{"type": "Canvas"}],
       "children": [
        {"name": "Panel", "position": [0, -80, 0], "scale": [2, 2, 1],
         "rect": {"size": [200, 100], "pivot": [0, 1]}, "children": [
          {"name": "Corner", "position": [10, -10, 0], "rect": {"size": [20, 20], "pivot": [0, 1]}},
          {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-20, -20]}}]}]}]})");
    h.Load("Rects");
    // A root canvas covers the reference screen whatever its file says.
    ExpectRect(RectOf(h.FindPath("Canvas"))->WorldRect(), 0, 0, 1080, 1920);
    // "80 units down" from the canvas centre, upper-left pivot, doubled.
    ExpectRect(RectOf(h.FindPath("Canvas/Panel"))->WorldRect(), 540, 680, 400, 200);
    // The panel's pivot is at (540, 880) and its scale is 2, so the offset (10, -10) becomes (20,
    // -20) and the 20-unit square becomes 40. Its upper-left corner is then (560, 860), and the
    // lower edge 40 further down at 820.
    ExpectRect(RectOf(h.FindPath("Canvas/Panel/Corner"))->WorldRect(), 560, 820, 40, 40);
    // Stretching: the parent's 200 x 100 less 20 each way; centred on the parent's pivot.
    auto* fill = RectOf(h.FindPath("Canvas/Panel/Fill"));
    EXPECT_EQ(fill->size(), gh::Vec2(180, 80));
    // Stretching resets the size and also the position, so both offsets become zero and the
    // rectangle matches the panel's.
    fill->StretchToParent();
    ExpectRect(fill->WorldRect(), 540, 680, 400, 200);
    EXPECT_EQ(fill->offsetMin(), gh::Vec2(0, 0));
    EXPECT_EQ(fill->offsetMax(), gh::Vec2(0, 0));
    // Offsets are in the panel's units and double on screen. The lower-left corner moves from
    // (540, 680) to (560, 720), and the upper-right from (940, 880) to (880, 870), which leaves
    // 320 x 150.
    fill->SetOffsetMin({10, 20});
    fill->SetOffsetMax({-30, -5});
    ExpectRect(fill->WorldRect(), 560, 720, 320, 150);
}

struct GridCase {
    const char* what;
    const char* grid;  // the component's fields
    int children;
    std::vector<gh::Vec2> lowerLeft;  // of each cell, in the grid's local units (pivot at its centre)
};

// In the first case three cells with two gaps take 340 of the 400 units and a fourth would need
// 460, so the fourth child starts a new row, 110 lower. In the last case padding leaves 380 x 270
// for a block of 200 x 100, so the block starts at x -200 + 20 + 90 = -90 and its top is at 150 -
// 30 - 85 = 35, which puts the first cell's lower edge at -15.
TEST(Grid, PlacesActiveChildrenInCellsFromTheStartCorner) {
    // The grid is 400 x 300 centred on the canvas: local x -200..200, y -150..150.
    const std::vector<GridCase> cases = {
        {"flexible rows of as many cells as fit",
         R"("cellSize": [100, 100], "spacing": [20, 10])",
         4,
         {{-200, 50}, {-80, 50}, {40, 50}, {-200, -60}}},
        {"fixed columns",
         R"("cellSize": [100, 100], "constraint": "FixedColumnCount", "constraintCount": 2)",
         3,
         {{-200, 50}, {-100, 50}, {-200, -50}}},
        {"from the lower right, columns first",
         R"("cellSize": [100, 100], "startCorner": "LowerRight", "startAxis": "Vertical", "childAlignment": "LowerRight")",
         4,
         {{100, -150}, {100, -50}, {100, 50}, {0, -150}}},
        {"padding and a centred block",
         R"("cellSize": [100, 50], "padding": {"left": 20, "top": 30}, "childAlignment": "MiddleCenter",
            "constraint": "FixedColumnCount", "constraintCount": 2)",
         3,
         {{-90, -15}, {10, -15}, {-90, -65}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gh::test::Harness h;
        std::string kids;
        // The off-centre pivot makes sure the grid allows for each child's own pivot; the expected
        // corners are the same as for any other pivot.
        for (int i = 0; i < c.children; ++i)
            kids += std::string(i ? "," : "") + R"({"name": "C)" + std::to_string(i) +
                    R"(", "rect": {"pivot": [0.2, 0.7]}})";
        // An inactive child takes no cell.
        kids += R"(, {"name": "Hidden", "active": false, "rect": {}})";
        h.Write("scenes/Grid.json", std::string(R"({"objects": [{"name": "Canvas", "rect": {},
            "components": [{"type": "Canvas"}], "children": [{"name": "Grid", "rect": {"size": [400, 300]},
            "components": [{"type": "GridLayoutGroup", )") +
                                        c.grid + "}], \"children\": [" + kids + "]}]}]}");
        h.Load("Grid");
        for (int i = 0; i < c.children; ++i) {
            auto* cell = RectOf(h.FindPath("Canvas/Grid/C" + std::to_string(i)));
            gh::Rect r = cell->WorldRect();
            // Subtracting the canvas centre, where the grid's pivot lies, turns the screen
            // position into the grid's local units.
            EXPECT_EQ(gh::Vec2(r.x - 540, r.y - 960), c.lowerLeft[i]) << "cell " << i;
            EXPECT_EQ(r.size(), cell->size());
        }
    }
}

TEST(Cameras, MapScreenPointsToTheWorldAlongTheirForwardAxis) {
    gh::test::Harness h;
    h.Write("scenes/Cam.json", R"({"objects": [
      {"name": "Main", "tag": "MainCamera", "position": [540, 960, -10], "components": [{"type": "Camera"}]},
      {"name": "Effect", "tag": "EffectCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 5}]}]})");
    h.Load("Cam");
    gh::Camera* main = gh::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject()->name, "Main");
    gh::Camera* effect = gh::Camera::WithTag("EffectCamera");
    ASSERT_NE(effect, nullptr);

    gh::Vec3 screen{300, 400, 0};
    // The z of a screen point is its distance in front of the camera. Both cameras stand at z -10,
    // so ten units ahead lands on the plane z = 0.
    gh::Vec3 tenAhead = screen + effect->forward() * 10;
    EXPECT_EQ(main->ScreenToWorldPoint(tenAhead), gh::Vec3(300, 400, 0));
    gh::Vec3 w = effect->ScreenToWorldPoint(tenAhead);
    // An orthographic size of 5 is half the visible height, so 10 units span 1920 pixels around
    // the camera at the origin. The point 240 pixels left of the centre is therefore at x -1.25.
    EXPECT_FLOAT_EQ(w.x, (300 - 540) * 10.0f / 1920);
    EXPECT_FLOAT_EQ(w.y, (400 - 960) * 10.0f / 1920);
    EXPECT_FLOAT_EQ(w.z, 0);
    gh::Vec3 back = effect->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 400, 1e-3);

    // The effect camera is still active, but it has another tag and does not stand in for the main
    // one.
    h.FindPath("Main")->SetActive(false);
    EXPECT_EQ(gh::Camera::main(), nullptr);
}

}  // namespace
