#include "QORLayoutUtils.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace QOR {

namespace {

constexpr int kMaxColumns = 64;
// Far above any count that matters: a low bound this high already puts the
// middle of the bounds past kMaxColumns, where the count is clamped.
constexpr float kBoundCap = 1 << 20;

// ceil(value), at least 1, capped while still a float: a huge or infinite
// quotient (a tiny or zero height) would overflow the int conversion and
// then low + high, both undefined.
int BoundFrom(float value, float cap) {
    if (!(value > 1))
        return 1;
    return int(std::min(std::ceil(value), cap));
}

// ceil(value) at most `cap`, with no lower bound but the one that keeps the
// int conversion defined (a narrow or negative width gives 0 or less).
int HighBoundFrom(float value, float cap) {
    if (std::isnan(value))
        return int(cap);
    return int(std::clamp(std::ceil(value), -kBoundCap, cap));
}

int ChooseColumns(int requested, int count, float widest, float tallest, float width, float height,
                  float columnSpacing, float rowSpacing) {
    // Columns the height needs, and columns the width allows.
    const float needed = tallest * float(count) + float(count - 1) * rowSpacing;
    const int low = height != 0 ? BoundFrom(needed / height, kBoundCap) : (needed > 0 ? int(kBoundCap) : 1);
    const int high =
        widest > 0 ? HighBoundFrom((width + float(count - 1) * columnSpacing) / widest, kMaxColumns) : kMaxColumns;
    const int chosen = (low <= requested && requested <= high) ? requested : (low + high) / 2;
    return std::clamp(chosen, 1, kMaxColumns);
}

} // namespace

void ColumnLayout(std::initializer_list<Component*> components, float x, float y, float width, float height,
                  float columnSpacing, float rowSpacing, int columns) {
    std::vector<Component*> cells;
    float widest = 0, tallest = 0;
    for (Component* c : components) {
        if (!c)
            continue;
        cells.push_back(c);
        widest = std::max(widest, c->GetWidth());
        tallest = std::max(tallest, c->GetHeight());
    }
    const int count = int(cells.size());
    if (count == 0)
        return;
    const int perRow = ChooseColumns(columns, count, widest, tallest, width, height, columnSpacing, rowSpacing);

    std::vector<float> columnWidth(size_t(perRow), 0.0f);
    for (int i = 0; i < count; ++i)
        columnWidth[size_t(i % perRow)] = std::max(columnWidth[size_t(i % perRow)], cells[size_t(i)]->GetWidth());
    // The width of a row of `n` cells.
    auto rowWidth = [&](int n) {
        float sum = float(n - 1) * columnSpacing;
        for (int k = 0; k < n; ++k)
            sum += columnWidth[size_t(k)];
        return sum;
    };
    const int lastRowCells = count % perRow;
    const int firstOfLastRow = lastRowCells ? count - lastRowCells : count;

    float rowTop = y, cellX = 0;
    for (int i = 0; i < count; ++i) {
        const int column = i % perRow;
        if (column == 0) {
            if (i > 0)
                rowTop += tallest + rowSpacing;
            const int cellsInRow = i >= firstOfLastRow ? lastRowCells : perRow;
            cellX = x + (width - rowWidth(cellsInRow)) * 0.5f;
        } else {
            cellX += columnWidth[size_t(column - 1)] + columnSpacing;
        }
        Component* c = cells[size_t(i)];
        c->SetPosition(cellX, rowTop + (tallest - c->GetHeight()) * 0.5f);
    }
}

} // namespace QOR
