// Layout lengths, layout records and the row and column boxes.
#include "ComponentFixture.h"
#include "QORLayoutBox.h"
#include "QORLayoutBoxSetter.h"
#include "QORSettingsNode.h"

using Brask::Ptr;
using QOR::Component;
using QOR::ComponentLayout;
using QOR::LayoutSize;

namespace {

// Parses a snippet into a config. Callers keep the returned Ptr in a variable while they pass its
// raw pointer on.
Ptr<Brask::Config> Yaml(const char* text) { return Brask::Config::LoadFromYamlString(Brask::String(text)); }

// What a test wants of one child. The defaults keep the tables short: {50} is a fixed, visible
// child, {0, true} an expanding one and {50, false, true} a hidden one.
struct Child {
    float width;
    bool expanding = false;
    bool hidden = false;
};

class LayoutBoxes : public ComponentTest::Fixture {
protected:
    // A row of `width` x `height` with the children in order.
    Ptr<QOR::LayoutHBox> Row(float width, float height, const std::vector<Child>& children) {
        // The row is returned without being laid out, so a test can still set margins, offsets,
        // stretch factors and paddings. Nothing is placed until it calls DoLayout.
        Ptr<QOR::LayoutHBox> row(new QOR::LayoutHBox());
        row->SetSize(width, height);
        for (const Child& wanted : children) {
            Ptr<Component> c = row->Add(Ptr<Component>(new Component()));
            c->SetSize(wanted.width, 20);
            if (wanted.expanding)
                c->GetLayout()->hSizePolicy = ComponentLayout::Expanding;
            if (wanted.hidden)
                c->SetVisible(false);
        }
        return row;
    }
    // Reads the positions DoLayout has set on the children, in list order and with hidden ones
    // included, so the results line up with the children given to Row. No frame is needed in
    // between.
    static std::vector<float> Xs(const Component& box) {
        std::vector<float> xs;
        for (const auto& c : box.GetChildren())
            xs.push_back(c->GetX());
        return xs;
    }
    static std::vector<float> Widths(const Component& box) {
        std::vector<float> ws;
        for (const auto& c : box.GetChildren())
            ws.push_back(c->GetWidth());
        return ws;
    }
};

} // namespace

