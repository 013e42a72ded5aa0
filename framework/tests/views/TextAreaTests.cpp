// Text areas lay their label out inside the padding by their fit type, and
// their layout setter turns layout parameters into that state and back.
#include "ViewsFixture.h"

#include "QORComponentFactory.h"
#include "QORSettingsNode.h"
#include "QORStringManager.h"
#include "QORUITextArea.h"
#include "QORUITextAreaSetter.h"

using Brask::Ptr;
using QOR::LayoutSize;
using QOR::UITextArea;

namespace {

// These tests size and fill text areas, then read the label inside them to see where the text
// ended up. The fixture's font is 10 units wide per character at size 10, so expected widths are
// plain arithmetic. The first group calls the area directly. The group built on TextAreaSetters
// feeds YAML parameters through a layout setter and asks the same setter to give them back. There,
// the area, setter, string table and settings node are shared state: the first two can be renewed
// within a test, and the setter must be given its component and string table before parameters are
// applied.
class TextAreas : public ViewsTest::Fixture {
protected:
    // Passes no font name, so the area falls back to the manager's default font, which the fixture
    // set to "fixed". The size is set after construction, so the text is already there when the
    // box gets its dimensions.
    static Ptr<UITextArea> Make(const char* text, UITextArea::TextfitType fit, float width, float height = 40) {
        Ptr<UITextArea> area(new UITextArea(text, fit, nullptr));
        area->SetSize(width, height);
        return area;
    }
};

TEST_F(TextAreas, ABareAreaHasACentredBlackLineOfTheDefaultFontFillingTheBox) {
    Ptr<UITextArea> area(new UITextArea());
    area->SetSize(120, 30);
    QOR::BMLabel* label = area->GetTextLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetParent(), area.get());
    EXPECT_EQ(area->GetText(), "");
    EXPECT_EQ(area->GetTextfitType(), UITextArea::FIT_NONE);
    EXPECT_EQ(area->GetFontName(), "fixed");
    EXPECT_EQ(area->GetTextMode(), Brask::TEXT_MODE_RICH);
    // Copied out once so that the four channels can be compared together as ints, which also print
    // as numbers when the check fails.
    const CIwColour black = label->GetTextColor();
    EXPECT_EQ((std::array<int, 4>{black.r, black.g, black.b, black.a}), (std::array<int, 4>{0, 0, 0, 255}));
    EXPECT_EQ(label->GetHAlign(), Brask::TextStyle::H_CENTER);
    EXPECT_EQ(label->GetVAlign(), Brask::TextStyle::V_MIDDLE);
    EXPECT_EQ(label->GetMultiline(), Brask::TextStyle::SINGLE_LINE);
    EXPECT_FLOAT_EQ(label->GetWidth(), 120);
    EXPECT_FLOAT_EQ(label->GetHeight(), 30);
    EXPECT_TRUE(area->isLTR());
}

TEST_F(TextAreas, PaddingPlacesTheLabelAndNeverGivesItANegativeSize) {
    Ptr<UITextArea> relative = Make("Pottery", UITextArea::FIT_NONE, 200);
    // The second argument marks the value as a fraction of the box: 0.1 of 200 is 20, and after
    // the resize 0.1 of 300 is 30. The fraction itself has to be kept, since a padding resolved
    // once would stay at 20.
    relative->SetPaddingLeft(LayoutSize(0.1f, true));
    EXPECT_FLOAT_EQ(relative->GetTextLabel()->GetX(), 20);
    relative->SetSize(300, 40);
    EXPECT_FLOAT_EQ(relative->GetTextLabel()->GetX(), 30) << "a relative side follows the width";

    Ptr<UITextArea> squeezed = Make("Pottery", UITextArea::FIT_NONE, 100);
    // The sides go top, right, bottom, left. Left and right ask for 60 + 60 = 120 of a box 100
    // wide, so the label's width would be -20 and is held at 0, while its x still honours the left
    // side. The height is not squeezed: 40 - 5 - 5 = 30.
    squeezed->SetPadding(5, 60, 5, 60);
    EXPECT_FLOAT_EQ(squeezed->GetTextLabel()->GetWidth(), 0);
    EXPECT_FLOAT_EQ(squeezed->GetTextLabel()->GetX(), 60);
    EXPECT_FLOAT_EQ(squeezed->GetTextLabel()->GetHeight(), 30);
}

