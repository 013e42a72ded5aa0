// The parameters every component has, the area's background parameters
// and the two registries of layout class names.
#include "ComponentFixture.h"
#include "QORAreaSetter.h"
#include "QORComponentFactory.h"
#include "QORComponentsLoader.h"
#include "QORLayoutBox.h"
#include "QORLayoutBoxSetter.h"
#include "QORSettingsNode.h"
#include "QORWebViewArea.h"
#include "QORWebViewSetter.h"

#include <cstdlib>

using Brask::Ptr;
using QOR::Component;

namespace {

// Parses a literal into a config tree. It serves both sides of the tests: the parameters handed to
// a setter and the expected read-backs.
Ptr<Brask::Config> Yaml(const char* text) { return Brask::Config::LoadFromYamlString(Brask::String(text)); }

// Gives each test a parent of 200 x 100 at the root's origin. The expected numbers below come from
// this size: a 50 x 20 child centred in it lies at (200 - 50) / 2 = 75 and (100 - 20) / 2 = 40.
class Setters : public ComponentTest::TreeFixture {
protected:
    void SetUp() override {
        ComponentTest::TreeFixture::SetUp();
        parent = root->Add(Ptr<Component>(new Component()), 0, 0);
        parent->SetSize(200, 100);
    }
    // Lets go of the parent first, so the fixture holds no part of the tree when the base class
    // takes it down.
    void TearDown() override {
        parent = nullptr;
        ComponentTest::TreeFixture::TearDown();
    }
    // Both passes of `yaml` (own parameters) over `preset` (preset ones).
    static void Apply(QOR::BasicComponentSetter& setter, const char* yaml, const char* preset = "{}") {
        QOR::SettingsNode node;
        // CreateParameters is handed raw pointers, so these two locals keep the trees alive until
        // both passes are over.
        Ptr<Brask::Config> own = Yaml(yaml), base = Yaml(preset);
        node.parameters = QOR::SettingsNode::CreateParameters(own.get());
        node.presetParameters = QOR::SettingsNode::CreateParameters(base.get());
        // Set runs before Resize on the same node, so what a test reads afterwards is the result
        // of the two together.
        setter.Set(node);
        setter.Resize(node);
    }
    // The place (3, 4) and the default size 50 x 20 act as markers: a case that expects them back
    // states that its parameter was not applied.
    Ptr<Component> Child(float w = 50, float h = 20) {
        Ptr<Component> c = parent->Add(Ptr<Component>(new Component()), 3, 4);
        c->SetSize(w, h);
        return c;
    }
    // The setter has no loader yet. A test whose parameters need one, such as `uiScale`, must set
    // it before Apply.
    static Ptr<QOR::BasicComponentSetter> SetterOf(Ptr<Component> c) {
        Ptr<QOR::BasicComponentSetter> setter(new QOR::BasicComponentSetter());
        setter->SetComponent(c);
        return setter;
    }

    Ptr<Component> parent;
};

} // namespace

TEST_F(Setters, PositionForms) {
    struct Case {
        const char* yaml;
        float x, y;
    };
    // A position needs both coordinates: `{x: 9}` and `[7]` leave the child at (3, 4). The 40 in
    // `[center, 40]` is a plain number that happens to equal the centred y.
    const Case cases[] = {
        {"{position: center}", 75, 40},          {"{position: [center, 40]}", 75, 40},
        {"{position: {x: 9}}", 3, 4},            {"{position: {x: 9, y: center}}", 9, 40},
        {"{position: [7]}", 3, 4},               {"{position: [7, 8]}", 7, 8},
    };
    for (const Case& c : cases) {
        Ptr<Component> child = Child();
        Apply(*SetterOf(child), c.yaml);
        EXPECT_FLOAT_EQ(c.x, child->GetX()) << c.yaml;
        EXPECT_FLOAT_EQ(c.y, child->GetY()) << c.yaml;
    }
}

