/*
 * Arranges the active child rectangles of an object in a grid. Apply first settles how many
 * columns and rows there are, then trims them to the cells in use, aligns that block inside the
 * padding and writes each child's size and position. ApplyAll does this for the enabled grids it
 * finds.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/object/Find.h"
#include "engine/object/Registry.h"

namespace gh {

GH_COMPONENT(GridLayoutGroup, "GridLayoutGroup");

void GridLayoutGroup::Apply() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    std::vector<RectTransform*> cells;
    for (Transform* t : self->children())
        if (auto* rt = dynamic_cast<RectTransform*>(t); rt && rt->gameObject()->activeSelf())
            cells.push_back(rt);
    if (cells.empty()) return;
    const int count = static_cast<int>(cells.size());
    Vec2 size = self->size();

    // n cells have n - 1 gaps, so one gap is added to the space: 320 wide with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down to one
    // fewer. A step of zero or less cannot be divided by and counts as unlimited.
    auto fitting = [](float space, int pad, float cell, float gap) {
        if (cell + gap <= 0) return INT_MAX;
        return std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / (cell + gap))));
    };
    // Avoids the usual (a + b - 1) / b, which would overflow when b is INT_MAX from `fitting`.
    auto ceilDiv = [](int a, int b) { return a / b + (a % b > 0 ? 1 : 0); };
    int columns = 1, rows = 1;
    int fixed = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
        if (count > columns) rows = ceilDiv(count, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = fixed;
        if (count > rows) columns = ceilDiv(count, rows);
    } else {
        columns = fitting(size.x, padding.horizontal(), cellSize.x, spacing.x);
        rows = fitting(size.y, padding.vertical(), cellSize.y, spacing.y);
    }

    bool horizontal = startAxis == GridAxis::Horizontal;
    int perLine = horizontal ? columns : rows;
    int usedColumns, usedRows;
    if (horizontal) {
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, ceilDiv(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, ceilDiv(count, perLine));
    }
    Vec2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                  usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    // Offsets measured from the rectangle's upper-left corner, x rightward and y downward.
    float startX = padding.left + (size.x - padding.horizontal() - required.x) * AnchorAlongX(childAlignment);
    float startY =
        padding.top + (size.y - padding.vertical() - required.y) * AnchorAlongYFromTop(childAlignment);
    bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

    Rect area = self->rect();
    for (int i = 0; i < count; ++i) {
        // With 3 per line, child 3 gets x = 0, y = 1; starting from the right with 3 used columns
        // turns x into 2.
        int x = horizontal ? i % perLine : i / perLine;
        int y = horizontal ? i / perLine : i % perLine;
        if (fromRight) x = usedColumns - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        float left = area.x + startX + (cellSize.x + spacing.x) * x;
        float top = area.yMax() - startY - (cellSize.y + spacing.y) * y;
        RectTransform* cell = cells[i];
        cell->SetSize(cellSize);
        // The anchored position places the pivot, so it is offset from the cell's upper-left
        // corner: a pivot of 0.5 in a 100-wide cell adds 50 to `left`.
        cell->SetAnchoredPosition(
            {left + cell->pivot.x * cellSize.x, top - (1 - cell->pivot.y) * cellSize.y});
    }
}

void GridLayoutGroup::ApplyAll() {
    for (GridLayoutGroup* g : FindAll<GridLayoutGroup>())
        if (g->enabled()) g->Apply();
}

}  // namespace gh