TEST_F(TextAreas, FitTypesShrinkTheTextOrWidenTheBox) {
    // "adjust_width": padding 5 + a text 100 wide + 7.
    Ptr<UITextArea> adjust = Make("Aqueducts!", UITextArea::FIT_ADJUST_WIDTH, 300);
    // The ten characters are 100 wide, so the requested width of 300 gives way to the text and its
    // side paddings. The height is left as it was given.
    adjust->SetPadding(0, 7, 0, 5);
    EXPECT_FLOAT_EQ(adjust->GetWidth(), 112);
    EXPECT_FLOAT_EQ(adjust->GetHeight(), 40);
    EXPECT_FLOAT_EQ(adjust->GetTextLabel()->GetX(), 5);
    EXPECT_FLOAT_EQ(adjust->GetTextLabel()->GetWidth(), 100);

    // "shrink_text" starts from the label's height and shrinks to fit.
    Ptr<UITextArea> shrink = Make("Iron", UITextArea::FIT_SHRINK_TEXT, 400);
    EXPECT_EQ(shrink->GetTextLabel()->GetFontSize2Scale(), 40) << "four characters of 40 fit 400 x 40";
    shrink->SetText("Printing Press"); // 14 characters
    // 400 / 14 is 28.57, so size 28 fits (392) and size 29 does not (406). The two checks below
    // hold the result to 28 from both sides without naming it.
    const int fitted = shrink->GetTextLabel()->GetFontSize2Scale();
    EXPECT_LE(shrink->GetTextLabel()->GetTextWidth(), 400);
    EXPECT_GT(14.0f * float(fitted + 1), 400) << "the largest size that fits";
    shrink->SetText("Iron");
    // Iron at size 60 is 240 wide, well inside 400, so the height is the limit here. The size has
    // to be worked out afresh from the box, not from the shrunken value of the longer text.
    shrink->SetSize(400, 60);
    EXPECT_EQ(shrink->GetTextLabel()->GetFontSize2Scale(), 60) << "a higher box lets it grow again";

    // "shrink_if_overflow" keeps the requested size unless the text overflows.
    Ptr<UITextArea> overflow = Make("Iron", UITextArea::FIT_SHRINK_IF_OVERFLOW, 100);
    EXPECT_EQ(overflow->GetTextLabel()->GetFontSize2Scale(), 10);
    // At size 10 the 14 characters need 140 units and the box has 100, so the size must drop to 7
    // (98 units) or lower. The requested 10 has to be stored apart from the drawn size, or the
    // shorter text below could not return to it.
    overflow->SetText("Printing Press");
    EXPECT_LE(overflow->GetTextLabel()->GetTextWidth(), 100);
    EXPECT_LT(overflow->GetTextLabel()->GetFontSize2Scale(), 10);
    overflow->SetText("Iron");
    EXPECT_EQ(overflow->GetTextLabel()->GetFontSize2Scale(), 10) << "back to the requested size";
}

TEST_F(TextAreas, SettingTheSameTextLaysOutAgainAndPlainModeShowsMarkupLiterally) {
    Ptr<UITextArea> area = Make("A&amp;B", UITextArea::FIT_ADJUST_WIDTH, 300);
    EXPECT_FLOAT_EQ(area->GetWidth(), Chars(3)) << "markup: the entity is one character";
    area->SetHtml(false);
    EXPECT_FLOAT_EQ(area->GetWidth(), Chars(7)) << "plain: every character as it stands";
    area->SetHtml(true);
    // Naming the base class bypasses any override in the text area, so the box becomes 500 wide
    // without a new text layout. If SetText returned early for an unchanged string, the width
    // would stay at 500 instead of going back to 30.
    area->Component::SetSize(500, 40);
    area->SetText("A&amp;B");
    EXPECT_FLOAT_EQ(area->GetWidth(), Chars(3)) << "the same text still lays out";
}

TEST_F(TextAreas, TheFontNameIsCopied) {
    std::string name = "fixed";
    Ptr<UITextArea> area(new UITextArea("Bronze", UITextArea::FIT_NONE, name.c_str()));
    // The new value has the same length as the old one, so the string can overwrite its buffer in
    // place. An area that had kept the pointer would now read the new characters. The later width
    // check shows that the font is still found by its name.
    name = "gone!";
    EXPECT_EQ(area->GetFontName(), "fixed");
    area->SetSize(100, 20);
    EXPECT_FLOAT_EQ(area->GetTextLabel()->GetTextWidth(), Chars(6));
}