TEST_F(Setters, SizeAndScaleForms) {
    struct Case {
        const char* yaml;
        float w, h, sx, sy;
    };
    // An incomplete list and a lone number differ for `size`: `[1]` leaves 50 x 20, while `7`
    // gives 0 x 0. For `scale` a lone number counts for both axes. An expanding horizontal policy
    // drops the given width of 100 to 0 and keeps the height of 50.
    const Case cases[] = {
        {"{size: [parent, 30]}", 200, 30, 1, 1},
        {"{scale: [2, 3], size: [this, this]}", 100, 60, 2, 3}, // the scale is applied after the size
        {"{size: 7}", 0, 0, 1, 1},
        {"{size: {w: parent, h: 5}}", 200, 5, 1, 1},
        {"{size: [1]}", 50, 20, 1, 1},
        {"{scale: uiScale}", 50, 20, 1.5f, 1.5f},
        {"{scale: 2}", 50, 20, 2, 2},
        {"{scale: [1, 2]}", 50, 20, 1, 2},
        {"{scale: [4]}", 50, 20, 1, 1},
        {"{hsize_policy: expanding, size: [100, 50]}", 0, 50, 1, 1},
    };
    // Declared outside the loop so that it outlives the setters that are given its address. Its
    // scale of 1.5 is what the `uiScale` case expects on both axes.
    QOR::ComponentsLoader loader;
    loader.SetUIScale(1.5f);
    for (const Case& c : cases) {
        Ptr<Component> child = Child();
        // `this` measures the child with its scale, so that case needs one beforehand: 50 * 2 =
        // 100 and 20 * 3 = 60. The other children start at scale 1.
        if (std::string(c.yaml).find("this") != std::string::npos)
            child->SetScaleXY(2, 3);
        Ptr<QOR::BasicComponentSetter> setter = SetterOf(child);
        setter->SetLoader(&loader);
        Apply(*setter, c.yaml);
        EXPECT_FLOAT_EQ(c.w, child->GetWidth()) << c.yaml;
        EXPECT_FLOAT_EQ(c.h, child->GetHeight()) << c.yaml;
        EXPECT_FLOAT_EQ(c.sx, child->GetScaleX()) << c.yaml;
        EXPECT_FLOAT_EQ(c.sy, child->GetScaleY()) << c.yaml;
    }
}

TEST_F(Setters, ColourForms) {
    struct Case {
        const char* yaml;
        CIwColour colour;
    };
    // Three numbers give an opaque colour. 256 is not clamped to 255 but comes out as 0, and a
    // mapping gives opaque white whatever it holds.
    const Case cases[] = {
        {"{color: [10, 20, 30]}", {10, 20, 30, 255}},
        {"{color: [256, 0, 0, 0]}", {0, 0, 0, 0}},
        {"{color: '#FF8000'}", {255, 128, 0, 255}},
        {"{color: {r: 1}}", {255, 255, 255, 255}},
        {"{color: [1, 2]}", {9, 9, 9, 9}}, // too short: not applied
    };
    for (const Case& c : cases) {
        Ptr<Component> child = Child();
        // A colour that no applied case expects, so a parameter that was skipped can be told from
        // one that was applied.
        child->SetColor(CIwColour(9, 9, 9, 9));
        Apply(*SetterOf(child), c.yaml);
        EXPECT_EQ(c.colour, child->GetColor()) << c.yaml;
    }
}

