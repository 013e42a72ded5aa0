// The column grid: the column count it picks, rows centred in the
// rectangle (the last one by itself) and components centred in their rows.
#include "ComponentFixture.h"
#include "QORLayoutUtils.h"

#include <cmath>
#include <utility>
#include <vector>

using Brask::Ptr;
using QOR::Component;

namespace {

std::vector<Ptr<Component>> Boxes(int n, float w, float h) {
    std::vector<Ptr<Component>> out;
    for (int i = 0; i < n; ++i) {
        out.emplace_back(new Component());
        out.back()->SetSize(w, h);
    }
    return out;
}

// Lays out up to kSlots boxes: the slots past the boxes are null entries,
// which take no cell.
constexpr size_t kSlots = 100;
template <size_t... I>
void LayOut(const std::vector<Ptr<Component>>& boxes, std::index_sequence<I...>, float width, float height,
            float spacing, int requested) {
    auto at = [&](size_t i) { return i < boxes.size() ? boxes[i].get() : nullptr; };
    QOR::ColumnLayout({at(I)...}, 0, 0, width, height, spacing, spacing, requested);
}

TEST(ColumnLayout, SevenBoxesInThreeCentredColumns) {
    std::vector<Ptr<Component>> b = Boxes(7, 100, 50);
    b[1]->SetSize(100, 30);
    QOR::ColumnLayout({b[0].get(), b[1].get(), b[2].get(), b[3].get(), b[4].get(), b[5].get(), b[6].get()}, 10, 20,
                      400, 300, 10, 10, 3);
    const float x0 = 10 + 40; // rows of 3 x 100 + 2 x 10 = 320 in 400
    const float expected[7][2] = {{x0, 20},       {x0 + 110, 30}, {x0 + 220, 20}, {x0, 80},
                                  {x0 + 110, 80}, {x0 + 220, 80}, {10 + 150, 140}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(b[i]->GetX(), expected[i][0]) << i;
        EXPECT_FLOAT_EQ(b[i]->GetY(), expected[i][1]) << i << (i == 1 ? ": centred in its row" : "");
    }
}

TEST(ColumnLayout, TheCountComesFromTheBoundsUnlessTheRequestFits) {
    // Height needs 2 columns, width allows 5: a request outside gives 3.
    for (int requested : {0, 9, -1}) {
        std::vector<Ptr<Component>> b = Boxes(4, 100, 50);
        QOR::ColumnLayout({b[0].get(), b[1].get(), b[2].get(), b[3].get()}, 0, 0, 400, 150, 10, 10, requested);
        EXPECT_FLOAT_EQ(b[2]->GetY(), 0) << requested << ": three in the first row";
        EXPECT_FLOAT_EQ(b[3]->GetY(), 60) << requested;
    }
    // Null entries take no cell.
    std::vector<Ptr<Component>> b = Boxes(2, 100, 50);
    QOR::ColumnLayout({nullptr, b[0].get(), nullptr, b[1].get()}, 0, 0, 400, 300, 10, 10, 2);
    EXPECT_FLOAT_EQ(b[0]->GetX(), 95);
    EXPECT_FLOAT_EQ(b[1]->GetX(), 205);
    QOR::ColumnLayout({nullptr}, 0, 0, 400, 300, 10, 10, 2); // nothing to place
}

TEST(ColumnLayout, ZeroSizesNeverDivideAndTheCountStaysInRange) {
    struct Case {
        float boxW, boxH, width, height;
        float lastY; // one row, or one column
    };
    for (const Case& c : {Case{0, 0, 400, 300, 0}, Case{100, 50, 0, 0, 0}, Case{100, 50, -50, 300, 100}}) {
        std::vector<Ptr<Component>> b = Boxes(3, c.boxW, c.boxH);
        QOR::ColumnLayout({b[0].get(), b[1].get(), b[2].get()}, 0, 0, c.width, c.height, 0, 0, 0);
        for (const Ptr<Component>& box : b)
            EXPECT_TRUE(std::isfinite(box->GetX()) && std::isfinite(box->GetY())) << c.boxW << " " << c.width;
        EXPECT_FLOAT_EQ(b[2]->GetY(), c.lastY) << c.boxW << " " << c.width;
    }
}

// The height's need is not capped: when it lies above what the width
// allows, the count is the middle of the two, as long as that stays within
// 64 columns. A zero or tiny height needs more than any count, and the
// count is clamped to 64.
TEST(ColumnLayout, TheCountIsTheMiddleOfWhatTheHeightNeedsAndTheWidthAllows) {
    struct Case {
        const char* what;
        int n;
        float boxW, boxH, width, height, spacing;
        int requested, columns;
        float firstX;
    };
    for (const Case& c : {
             Case{"needs 70, allows 10", 70, 10, 50, 100, 50, 0, 0, 40, -150},
             Case{"needs 100, allows 20", 100, 10, 10, 200, 10, 0, 0, 60, -200},
             Case{"a negative height needs 1", 4, 100, 50, 400, -150, 10, 3, 3, 40},
             Case{"a zero height needs without end", 70, 10, 50, 100, 0, 0, 0, 64, -270},
             Case{"a tiny height needs more than an int holds", 70, 10, 50, 100, 1e-30f, 0, 0, 64, -270},
             Case{"no width allows 0 columns", 5, 10, 50, 0, 50, 0, 0, 2, -10},
         }) {
        std::vector<Ptr<Component>> b = Boxes(c.n, c.boxW, c.boxH);
        LayOut(b, std::make_index_sequence<kSlots>(), c.width, c.height, c.spacing, c.requested);
        EXPECT_FLOAT_EQ(b[0]->GetX(), c.firstX) << c.what;
        EXPECT_FLOAT_EQ(b[size_t(c.columns - 1)]->GetY(), 0) << c.what << ": the first row is full";
        EXPECT_GT(b[size_t(c.columns)]->GetY(), 0) << c.what << ": and holds no more";
    }
}

} // namespace