// ---- The layout setter ----

Ptr<Brask::Config> Yaml(const char* text) { return Brask::Config::LoadFromYamlString(Brask::String(text)); }

// Adds a setter and a string table to the plain fixture. The tests change parameters through Apply
// and look at the outcome both on the area and through ReadBack.
class TextAreaSetters : public TextAreas {
protected:
    // The base SetUp comes first because it registers the font that the area made by Fresh needs.
    // The key menu.pass is the one translated text the tests rely on.
    void SetUp() override {
        TextAreas::SetUp();
        strings = new QOR::StringManager();
        strings->SetText("menu.pass", "Pass");
        Fresh();
    }
    // A new text area and setter.
    void Fresh() {
        area = Make("", UITextArea::FIT_NONE, 200, 50);
        setter = new QOR::UITextAreaSetter();
        setter->SetComponent(Ptr<QOR::Component>(area.get()));
        setter->SetStringManager(strings.get());
    }
    // The setter goes first, since it was handed raw pointers to the area and the string table.
    // The members are released before the base fixture takes down what they were built on.
    void TearDown() override {
        setter = nullptr;
        area = nullptr;
        strings = nullptr;
        TextAreas::TearDown();
    }
    // Both passes of a node's own parameters over its preset's.
    void Apply(const char* own, const char* preset = "{}") {
        // Both parameter lists of the node are replaced on each call, so a value from an earlier
        // Apply can survive only in the area or the setter, not in the node. The parsed configs
        // stay alive in locals until both passes have run.
        Ptr<Brask::Config> mine = Yaml(own), base = Yaml(preset);
        node.parameters = QOR::SettingsNode::CreateParameters(mine.get());
        node.presetParameters = QOR::SettingsNode::CreateParameters(base.get());
        setter->Set(node);
        setter->Resize(node);
    }
    // Gives null in three cases: no definition has that name, the definition has no read-back
    // function, or the function itself returns null. A check for null therefore means that nothing
    // would be written for the name, whatever the cause.
    Ptr<Brask::Config> ReadBack(const char* name) {
        // Kept in a local so that the list walked by the loop outlives the call that produced it.
        const Brask::ConfigParamsDefinitions all = setter->GetDefinitions();
        for (const Brask::ConfigParamDefinition& d : all.GetDefinitions())
            if (d.name == name && d.readBack)
                return d.readBack();
        return nullptr;
    }

    Ptr<QOR::StringManager> strings;
    Ptr<UITextArea> area;
    Ptr<QOR::UITextAreaSetter> setter;
    QOR::SettingsNode node;
};

TEST_F(TextAreaSetters, ATextKeyBeatsAPlainTextWhereverEachComesFrom) {
    struct Case {
        const char* own;
        const char* preset;
    };
    // The last row is the surprising one: a node's own plain text does not override a key
    // inherited from its preset. Elsewhere own parameters lie over the preset's, but here the kind
    // of parameter decides first.
    const Case cases[] = {
        {"{ltext: menu.pass, text: Fold}", "{}"},
        {"{ltext: menu.pass}", "{text: Fold}"},
        {"{text: Fold}", "{ltext: menu.pass}"},
    };
    for (const Case& c : cases) {
        Fresh();
        Apply(c.own, c.preset);
        EXPECT_EQ(area->GetText(), "Pass") << c.own << " over " << c.preset;
        // A resize runs on its own when the layout changes size, so it is repeated here to show
        // that this pass does not bring the plain text back.
        setter->Resize(node);
        EXPECT_EQ(area->GetText(), "Pass") << "after a resize: " << c.own;
        EXPECT_EQ(ReadBack("ltext")->AsString(), "menu.pass");
    }
}