TEST_F(Setters, FlagsLayoutRecordRotationAndPresetOrder) {
    Ptr<Component> child = Child();
    // A pivot away from zero, so that the reset made by `is_by_center: false` can be seen below.
    child->SetPivot(0.3f, 0.3f);
    Ptr<QOR::BasicComponentSetter> setter = SetterOf(child);
    // The own `lhalign: middle` displaces the preset's `center` although it is no horizontal name,
    // so the alignment ends at Right. `extended_all` fills the sides with 4, and `extended_bottom`
    // then has the last word on index 3.
    Apply(*setter,
          "{visible: true, always_in_layout: true, extended_all: 4, extended_bottom: 9, lhalign: middle,"
          " lvalign: middle, lpadding_left: 10%, is_by_center: false, rotation: 0.5, set_size_by_ratio: 2}",
          "{visible: false, lhalign: center, rotation: 0.2}");
    EXPECT_TRUE(child->IsVisible()) << "the node's own value wins over its preset's";
    EXPECT_TRUE(child->HasFlag(Component::FLAG_ALWAYS_IN_LAYOUT));
    EXPECT_FLOAT_EQ(4, child->touchExtension[0]);
    EXPECT_FLOAT_EQ(9, child->touchExtension[3]);
    ASSERT_NE(nullptr, child->FindLayout());
    EXPECT_EQ(QOR::ComponentLayout::Right, child->FindLayout()->hAlign) << "only left and center are known";
    EXPECT_EQ(QOR::ComponentLayout::Middle, child->FindLayout()->vAlign);
    EXPECT_NEAR(0.1f, child->FindLayout()->paddingLeft.value, 1e-6);
    EXPECT_TRUE(child->FindLayout()->paddingLeft.relative);
    EXPECT_FLOAT_EQ(0, child->GetPivot().x);
    EXPECT_FLOAT_EQ(0, child->GetPivot().y);
    EXPECT_FLOAT_EQ(2, child->FindLayout()->ratio);
    // The height is the tighter limit: 20 * 2 = 40 fits into the width of 50, while a width of 50
    // would need a height of 25.
    EXPECT_FLOAT_EQ(40, child->GetWidth()) << "fitted at 2 : 1 inside 50 x 20";

    // The angle is a target like any other: shown from the next frame.
    EXPECT_FLOAT_EQ(0.5f, child->GetAngle());
    Frame(root);
    EXPECT_FLOAT_EQ(0.5f, child->animValues.Get(Component::ANGLE));

    // Reads the parameters back through the setter's own definitions. They tell the state in
    // force, not the text that was given: `middle` comes back as `right`.
    Ptr<Brask::ConfigMapping> back = Brask::ConfigParamsLoader(setter->GetDefinitions(), false).CreateConfig();
    EXPECT_EQ("right", back->GetValueAsString("lhalign", ""));
    EXPECT_FALSE(back->GetValueAsBool("is_by_center", true));
    EXPECT_FLOAT_EQ(0.5f, back->GetValueAsFloat("rotation", 0));
    EXPECT_FALSE(back->HasKey("lpadding_left")) << "no read-back";

    // The setter here is a temporary that lives to the end of the statement, long enough for
    // CreateConfig to read through it.
    Ptr<Brask::ConfigMapping> bare =
        Brask::ConfigParamsLoader(SetterOf(Child())->GetDefinitions(), false).CreateConfig();
    EXPECT_FALSE(bare->HasKey("hsize_policy")) << "no layout record, no key";
    EXPECT_TRUE(bare->HasKey("size"));
}

TEST_F(Setters, AreaBackgroundsAndTheirReadBacks) {
    struct Case {
        const char* yaml;
        QOR::Area::BgType type;
        const char* key;
        const char* readBack; // YAML of the expected read-back; null: no key
    };
    // The short list form of a patch reads back as a mapping, and a `u0` that was not given stays
    // out of it. When a node has both an image and a colour, the colour decides the type and the
    // image key is gone.
    const Case cases[] = {
        {"{image: ui/panel.png}", QOR::Area::BgImage, "image", "{image: ui/panel.png}"},
        {"{9patch: [ui/frame.png, 0.25, 0.75]}", QOR::Area::Bg9Patch, "9patch",
         "{image: ui/frame.png, u0: 0.250000, u1: 0.750000}"},
        {"{3patch: {image: ui/bar.png, u1: 0.5}}", QOR::Area::Bg3Patch, "3patch", "{image: ui/bar.png, u1: 0.500000}"},
        {"{bg_color: [0, 0, 0, 128]}", QOR::Area::BgColor, "bg_color", "[0, 0, 0, 128]"},
        {"{bg_color: [255, 255, 255]}", QOR::Area::BgColor, "bg_color", "{}"},
        {"{image: ui/panel.png, bg_color: [1, 2, 3]}", QOR::Area::BgColor, "image", nullptr},
    };
    for (const Case& c : cases) {
        Ptr<QOR::Area> area(new QOR::Area());
        // Makes a second Ptr from the raw pointer, which relies on the reference count living in
        // the object itself.
        parent->Add(Ptr<Component>(area.get()));
        Ptr<QOR::AreaSetter> setter(new QOR::AreaSetter());
        setter->SetComponent(Ptr<Component>(area.get()));
        Apply(*setter, c.yaml);
        EXPECT_EQ(c.type, area->GetBgType()) << c.yaml;
        Ptr<Brask::ConfigMapping> back = Brask::ConfigParamsLoader(setter->GetDefinitions(), false).CreateConfig();
        if (!c.readBack) {
            EXPECT_FALSE(back->HasKey(c.key)) << c.yaml;
            continue;
        }
        ASSERT_TRUE(back->HasKey(c.key)) << c.yaml;
        // Compared as layout texts, where every scalar reads as a string
        // (floats are written with six decimals).
        Brask::String yaml, got, want;
        back->GetValue(c.key)->SaveAsYamlString(yaml);
        // Parsing the saved text again turns numbers into strings, as in the parsed expectation,
        // so the two JSON texts can be compared character by character.
        Brask::Config::LoadFromYamlString(yaml)->SaveAsJsonString(got, false);
        Yaml(c.readBack)->SaveAsJsonString(want, false);
        EXPECT_STREQ(want.c_str(), got.c_str()) << c.yaml;
    }
    Ptr<QOR::Area> area(new QOR::Area());
    area->SetSize(10, 10);
    Ptr<QOR::AreaSetter> setter(new QOR::AreaSetter());
    setter->SetComponent(Ptr<Component>(area.get()));
    Apply(*setter, "{set_size_by_image_ratio: false}");
    EXPECT_EQ(nullptr, area->FindLayout()) << "false changes nothing";
}

