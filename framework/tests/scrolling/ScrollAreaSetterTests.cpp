// The layout parameters of "QORUIScrollArea".
#include "ScrollFixture.h"

#include "QORComponentFactory.h"
#include "QORComponentsLoader.h"
#include "QORSettingsNode.h"
#include "QORUIScrollAreaSetter.h"
#include "QORUITextAreaSetter.h"

using Brask::Ptr;
using QOR::UIScrollArea;

namespace {

Ptr<Brask::Config> Yaml(const char* text) { return Brask::Config::LoadFromYamlString(Brask::String(text)); }

// Gives each test a fresh scroll area 300 wide and 500 high with a setter attached to it. A test
// feeds YAML in through Apply, then checks the area's own getters or, through ReadBack, the values
// the setter reports. The expected sizes below are worked out from 300 and 500.
class ScrollAreaSetter : public ScrollTest::Fixture {
protected:
    void SetUp() override {
        ScrollTest::Fixture::SetUp();
        area = new UIScrollArea();
        area->SetSize(300, 500);
        setter = new QOR::UIScrollAreaSetter();
        setter->SetComponent(Ptr<QOR::Component>(area.get()));
    }
    // The setter goes before the area it was given, and both go before the base fixture is torn
    // down.
    void TearDown() override {
        setter = nullptr;
        area = nullptr;
        ScrollTest::Fixture::TearDown();
    }
    // Both passes of one node's own parameters.
    void Apply(const char* yaml) {
        // The node is new on each call and holds just the keys in `yaml`, while the area and the
        // setter live on. A key left out of a later call therefore keeps what an earlier call did.
        QOR::SettingsNode node;
        Ptr<Brask::Config> own = Yaml(yaml);
        node.parameters = QOR::SettingsNode::CreateParameters(own.get());
        setter->Set(node);
        setter->Resize(node);
    }
    // Three outcomes are kept apart: "?" when no definition has this key, an empty string when the
    // key is defined but has nothing to read back, and otherwise the value as JSON text.
    std::string ReadBack(const char* key) {
        const Brask::ConfigParamsDefinitions all = setter->GetDefinitions();
        for (const Brask::ConfigParamDefinition& d : all.GetDefinitions())
            if (d.name == key) {
                Ptr<Brask::Config> value = d.readBack ? d.readBack() : nullptr;
                if (!value)
                    return "";
                Brask::String json;
                value->SaveAsJsonString(json, false);
                return json.c_str();
            }
        return "?";
    }

