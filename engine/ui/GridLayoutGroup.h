#pragma once
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace gh {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    static void Fields(FieldSet<RectOffset>& f) {
        f("left", &RectOffset::left);
        f("right", &RectOffset::right);
        f("top", &RectOffset::top);
        f("bottom", &RectOffset::bottom);
    }
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

template <>
struct EnumNames<GridCorner> {
    static const std::vector<std::pair<const char*, GridCorner>>& Get() {
        static const std::vector<std::pair<const char*, GridCorner>> names = {
            {"UpperLeft", GridCorner::UpperLeft},
            {"UpperRight", GridCorner::UpperRight},
            {"LowerLeft", GridCorner::LowerLeft},
            {"LowerRight", GridCorner::LowerRight}};
        return names;
    }
};
template <>
struct EnumNames<GridAxis> {
    static const std::vector<std::pair<const char*, GridAxis>>& Get() {
        static const std::vector<std::pair<const char*, GridAxis>> names = {
            {"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}};
        return names;
    }
};
template <>
struct EnumNames<GridConstraint> {
    static const std::vector<std::pair<const char*, GridConstraint>>& Get() {
        static const std::vector<std::pair<const char*, GridConstraint>> names = {
            {"Flexible", GridConstraint::Flexible},
            {"FixedColumnCount", GridConstraint::FixedColumnCount},
            {"FixedRowCount", GridConstraint::FixedRowCount}};
        return names;
    }
};

// Places the active child rectangles in cells of `cellSize`, filling rows (or columns, by
// `startAxis`) from `startCorner`; the block of used cells sits in the padded rectangle by
// `childAlignment`. Children get the cell's size. Applied every frame before drawing and before
// presses are routed; Apply() does it at once.
class GridLayoutGroup : public Component {
  public:
    RectOffset padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    static void Fields(FieldSet<GridLayoutGroup>& f) {
        f("padding", &GridLayoutGroup::padding);
        f("cellSize", &GridLayoutGroup::cellSize);
        f("spacing", &GridLayoutGroup::spacing);
        f("startCorner", &GridLayoutGroup::startCorner);
        f("startAxis", &GridLayoutGroup::startAxis);
        f("childAlignment", &GridLayoutGroup::childAlignment);
        f("constraint", &GridLayoutGroup::constraint);
        f("constraintCount", &GridLayoutGroup::constraintCount);
    }

    void Apply();
    void LateUpdate() override { Apply(); }

    // Applies every active grid in the loaded scenes, outer grids first.
    static void ApplyAll();
};

}  // namespace gh
