// The column grid: the column count it picks, rows centred in the
// rectangle (the last one by itself) and components centred in their rows.
#include "ComponentFixture.h"
#include "QORLayoutUtils.h"

#include <cmath>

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

} // namespace