    Ptr<UIScrollArea> area;
    Ptr<QOR::UIScrollAreaSetter> setter;
};

// The vector's x, y, z and w are left, top, right and bottom. One number sets all four sides. The
// 10% entry comes out as 0 while its absolute neighbours stay 5.
TEST_F(ScrollAreaSetter, ScissorPaddingTakesAbsoluteSizesOnly) {
    struct Case {
        const char* yaml;
        float left, top, right, bottom;
    };
    const Case cases[] = {
        {"{scissor_padding: 10}", 10, 10, 10, 10},
        {"{scissor_padding: [10%, 5, 5, 5]}", 0, 5, 5, 5},
        {"{scissor_padding: {x: 1, y: 2, z: 3, w: 4}}", 1, 2, 3, 4},
    };
    for (const Case& c : cases) {
        Apply(c.yaml);
        const CIwFVec4 inset = area->GetScissorPadding();
        EXPECT_FLOAT_EQ(inset.x, c.left) << c.yaml;
        EXPECT_FLOAT_EQ(inset.y, c.top) << c.yaml;
        EXPECT_FLOAT_EQ(inset.z, c.right) << c.yaml;
        EXPECT_FLOAT_EQ(inset.w, c.bottom) << c.yaml;
    }
    // The area still has the padding of the last case, 1, 2, 3, 4, so the scissor area starts at 1
    // and measures 296 by 494. Reordering the cases would break these numbers.
    EXPECT_FLOAT_EQ(area->GetScissorArea()->GetX(), 1);
    EXPECT_FLOAT_EQ(area->GetScissorArea()->GetWidth(), 300 - 1 - 3);
    EXPECT_FLOAT_EQ(area->GetScissorArea()->GetHeight(), 500 - 2 - 4);
    EXPECT_EQ(QOR::LayoutSize(0.1f, true).GetValue(0), 0.1f) << "elsewhere a percentage of nothing stays a fraction";
}

// Here `this` comes out as the area's own width, 300. That is no wider than the view, so the
// horizontal axis stays off, while 2000 against a height of 500 turns the vertical one on.
TEST_F(ScrollAreaSetter, CanvasSizeDecidesTheAxesAfterTheFlags) {
    Apply("{canvas_size: [this, 2000]}");
    EXPECT_FLOAT_EQ(area->GetCanvas()->GetWidth(), 300);
    EXPECT_FLOAT_EQ(area->GetCanvas()->GetHeight(), 2000);
    EXPECT_TRUE(area->IsVerticalScroll());
    EXPECT_FALSE(area->IsHorizontalScroll());
    EXPECT_EQ(ReadBack("canvas_size"), "[300.0,2000.0]");

    // 900 is more than the view's 500, so the size turns scrolling back on although the same node
    // says false.
    Apply("{vertical_scroll: false, canvas_size: [300, 900]}");
    EXPECT_TRUE(area->IsVerticalScroll()) << "the canvas size is applied last";
    Apply("{vertical_scroll: false}");
    EXPECT_FALSE(area->IsVerticalScroll()) << "until the next canvas size";
    EXPECT_EQ(ReadBack("vertical_scroll"), "");
}

TEST_F(ScrollAreaSetter, ScrollbarAndItsMargins) {
    Apply("{canvas_size: [300, 1000], scrollbar: [thumb.png, track.png, 12]}");
    ASSERT_TRUE(area->HasVerticalScrollbar());
    Apply("{scrollbar: [thumb2.png, track2.png, 6], scrollbar_vertical_margin: [20, 30]}");
    // The track's height is the view's 500 less the margins 20 and 30.
    EXPECT_FLOAT_EQ(area->GetVerticalTrack()->GetWidth(), 6) << "the second bar replaced the first";
    EXPECT_FLOAT_EQ(area->GetVerticalTrack()->GetHeight(), 450);
    int tracks = 0;
    for (const auto& child : area->GetChildren())
        tracks += child.get() == area->GetVerticalTrack();
    EXPECT_EQ(area->GetChildren().size(), 2u) << "the scissor area and one track";
    EXPECT_EQ(tracks, 1);
    EXPECT_EQ(ReadBack("scrollbar"), "[\"thumb2.png\",\"track2.png\",6.0]");
    EXPECT_EQ(ReadBack("scrollbar_vertical_margin"), "[20.0,30.0]");

    // Short sequences are not applied.
    Apply("{scrollbar: [thumb3.png, track3.png], scrollbar_vertical_margin: [5]}");
    // Two of three scroll bar entries and one of two margins leave the earlier bar and margins
    // whole.
    EXPECT_FLOAT_EQ(area->GetVerticalTrack()->GetWidth(), 6);
    EXPECT_FLOAT_EQ(area->GetVerticalBarMarginTop(), 20);
    EXPECT_EQ(ReadBack("scrollbar"), "[\"thumb2.png\",\"track2.png\",6.0]");
}

TEST_F(ScrollAreaSetter, LayoutFilesMakeScrollAreas) {
    QOR::RegisterWidgetClasses();
    QOR::ComponentsLoader loader;
    Ptr<QOR::Component> root(new QOR::Area(QOR::Area::BgNone));
    root->SetSize(400, 300);
    loader.SetRootComponent(root.get());
    loader.Load(*Yaml("[{class_name: QORUIScrollArea, name: list, size: [200, 100], valign_center: true,"
                      " canvas_size: [200, 50]}]"));
    loader.Resize(true);
    QOR::Component* made = loader.GetComponent("list");
    ASSERT_NE(made, nullptr);
    // The class is checked before the static cast below, which checks nothing itself.
    ASSERT_TRUE(made->Is(UIScrollArea::CLASS_NAME));
    auto* scroll = static_cast<UIScrollArea*>(made);
    // A canvas 50 high in a view 100 high leaves 50 free, half of it above.
    EXPECT_FLOAT_EQ(scroll->GetCanvas()->GetY(), 25) << "centred";
}

} // namespace