TEST_F(TextAreaSetters, ParametersApplyAndReadBack) {
    Apply("{multiline: true, padding: 10%, font_lines_offset: 0, text_fit: shrink_if_overflow, text: Wheel,"
          " text_valign: top, text_halign: right, text_color: [1, 2, 3], set_width_from_text: 8}");
    EXPECT_EQ(area->GetTextLabel()->GetMultiline(), Brask::TextStyle::WRAP_AT_BREAKS);
    // The node now holds nothing but this one parameter, so the wrapping mode seen below was kept
    // from the first call.
    Apply("{multiline: false}");
    EXPECT_EQ(area->GetTextLabel()->GetMultiline(), Brask::TextStyle::WRAP_AT_BREAKS) << "false keeps an earlier true";
    EXPECT_TRUE(ReadBack("multiline")->AsBool());

    // 10 % of a box widened to 5 characters + 8 plus 10 % on each side.
    EXPECT_FLOAT_EQ(area->GetWidth(), Chars(5) + 8);
    // The box is 200 x 50 from here on, so 10 % resolves to 5 for top and bottom and to 20 for
    // left and right. Padding reads back as four resolved numbers, not as the percentage that was
    // given.
    area->SetSize(200, 50);
    Ptr<Brask::Config> padding = ReadBack("padding");
    ASSERT_TRUE(padding && padding->GetSize() == 4);
    const float expected[4] = {5, 20, 5, 20};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ((*padding)[i].AsFloat(), expected[i]) << "side " << i;

    // Zero was given explicitly and must read back as zero; it is not treated as a missing value.
    EXPECT_EQ(ReadBack("font_lines_offset")->AsInt(), 0);
    EXPECT_EQ(ReadBack("text_fit")->AsString(), "shrink_if_overflow");
    EXPECT_EQ(ReadBack("text_valign")->AsString(), "top");
    EXPECT_EQ(ReadBack("text_halign")->AsString(), "right");
    EXPECT_EQ(ReadBack("text")->AsString(), "Wheel");
    EXPECT_FLOAT_EQ(ReadBack("set_width_from_text")->AsFloat(), 8);
    EXPECT_EQ((*ReadBack("text_color"))[2].AsInt(), 3);
    EXPECT_FALSE(ReadBack("ltext")) << "no key given";
    EXPECT_FALSE(ReadBack("font")) << "no font given";
    EXPECT_FALSE(ReadBack("set_height_from_text"));

    // Unlike multiline, these two overwrite what came before: an unaccepted fit name resets
    // shrink_if_overflow to none, and an unknown alignment replaces top with none, which then has
    // nothing to read back.
    Apply("{text_fit: scroll_if_overflow, text_valign: sideways}");
    EXPECT_EQ(area->GetTextfitType(), UITextArea::FIT_NONE) << "scrolling is not a layout name";
    EXPECT_EQ(area->GetTextLabel()->GetVAlign(), Brask::TextStyle::V_NONE);
    EXPECT_FALSE(ReadBack("text_valign"));
    // The conversion is not symmetric: the setter can name this fit type when code has chosen it,
    // although the same name in a layout yields none.
    area->SetTextfitType(UITextArea::FIT_SCROLL_IF_OVERFLOW);
    EXPECT_EQ(ReadBack("text_fit")->AsString(), "scroll_if_overflow") << "set from code";
}

TEST_F(TextAreaSetters, NamesConvertBothWays) {
    using S = QOR::UITextAreaSetter;
    struct Case {
        const char* name;
        int fit;
    };
    // Matching is case-sensitive, so the capitalised name falls back to 0 just as the empty one
    // does.
    for (const Case& c : {Case{"none", 0}, Case{"shrink_text", 1}, Case{"adjust_width", 2},
                          Case{"shrink_if_overflow", 3}, Case{"Shrink_text", 0}, Case{"", 0}}) {
        Ptr<Brask::Config> value(new Brask::ConfigScalar(c.name));
        EXPECT_EQ(S::GetTextFitType(value.get()), c.fit) << c.name;
    }
    // Values outside the enumerations are forced in by casts. An unknown fit type still gets a
    // name, while an unknown alignment gives null.
    EXPECT_EQ(S::GetConfigFromTextfitType(UITextArea::TextfitType(9))->AsString(), "none");
    EXPECT_FALSE(S::CreateConfigFromValign(Brask::TextStyle::VerticalAlign(5)));
    EXPECT_EQ(S::CreateConfigFromHalign(Brask::TextStyle::H_CENTER)->AsString(), "center");
}

TEST_F(TextAreas, LayoutsMakeTextAreasAndButtonsByName) {
    QOR::ComponentFactory components;
    QOR::ComponentUpdaterFactory setters;
    for (const char* name : {"QORUITextArea", "QORUITextButton"}) {
        Ptr<QOR::Component> made = components.CreateComponent(name);
        // Stops the test here because the component is dereferenced next. The name has to survive
        // the round trip exactly, so a button must not be reported as a plain text area.
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(setters.GetIDFromComponent(*made), name);
        EXPECT_TRUE(setters.CreateSetter(*made)) << name;
    }
}

} // namespace
