// The game label in layouts: "VURNLabel" through the game's loader only,
// its setter's parameters and read-backs, and the framed input field.
#include "KitWorld.h"

#include "BraskConfig.h"
#include "QORComponentsLoader.h"
#include "VURNComponentsLoader.h"
#include "VURNLabel.h"
#include "VURNLabelInput.h"
#include "VURNLabelSetter.h"

#include <string>

using Brask::Ptr;

namespace {

// Loads short YAML layouts through the game's or the framework's loader and checks the component
// they produce, then checks the setter, the style names, the path rule and the input field
// directly. LoadInto carries the loading tests: it gives the loader a new root and the common
// texts, loads the layout and returns the component named "title". Tests of the setter skip the
// loader and call the apply and readBack functions of its parameter definitions themselves.
class Layouts : public KitTest::World {
protected:
    // Loads the YAML text into a fresh root through the loader.
    QOR::Component* LoadInto(QOR::ComponentsLoader& loader, const char* yaml) {
        // The root is a member so that the loaded tree outlives this call. The next call replaces
        // it, so a component returned earlier must not be used after that.
        root = new QOR::Area(QOR::Area::BgNone);
        root->SetSize(2048, 1536);
        loader.SetRootComponent(root.get());
        // The string table has to be in place before Load, because a layout's ltext is looked up
        // in it.
        loader.SetStringManager(game->GetCommonTexts().get());
        Ptr<Brask::Config> config = Brask::Config::LoadFromYamlString(Brask::String(yaml));
        // An ASSERT returns without a value and cannot be used in a function that returns one, so
        // the failure is recorded here and the null is returned by hand.
        EXPECT_TRUE(config);
        if (!config)
            return nullptr;
        loader.Load(*config);
        loader.Resize(false);
        // The lookup is by this fixed name, so a layout passed in must name the component it wants
        // back "title". Null means that no such component was made.
        return loader.GetComponent("title");
    }
    std::string Common(const char* key) { return game->GetCommonTexts()->GetText(key).c_str(); }
    Ptr<QOR::Area> root;
};

TEST_F(Layouts, VURNLabelIsKnownToTheGameLoaderOnly) {
    const char* yaml = "- class_name: VURNLabel\n  name: title\n  style: basic\n  text: Hello\n";
    VURN::ComponentsLoader gameLoader;
    QOR::Component* made = LoadInto(gameLoader, yaml);
    ASSERT_NE(nullptr, made);
    // The class is settled before the casts below, since static_cast does not check it.
    ASSERT_EQ(VURN::Label::CLASS_NAME, made->GetQORClassName());
    EXPECT_EQ(VURN::Label::STYLE_BASIC, static_cast<VURN::Label*>(made)->GetStyle());
    EXPECT_STREQ("Hello", static_cast<VURN::Label*>(made)->GetText());

    QOR::ComponentsLoader frameworkLoader;
    // The same text gives nothing here, so the class name is known through the game's loader and
    // not through the framework's. This call also replaces the root, which is why the checks on
    // the first label come before it.
    EXPECT_EQ(nullptr, LoadInto(frameworkLoader, yaml));
    QOR::ComponentFactory frameworkFactory;
    EXPECT_EQ(nullptr, frameworkFactory.CreateComponent(VURN::kLabelClassName));
}

TEST_F(Layouts, SavedLayoutsNameGameLabelsVURNLabel) {
    VURN::ComponentUpdaterFactory factory;
    VURN::Label label;
    QOR::Area area(QOR::Area::BgNone);
    EXPECT_EQ(Brask::String("VURNLabel"), factory.GetIDFromComponent(label));
    // For a class that is not its own, the game's factory gives the same name as the framework's.
    // The check after this one rules out that both are merely empty.
    EXPECT_EQ(QOR::ComponentUpdaterFactory().GetIDFromComponent(area), factory.GetIDFromComponent(area));
    EXPECT_FALSE(factory.GetIDFromComponent(area).isEmpty());
}

// "fancy" is no style name, so the label gets STYLE_NICE. That style sets the text between two
// pictures, so GetText returns the markup as well: the left picture at position 0, then the words,
// then the right picture.
TEST_F(Layouts, UnknownStyleGivesTheFramedHeading) {
    VURN::ComponentsLoader loader;
    auto* label = static_cast<VURN::Label*>(
        LoadInto(loader, "- class_name: VURNLabel\n  name: title\n  style: fancy\n  text: Age I\n"));
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(VURN::Label::STYLE_NICE, label->GetStyle());
    EXPECT_FLOAT_EQ(150, label->GetHeight());
    const std::string text = label->GetText();
    EXPECT_EQ(0u, text.find("<img s='common/labelLeft.png'")) << text;
    EXPECT_NE(std::string::npos, text.find(" Age I <img s='common/labelRight.png'")) << text;
}

TEST_F(Layouts, LocalisedTextWinsWhicheverComesFirst) {
    // The two layouts differ only in the order of text and ltext. A setter that let the last one
    // win would pass the first and fail the second.
    for (const char* yaml : {"- class_name: VURNLabel\n  name: title\n  text: plain\n  ltext: continue\n",
                             "- class_name: VURNLabel\n  name: title\n  ltext: continue\n  text: plain\n"}) {
        VURN::ComponentsLoader loader;
        auto* label = static_cast<VURN::Label*>(LoadInto(loader, yaml));
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(Common("continue"), label->GetText()) << yaml;
    }
}

TEST_F(Layouts, SetterReadsBackStyleTextAndSize) {
    Ptr<VURN::Label> label(new VURN::Label("Note", 0, 0, VURN::Label::STYLE_AI_NOTE, 400, 50));
    Ptr<VURN::LabelSetter> setter(new VURN::LabelSetter());
    setter->SetComponent(label);
    // Returns the value of the first definition with that name, or null if the definition has no
    // readBack. A name without any definition is reported as a failure, so a null for "ltext"
    // cannot come from a misspelt name.
    auto readBack = [&](const Brask::ConfigParamsDefinitions& list, const char* name) -> Ptr<Brask::Config> {
        for (const Brask::ConfigParamDefinition* d : list.GetDefinitionsByKeyName(name))
            return d->readBack ? d->readBack() : nullptr;
        ADD_FAILURE() << "no definition " << name;
        return nullptr;
    };
    const Brask::ConfigParamsDefinitions& set = setter->GetSetDefinitions();
    EXPECT_EQ(Brask::String(""), readBack(set, "style")->AsString()) << "style 13 has no layout name";
    EXPECT_EQ(nullptr, readBack(set, "ltext"));
    EXPECT_EQ(Brask::String("Note"), readBack(set, "text")->AsString());
    label->SetStyle(VURN::Label::STYLE_CARD_TEXT);
    EXPECT_EQ(Brask::String("card_text"), readBack(set, "style")->AsString());
    label->SetFontSize2Scale(33);
    EXPECT_EQ(33, readBack(setter->GetResizeDefinitions(), "sent_font_size_to_scale")->AsInt());

    // Names and styles both ways, through the style converter and the two
    // lookups; styles 11 to 15 give the empty default name, unknown and
    // case-changed names style 0.
    const char* const names[] = {"nice",         "note",       "basic",      "basic_smaller", "card_text", "card_title",
                                 "dialog_title", "light_text", "small_note", "avatar_name",   "white"};
    const Brask::EnumStringConverter<VURN::Label::Style>& converter = VURN::LabelSetter::GetStyleConverter();
    // The position in the list is the value of the style, so the names must stay in the order of
    // the enum. Value 4 gives "card_text" and back, while 13 is past the 11 names and gives an
    // empty one.
    for (int i = 0; i < 16; ++i) {
        const auto style = VURN::Label::Style(i);
        const Brask::String name = i < 11 ? names[i] : "";
        EXPECT_EQ(name, converter.ToString(style)) << i;
        // LastLookupFailed speaks of the latest lookup on the converter, so it has to be read
        // before the next one.
        EXPECT_EQ(i >= 11, converter.LastLookupFailed()) << i;
        EXPECT_EQ(name, VURN::LabelSetter::GetStyleStr(style)) << i;
        if (i < 11) {
            EXPECT_EQ(style, converter.FromString(name)) << i;
            EXPECT_EQ(style, VURN::LabelSetter::GetStyle(name)) << i;
        }
    }
    // The fallback is STYLE_NICE, which is also what "nice" gives. Only LastLookupFailed tells an
    // unknown name from that real one.
    EXPECT_EQ(VURN::Label::STYLE_NICE, converter.FromString("Basic"));
    EXPECT_TRUE(converter.LastLookupFailed());
    EXPECT_EQ(VURN::Label::STYLE_NICE, VURN::LabelSetter::GetStyle("Basic"));
}

// This setter never gets a string table. The apply function must then report failure, leave the
// text empty and not mark a localised text as set, or the setter would claim a text that it never
// found.
TEST_F(Layouts, LocalisedTextNeedsAStringTable) {
    Ptr<VURN::Label> label(new VURN::Label());
    Ptr<VURN::LabelSetter> setter(new VURN::LabelSetter());
    setter->SetComponent(label);
    Ptr<Brask::Config> key(new Brask::ConfigScalar("yes"));
    for (const Brask::ConfigParamDefinition* d : setter->GetSetDefinitions().GetDefinitionsByKeyName("ltext"))
        EXPECT_FALSE(d->apply(key.get())) << "no string manager";
    EXPECT_FALSE(setter->IsLocalisedTextSet());
    EXPECT_STREQ("", label->GetText());
}

TEST_F(Layouts, PathsFromLayoutsStayOnTheirDrive) {
    struct Case {
        const char* path;
        bool allowed;
    };
    // Allowed are plain relative paths and the rom and ram drives. Refused are steps upwards, even
    // in the middle of a path, as well as absolute paths, other drives, backslashes and the empty
    // path. The loop further down picks rows 0 and 3 by position, so new rows belong at the end.
    const Case cases[] = {
        {"common/dark_layer.png", true},   {"rom://common/dark_layer.png", true}, {"ram://presets/a.yaml", true},
        {"../rom/common/dark_layer.png", false}, {"common/../../x.png", false}, {"/etc/passwd", false},
        {"raw:///etc/passwd", false},      {"c:/x.png", false},                   {"common\\x.png", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.allowed, QOR::IsLayoutPathAllowed(c.path)) << c.path;
    // Through a layout: the picture above the rom folder (which exists) is
    // not loaded, the one inside is.
    for (const Case& c : {cases[0], cases[3]}) {
        VURN::ComponentsLoader loader;
        const std::string yaml = std::string("- class_name: QORArea\n  name: title\n  image: ") + c.path + "\n";
        auto* area = static_cast<QOR::Area*>(LoadInto(loader, yaml.c_str()));
        ASSERT_NE(nullptr, area) << c.path;
        // Both rows name a picture with the same file name, and the refused one exists too, so a
        // null texture comes from the path rule and not from a missing file.
        EXPECT_EQ(c.allowed, area->GetTexture() != nullptr) << c.path;
    }
}

TEST_F(Layouts, InputFieldFrameFollowsItsSize) {
    struct Case {
        float width, height;
        float expectedWidth, centreWidth, rightX;
    };
    // The end pieces are squares as wide as the field is high. At 300 by 60 the centre gets 300 -
    // 2 * 60 = 180 and the right end starts at 240. A width of 100 is too small for both ends, so
    // the field grows to 130, which leaves a centre of 10 and the right end at 70.
    for (const Case& c : {Case{100, 60, 130, 10, 70}, Case{300, 60, 300, 180, 240}}) {
        Ptr<VURN::LabelInput> input(new VURN::LabelInput("Name", 10, 20, c.width, c.height));
        EXPECT_FLOAT_EQ(c.expectedWidth, input->GetWidth()) << c.width;
        QOR::MultiArea& frame = *input->GetFrame();
        EXPECT_EQ(&frame, input->GetChildren().front().get()) << "the frame draws behind the text";
        const Ptr<QOR::Area> left = frame.GetArea("left"), centre = frame.GetArea("center"),
                             right = frame.GetArea("right");
        ASSERT_TRUE(left && centre && right);
        EXPECT_FLOAT_EQ(0, left->GetX());
        EXPECT_FLOAT_EQ(c.height, left->GetWidth());
        EXPECT_FLOAT_EQ(c.height, centre->GetX());
        EXPECT_FLOAT_EQ(c.centreWidth, centre->GetWidth()) << c.width;
        EXPECT_FLOAT_EQ(c.rightX, right->GetX()) << c.width;
        EXPECT_FLOAT_EQ(c.height, right->GetWidth());
        // The x passed in was 10, so a field that has to grow does so to the right and keeps its
        // left edge.
        EXPECT_FLOAT_EQ(10, input->GetX());
        // The hint is lighter than typed text, dark enough to read on the cream.
        EXPECT_EQ(100, input->GetHintLabel()->GetTextColor().r);
        EXPECT_GT(input->GetHintLabel()->GetTextColor().r, input->GetTextLabel()->GetTextColor().r);
    }
}

} // namespace