TEST(ComponentRegistries, NamesAreExactLongestFirstAndTheFirstRegistrationWins) {
    QOR::ComponentFactory components;
    Ptr<Component> area = components.CreateComponent("QORArea");
    ASSERT_TRUE(area);
    EXPECT_EQ(QOR::Area::CLASS_NAME, area->GetQORClassName());
    EXPECT_EQ(QOR::Area::BgNone, static_cast<QOR::Area*>(area.get())->GetBgType());
    // A different case or a trailing space is enough to find no class, and the answer is then an
    // empty Ptr.
    for (const char* wrong : {"qorarea", "QORAREA", "", "QORArea "})
        EXPECT_FALSE(components.CreateComponent(wrong)) << wrong;

    const std::vector<Brask::String> names = components.GetAvailableClassNames();
    // A missing name gives the list's size as its index. The last check below therefore proves
    // that `QORArea` is present, and the chain of comparisons proves it for the two names before
    // it.
    auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("QORLayoutHBox"), at("QORComponent"));
    EXPECT_LT(at("QORComponent"), at("QORArea"));
    EXPECT_LT(at("QORArea"), long(names.size()));

    // The name is taken already, so this registration must change nothing: the factory still makes
    // an Area and not a LayoutVBox.
    components.RegisterComponent("QORArea", &QOR::CreateComponent<QOR::LayoutVBox>);
    EXPECT_EQ(QOR::Area::CLASS_NAME, components.CreateComponent("QORArea")->GetQORClassName());

    QOR::ComponentUpdaterFactory setters;
    // Each object must be answered with its own entry and not with that of a more general class
    // such as `QORComponent`.
    EXPECT_EQ("QORLayoutVBox", setters.GetIDFromComponent(QOR::LayoutVBox()));
    EXPECT_EQ("QORLayoutHBox", setters.GetIDFromComponent(QOR::LayoutHBox()));
    EXPECT_EQ("QORArea", setters.GetIDFromComponent(QOR::Area()));
    EXPECT_EQ("QORComponent", setters.GetIDFromComponent(Component()));
    EXPECT_TRUE(setters.CreateSetter(QOR::LayoutVBox())->Is(QOR::LayoutBoxSetter::CLASS_NAME));
    EXPECT_FALSE(setters.CreateSetter("QORUnknown"));
}

// A web-view area answers with the area's class name, so it passes the
// area's identity too; its own entry names it whichever module registered
// first. Each order runs in a fresh process: the table is process-wide.
TEST(ComponentRegistries, AWebViewAreaIsNamedByItsOwnEntryInEitherOrderOfRegistration) {
    // This style runs the test binary anew for each death test. A plain fork would hand the child
    // the registrations already made in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Does not return: the exit code carries the result out of the child process, 0 when both
    // names are right. With `coreFirst` the core classes are registered twice, which must do no
    // harm to the names.
    auto named = [](bool coreFirst) {
        if (coreFirst)
            QOR::RegisterComponentClasses();
        QOR::RegisterWebViewClasses();
        QOR::RegisterComponentClasses();
        QOR::ComponentUpdaterFactory setters;
        const bool right = setters.GetIDFromComponent(QOR::WebViewArea()) == "QORWebViewArea" &&
                           setters.GetIDFromComponent(QOR::Area()) == "QORArea";
        std::exit(right ? 0 : 1);
    };
    EXPECT_EXIT(named(true), ::testing::ExitedWithCode(0), "") << "the core classes first";
    EXPECT_EXIT(named(false), ::testing::ExitedWithCode(0), "") << "the web views first";
}
