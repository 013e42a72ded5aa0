// Text areas lay their label out inside the padding by their fit type;
// layouts make text areas, text buttons and input boxes by name.
#include "WidgetFixture.h"

#include "BraskGestureEvent.h"
#include "QORBasicComponentSetter.h"
#include "QORComponentFactory.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"

using Brask::Ptr;
using QOR::UITextArea;
using QOR::UITextButton;

namespace {

class TextAreas : public WidgetTest::Fixture {
protected:
    // Builds an area 40 high whose padding is 5 above and below and 10 at each side. The label
    // gets the fixture's outline font, so text widths come from real glyphs.
    Ptr<UITextArea> Area(const char* text, UITextArea::TextfitType fit, float width) {
        Ptr<UITextArea> area(new UITextArea(text, fit, nullptr));
        area->SetSize(width, 40);
        area->GetTextLabel()->SetFont(sans);
        area->SetPadding(5, 10, 5, 10);
        return area;
    }
};

TEST_F(TextAreas, LabelLiesInsideThePaddingAndFollowsTheFitType) {
    // The padding leaves the label 60 - 2 * 10 = 40 wide and 40 - 2 * 5 = 30 high, starting at
    // (10, 5).
    Ptr<UITextArea> none = Area("Philosophy", UITextArea::FIT_NONE, 60);
    QOR::BMLabel* label = none->GetTextLabel();
    EXPECT_FLOAT_EQ(label->GetX(), 10);
    EXPECT_FLOAT_EQ(label->GetY(), 5);
    EXPECT_FLOAT_EQ(label->GetWidth(), 40);
    EXPECT_FLOAT_EQ(label->GetHeight(), 30);
    const float natural = label->GetTextWidth();
    // Must hold for the next case to mean anything: a text that already fitted into 40 would pass
    // the shrink check without being shrunk.
    ASSERT_GT(natural, 40) << "the text overflows and keeps its size";

    Ptr<UITextArea> shrink = Area("Philosophy", UITextArea::FIT_SHRINK_IF_OVERFLOW, 60);
    EXPECT_LE(shrink->GetTextLabel()->GetTextWidth(), 40);

    // Here the label takes the width of its text instead of the 40 that the padding leaves.
    Ptr<UITextArea> adjust = Area("Philosophy", UITextArea::FIT_ADJUST_WIDTH, 60);
    EXPECT_FLOAT_EQ(adjust->GetTextLabel()->GetWidth(), adjust->GetTextLabel()->GetTextWidth());

    // 15 - 2 * 10 would be -5; the label's width must stop at 0 and not turn negative.
    Ptr<UITextArea> tiny = Area("", UITextArea::FIT_NONE, 15);
    EXPECT_FLOAT_EQ(tiny->GetTextLabel()->GetWidth(), 0) << "padding wider than the box";
}

} // namespace

namespace {

TEST_F(TextAreas, LayoutsMakeTextAreasAndButtonsByName) {
    QOR::ComponentFactory components;
    QOR::ComponentUpdaterFactory setters;
    Ptr<QOR::Component> button = components.CreateComponent("QORUITextButton");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->Is(UITextButton::CLASS_NAME));
    // The name found for a component must be the one it was created by, since setters are chosen
    // from the component itself.
    EXPECT_EQ(setters.GetIDFromComponent(*button), "QORUITextButton");
    EXPECT_EQ(setters.GetIDFromComponent(*components.CreateComponent("QORUITextArea")), "QORUITextArea");

    Ptr<QOR::BasicComponentSetter> setter = setters.CreateSetter(*button);
    ASSERT_TRUE(setter);
    // The setter is bound to its component before any definition is applied, because applying a
    // definition writes to that component.
    setter->SetComponent(button);
    // One key name can have several definitions, hence a list; this test applies the first one,
    // the input box cases below the last.
    std::vector<const Brask::ConfigParamDefinition*> found =
        setter->GetResizeDefinitions().GetDefinitionsByKeyName("ltext");
    ASSERT_FALSE(found.empty());
    Brask::Ptr<Brask::Config> key(new Brask::ConfigScalar(Brask::String("menu.pass")));
    EXPECT_TRUE(found[0]->apply(key.get()));
    EXPECT_EQ(static_cast<UITextButton*>(button.get())->GetText(), "menu.pass") << "no string table: the key";

    Ptr<QOR::Component> box = components.CreateComponent("QORUIInputBox");
    ASSERT_TRUE(box);
    Ptr<QOR::BasicComponentSetter> boxSetter = setters.CreateSetter(*box);
    ASSERT_TRUE(boxSetter);
    boxSetter->SetComponent(box);
    const Brask::ConfigParamsDefinitions& definitions = boxSetter->GetSetDefinitions();
    struct Case {
        const char* name;
        const char* value;
        int kind;
    };
    // Every value is handed over as a string, even the 12 of max_length, whose definition accepts
    // only the integer type. Applying it and reading it back must give the same text.
    for (const Case& c : {Case{"input_type", "password", Brask::Config::TYPE_STRING},
                          Case{"hint", "Your name", Brask::Config::TYPE_STRING},
                          Case{"max_length", "12", Brask::Config::TYPE_INT}}) {
        std::vector<const Brask::ConfigParamDefinition*> named = definitions.GetDefinitionsByKeyName(c.name);
        ASSERT_FALSE(named.empty()) << c.name;
        EXPECT_EQ(named.back()->types, std::vector<int>{c.kind}) << c.name;
        Brask::Ptr<Brask::Config> value(new Brask::ConfigScalar(Brask::String(c.value)));
        EXPECT_TRUE(named.back()->apply(value.get())) << c.name;
        Brask::Ptr<Brask::Config> back = named.back()->readBack();
        ASSERT_TRUE(back) << c.name;
        EXPECT_EQ(back->AsString(), c.value) << c.name;
    }
    // Reading back could succeed without any effect on the box, so the session properties are
    // checked too: the password type must show up as secure, and the string 12 as the number 12.
    auto* input = static_cast<QOR::UIInputBox*>(box.get());
    EXPECT_TRUE(input->GetSessionProperties().secure);
    EXPECT_EQ(input->GetSessionProperties().maxLength, 12u);
}

} // namespace