// A trailing percent sign makes a length relative, and it is then stored as a fraction: "50%"
// becomes 0.5 and resolves to 100 against 200. Text without a number counts as 0, and only the
// sign decides whether that 0 is relative.
TEST(LayoutSize, ParsesResolvesAndWritesBack) {
    struct Case {
        const char* text;
        float value;
        bool relative;
        float against200, against0;
    };
    // Against a size of 0 a relative length gives back its bare fraction, 0.5 for "50%", and not
    // 0. Code that resolves a length before its box has a size gets that small number.
    const Case cases[] = {
        {"50%", 0.5f, true, 100, 0.5f},
        {"12.5", 12.5f, false, 12.5f, 12.5f},
        {"%", 0, true, 0, 0},
        {"", 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        const LayoutSize size{Brask::String(c.text)};
        EXPECT_FLOAT_EQ(c.value, size.value) << c.text;
        EXPECT_EQ(c.relative, size.relative) << c.text;
        EXPECT_FLOAT_EQ(c.against200, size.GetValue(200)) << c.text;
        EXPECT_FLOAT_EQ(c.against0, size.GetValue(0)) << c.text;
        // The text form has six decimals, so the exact comparison works because these values
        // survive that rounding. A length such as one third would not come back bit for bit.
        EXPECT_EQ(size, LayoutSize(size.GetAsStr())) << c.text << " round trip through " << size.GetAsStr().c_str();
    }
    EXPECT_STREQ("50.000000%", LayoutSize(0.5f, true).GetAsStr().c_str());
    EXPECT_STREQ("0.500000", LayoutSize(0.5f, false).GetAsStr().c_str());
}

TEST(ComponentLayout, ReadsAlignmentsAndPoliciesExactly) {
    struct Case {
        const char* yaml;
        int h, v, policy;
    };
    // The numbers are the expected horizontal alignment, vertical alignment and size policy. An
    // unknown word gives 2 for either alignment and 0 for the policy. Matching is by exact case,
    // so "Center" is unknown, and by axis, so "center" means nothing vertically and "middle"
    // nothing horizontally. "[expanding]" is a sequence and not a word, so it falls back too.
    const Case cases[] = {
        {"left", 0, 2, 0},  {"center", 1, 2, 0},   {"Center", 2, 2, 0},    {"middle", 2, 1, 0},
        {"top", 2, 0, 0},   {"expanding", 2, 2, 1}, {"[expanding]", 2, 2, 0}, {"fixed", 2, 2, 0},
    };
    for (const Case& c : cases) {
        Ptr<Brask::Config> value = Yaml(c.yaml);
        // The getters below receive the raw pointer, so a failed parse has to end the test here.
        ASSERT_TRUE(value) << c.yaml;
        EXPECT_EQ(c.h, ComponentLayout::GetHAlign(value.get())) << c.yaml;
        EXPECT_EQ(c.v, ComponentLayout::GetVAlign(value.get())) << c.yaml;
        EXPECT_EQ(c.policy, ComponentLayout::GetSizePolicy(value.get())) << c.yaml;
    }
    EXPECT_EQ("center", ComponentLayout::CreateHAlignConfig(ComponentLayout::Center)->AsString());
    EXPECT_EQ("bottom", ComponentLayout::CreateVAlignConfig(ComponentLayout::Bottom)->AsString());
    EXPECT_EQ("expanding", ComponentLayout::CreateSizePolicyConfig(ComponentLayout::Expanding)->AsString());
    // A value that has no word still yields a config, holding an empty string, so the result can
    // be used without a null check.
    EXPECT_EQ("", ComponentLayout::CreateHAlignConfig(ComponentLayout::HAlign(7))->AsString());
}

// Without expanding children the free space is split evenly into the gaps before, between and
// after them. With expanding children there is no free space left: they take it all, in proportion
// to their stretch factors or equally when there are none.
TEST_F(LayoutBoxes, ARowSharesItsSpaceByPolicyOffsetAndStretch) {
    struct Case {
        const char* what;
        std::vector<Child> children;
        float offset;
        std::vector<float> stretch;
        std::vector<float> xs, widths;
    };
    // Three fixed: (300 - 150) / 4 = 37.5 per gap. With offset 10, two offsets come off first:
    // (300 - 150 - 20) / 4 = 32.5, and the children are spaced by that gap alone. With expanding
    // children the offset is itself the gap: (300 - 100 - 20) / 2 = 90 each, at 100 + 10 and 110 +
    // 90 + 10. With one hidden: (300 - 100) / 4 = 50, still four gaps for two visible children.
    const Case cases[] = {
        {"three fixed", {{50}, {50}, {50}}, 0, {}, {37.5f, 125, 212.5f}, {50, 50, 50}},
        {"three fixed, offset 10", {{50}, {50}, {50}}, 10, {}, {32.5f, 115, 197.5f}, {50, 50, 50}},
        {"one fixed, two expanding", {{100}, {0, true}, {0, true}}, 10, {}, {0, 110, 210}, {100, 90, 90}},
        {"stretched 1 : 3", {{0, true}, {0, true}}, 0, {1, 3}, {0, 75}, {75, 225}},
        // The hidden child counts in the gaps but takes no place.
        {"a hidden child", {{50}, {50, false, true}, {50}}, 0, {}, {50, 0, 150}, {50, 50, 50}},
    };
    for (const Case& c : cases) {
        Ptr<QOR::LayoutHBox> row = Row(300, 100, c.children);
        row->minimalOffset = c.offset;
        row->stretchFactors = c.stretch;
        row->DoLayout();
        // Compared exactly, which works because every expected number is a whole or a half. A new
        // case with thirds would need a tolerance.
        EXPECT_EQ(c.xs, Xs(*row)) << c.what;
        EXPECT_EQ(c.widths, Widths(*row)) << c.what;
    }
}

TEST_F(LayoutBoxes, CrossAlignmentMarginsPaddingsAndCentredPivots) {
    Ptr<QOR::LayoutHBox> row = Row(300, 100, {{40}, {40}, {40}});
    // The margins leave 100 - 10 - 20 = 70 across the row, and the children are aligned within
    // that.
    row->marginTop = LayoutSize(10, false);
    row->marginBottom = LayoutSize(20, false);
    const auto& kids = row->GetChildren();
    for (const auto& c : kids)
        c->SetSize(40, 30);
    kids[0]->GetLayout()->vAlign = ComponentLayout::Middle;
    kids[1]->GetLayout()->vAlign = ComponentLayout::Top;
    kids[1]->GetLayout()->paddingTop = LayoutSize(0.1f, true); // of the 70 across
    kids[2]->GetLayout()->vAlign = ComponentLayout::Bottom;
    kids[2]->SetPivot(0.5f, 0.5f);
    row->DoLayout();
    EXPECT_FLOAT_EQ(30, kids[0]->GetY()) << "10 + (100 - 30 - 20 - 10) / 2";
    // 10 for the margin and 0.1 * 70 = 7 for the padding.
    EXPECT_FLOAT_EQ(17, kids[1]->GetY());
    EXPECT_FLOAT_EQ(100 - 30 - 20 + 15, kids[2]->GetY()) << "a centred pivot sits half a size further";
    // Along the row there are no margins: (300 - 3 * 40) / 4 = 45 per gap. The last 20 is half the
    // width, again because of the centred pivot.
    EXPECT_FLOAT_EQ(45 + 40 + 45 + 40 + 45 + 20, kids[2]->GetX());

    // A column is the same algorithm on the other axis; expanding across
    // fills the width less the margins and paddings.
    Ptr<QOR::LayoutVBox> column(new QOR::LayoutVBox());
    column->SetSize(200, 300);
    // 5% of the width of 200 is 10 on each side, so the child starts at 10 + 5 = 15 and its own
    // width of 10 is replaced by 175.
    column->marginLeft = column->marginRight = LayoutSize(0.05f, true);
    Ptr<Component> wide = column->Add(Ptr<Component>(new Component()));
    wide->SetSize(10, 100);
    wide->GetLayout()->hSizePolicy = ComponentLayout::Expanding;
    wide->GetLayout()->paddingLeft = LayoutSize(5, false);
    column->DoLayout();
    EXPECT_FLOAT_EQ(200 - 20 - 5, wide->GetWidth());
    EXPECT_FLOAT_EQ(15, wide->GetX());
    // Along the column the child is fixed, so the free 200 is halved into the gaps above and below
    // it.
    EXPECT_FLOAT_EQ(100, wide->GetY());

    // An expanding child with relative paddings along a row with margins:
    // it is sized less its paddings as fractions of the whole 300, and
    // placed by its start padding as a fraction of the 240 between the
    // margins.
    Ptr<QOR::LayoutHBox> padded = Row(300, 100, {{0, true}});
    padded->marginLeft = padded->marginRight = LayoutSize(30, false);
    Ptr<Component> filler = padded->GetChildren()[0];
    filler->GetLayout()->paddingLeft = filler->GetLayout()->paddingRight = LayoutSize(0.1f, true);
    padded->DoLayout();
    EXPECT_FLOAT_EQ(300 - 30 - 30 - 2 * 30, filler->GetWidth());
    EXPECT_FLOAT_EQ(30 + 24, filler->GetX());

    // Two of them share the 240 equally: what the first takes from the rest
    // is its share, its paddings counted as they were when it was sized.
    Ptr<QOR::LayoutHBox> pair = Row(300, 100, {{0, true}, {0, true}});
    pair->marginLeft = pair->marginRight = LayoutSize(30, false);
    for (const Ptr<Component>& child : pair->GetChildren())
        child->GetLayout()->paddingLeft = child->GetLayout()->paddingRight = LayoutSize(0.1f, true);
    pair->DoLayout();
    // Each share is 240 / 2 = 120, less two paddings of 0.1 * 300 = 30. If the first child took
    // off its width plus paddings measured against 240, that is 60 + 48 = 108, the second would
    // get 132 - 60 = 72 and the two would differ.
    EXPECT_FLOAT_EQ(120 - 2 * 30, pair->GetChildren()[0]->GetWidth());
    EXPECT_FLOAT_EQ(120 - 2 * 30, pair->GetChildren()[1]->GetWidth());
}

TEST_F(LayoutBoxes, TheBoxSetterReadsMarginsOffsetAndStretchFactors) {
    Ptr<QOR::LayoutHBox> row(new QOR::LayoutHBox());
    row->SetSize(200, 80);
    Ptr<QOR::LayoutBoxSetter> setter(new QOR::LayoutBoxSetter());
    // This makes a second Ptr from the raw pointer while row still holds the object, which relies
    // on the reference count living in the component itself.
    setter->SetComponent(Ptr<Component>(row.get()));
    // Applies one snippet to the same row through the same setter. Keys that are absent leave
    // their values alone, so the calls build on each other and their order matters.
    auto apply = [&](const char* yaml) {
        QOR::SettingsNode node;
        Ptr<Brask::Config> config = Yaml(yaml);
        node.parameters = QOR::SettingsNode::CreateParameters(config.get());
        setter->Set(node);
    };
    // One "margin" sets all four sides, and each relative side resolves against its own axis: 5%
    // of 200 is 10 left and right, 5% of 80 is 4 at the top and bottom.
    apply("{margin: 5%, minimal_offset: 3, stretch_factors: [1, 2]}");
    EXPECT_FLOAT_EQ(10, row->marginLeft.GetValue(row->GetWidth()));
    EXPECT_FLOAT_EQ(10, row->marginRight.GetValue(row->GetWidth()));
    EXPECT_FLOAT_EQ(4, row->marginTop.GetValue(row->GetHeight()));
    EXPECT_FLOAT_EQ(4, row->marginBottom.GetValue(row->GetHeight()));
    EXPECT_FLOAT_EQ(3, row->minimalOffset);
    EXPECT_EQ((std::vector<float>{1, 2}), row->stretchFactors);

    apply("{margin_left: 7, margin: 1}"); // a single side wins over "margin" whatever the key order
    EXPECT_EQ(LayoutSize(7, false), row->marginLeft);
    EXPECT_EQ(LayoutSize(1, false), row->marginTop);
    apply("{margin: [9, 9], stretch_factors: 2}");
    // The 1 is left over from the previous call.
    EXPECT_EQ(LayoutSize(1, false), row->marginTop) << "a short margin sequence is not applied";
    EXPECT_TRUE(row->stretchFactors.empty()) << "a scalar empties the factors";

    // The same definitions also work in the other direction and write out the row's current
    // values. The offset is still the 3 from the first call, and the shorthand "margin" is not
    // written, only the single sides.
    Ptr<Brask::ConfigMapping> back = Brask::ConfigParamsLoader(setter->GetDefinitions(), false).CreateConfig();
    EXPECT_EQ("7.000000", back->GetValueAsString("margin_left", ""));
    EXPECT_FLOAT_EQ(3, back->GetValueAsFloat("minimal_offset", 0));
    EXPECT_FALSE(back->HasKey("margin"));
}
