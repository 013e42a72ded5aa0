// The toolkit's smaller pieces: combo boxes of components and of texts,
// the colour swatch, dice, the label input, the drop confirmation, the
// notification circle and the save scene.
#include "WidgetFixture.h"

#include "BraskGestureEvent.h"
#include "QORColorPicker.h"
#include "QORComboBox.h"
#include "QORComboBoxText.h"
#include "QORDice.h"
#include "QORDropConfirmDialog.h"
#include "QORLabelInput.h"
#include "QORNotifCircle.h"
#include "QORSaveScene.h"
#include "images/ImageFixtures.h"

#include <filesystem>

using Brask::Ptr;
using QOR::Area;
using QOR::Component;

namespace {

// A combo box whose header is a plain area of the item's width.
class AreaCombo : public QOR::ComboBox {
public:
    // Called for a choice and also, with a null item, while nothing is chosen yet. Each call
    // builds a new header named after its item, so the tests can read from the header's name which
    // item the combo box last took. Its height of 40 is where the list begins.
    Ptr<Component> OnItemSelected(const Ptr<Component>& item) override {
        Ptr<Area> header(Area::CreateColor(0, 0, 0, 255));
        header->SetSize(100, 40);
        header->SetName(item ? item->GetName() : Brask::String("none"));
        return Ptr<Component>(header.get());
    }
};

class SmallWidgets : public WidgetTest::Fixture {
protected:
    static std::vector<Ptr<Component>> Items(int count, float height) {
        std::vector<Ptr<Component>> items;
        for (int i = 0; i < count; ++i) {
            Ptr<Area> item(Area::CreateColor(100, 100, 100, 255));
            item->SetSize(100, height);
            item->SetName(Brask::String::Format("item%d", i));
            // The vector takes its own share of each item before the local Ptr goes out of scope.
            items.emplace_back(item.get());
        }
        return items;
    }
    static Ptr<AreaCombo> Combo(int count) {
        Ptr<AreaCombo> combo(new AreaCombo());
        combo->Init(nullptr, "unused", Items(count, 150));
        return combo;
    }
};

TEST_F(SmallWidgets, AComboListGrowsWithItsItemsUpTo1200) {
    struct Case {
        int items;
        float height;
    };
    // Twelve items would need 1,800 and are held to 1,200, eight need exactly 1,200, and seven
    // need 1,050 and get just that. The cases lie on both sides of the limit and on it.
    for (const Case c : {Case{12, 1200}, Case{8, 1200}, Case{7, 1050}, Case{1, 150}}) {
        Ptr<AreaCombo> combo = Combo(c.items);
        ASSERT_TRUE(combo->GetList()) << c.items;
        EXPECT_FLOAT_EQ(combo->GetList()->GetHeight(), c.height) << c.items;
        EXPECT_FLOAT_EQ(combo->GetList()->GetY(), 40) << "under the header";
        // The height of the combo box counts the list although the list is hidden.
        EXPECT_FLOAT_EQ(combo->GetHeight(), 40 + c.height);
        EXPECT_FALSE(combo->GetList()->IsVisible());
        EXPECT_EQ(combo->GetList()->GetScrollItemsCount(), c.items);
    }
    Ptr<AreaCombo> empty = Combo(0);
    EXPECT_EQ(empty->GetList(), nullptr) << "no items, no list";
    EXPECT_FLOAT_EQ(empty->GetHeight(), 40);
    // Without a list there is nothing to pass a gesture to, so the call returns false before it
    // looks at the event, even a null one.
    EXPECT_FALSE(empty->ProcessGesture(nullptr));
}

TEST_F(SmallWidgets, SelectingByIndexKeepsTheListOpenAndPickingAnItemClosesIt) {
    Ptr<AreaCombo> combo = Combo(5);
    EXPECT_STREQ(combo->GetHeader()->GetName().c_str(), "none");
    EXPECT_TRUE(combo->GetHeader()->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0));
    combo->OpenList();
    // The choice made by code: header and list selection follow, but the list stays as open as it
    // was.
    combo->SelectItemByIndex(3);
    EXPECT_FALSE(combo->IsListHidden());
    EXPECT_TRUE(combo->GetList()->IsVisible());
    EXPECT_EQ(combo->GetSelectedIndex(), 3);
    EXPECT_EQ(combo->GetList()->GetSelectedScrollItemIndex(), 3);
    EXPECT_STREQ(combo->GetHeader()->GetName().c_str(), "item3");
    EXPECT_EQ(combo->GetHeader()->GetParent(), combo.get());

    // The choice made by the user, given as an index and the item's content. It does the same and
    // also closes the list.
    combo->OnItemSelect(1, Ptr<Component>(combo->GetList()->GetScrollItemContent(1)));
    EXPECT_TRUE(combo->IsListHidden());
    EXPECT_FALSE(combo->GetList()->IsVisible());
    EXPECT_STREQ(combo->GetHeader()->GetName().c_str(), "item1");
    // By now three headers were made, named none, item3 and item1. Two children mean that each new
    // header took the place of the old one.
    EXPECT_EQ(combo->GetChildren().size(), 2u) << "one header and the list";
}

TEST_F(SmallWidgets, AComboListShowsItsItemsWholeWhereItsScrollAreaSettles) {
    // A list that fits shows every item from the top; a longer one (1,800
    // of items in 1,200) ends at its last item. Left piled where they were
    // added, the items of the list that fits would settle with the first
    // squashed and faded at the top.
    struct Case {
        int items;
        int firstShown;
    };
    // Five items need 750 and all fit, so the first shown is 0. Twelve exceed the list by 600,
    // which is four items, so the first shown is 4 and the last is 11.
    for (const Case c : {Case{5, 0}, Case{12, 4}}) {
        Ptr<AreaCombo> combo = Combo(c.items);
        QOR::ScrollArea* list = combo->GetList();
        Ptr<Area> root = Root();
        root->Add(Ptr<Component>(combo.get()), 0, 0);
        // The checks come first in the loop body and the opening last, so the first round sees the
        // list as it was made and the second one sees it opened and settled over 60 frames.
        for (const char* when : {"made", "opened"}) {
            for (int i = 0; i < c.items; ++i) {
                QOR::ScrollItem* item = list->GetScrollItem(i);
                // Eight items of 150 fill the 1,200 of the longest list.
                const bool shown = i >= c.firstShown && i < c.firstShown + 8;
                EXPECT_EQ(item->IsVisible(), shown) << when << ", " << c.items << " items: " << i;
                if (!shown)
                    continue;
                // Positions count from the first item shown: item 6 of twelve is the third of them
                // and lies at 150 * 2 = 300.
                EXPECT_FLOAT_EQ(item->GetY(), 150.0f * float(i - c.firstShown)) << when << ", " << c.items << ": " << i;
                EXPECT_FLOAT_EQ(item->GetScaleY(), 1) << when << ", " << c.items << ": " << i;
                EXPECT_EQ(item->GetColor().a, 255) << when << ", " << c.items << ": " << i;
            }
            combo->OpenList();
            for (int f = 0; f < 60; ++f)
                Frame(root);
        }
    }
}

TEST_F(SmallWidgets, DragsScrollTheListThroughTheSceneWhileItLives) {
    Ptr<QOR::Scene> scene(new QOR::Scene());
    scene->loadResources();
    Ptr<AreaCombo> combo(new AreaCombo());
    // Init gets the scene here, because the combo box leaves the dragging to it: the test reads
    // the drag back from the scene.
    combo->Init(scene.get(), "unused", Items(12, 150));
    Ptr<Area> root = Root();
    root->Add(Ptr<Component>(combo.get()), 0, 0);
    combo->OpenList();
    for (int i = 0; i < 60; ++i)
        Frame(root); // open, and the list settled at its last item
    ASSERT_FLOAT_EQ(combo->GetList()->GetScrollItem(4)->GetY(), 0);

    Brask::DragStartGestureEvent start;
    start.x = 50;
    // The header takes 40 and item 4 the next 150, so item 5 begins at 190 and its middle is at
    // 265. The combo box lies at (0, 0), so world and local positions are the same.
    start.y = 40 + 150 + 75; // the middle of item 5, the second shown
    EXPECT_TRUE(combo->ProcessGesture(&start));
    ASSERT_TRUE(scene->IsDragging());
    EXPECT_EQ(scene->GetDraggedComponent(), combo->GetList()->GetScrollItem(5));
    Brask::DragMoveGestureEvent move;
    move.x = 50;
    move.y = start.y - 100;
    EXPECT_TRUE(combo->ProcessGesture(&move));
    // Item 5 lay 150 below the top of the list and follows the finger up by 100, to 50.
    EXPECT_FLOAT_EQ(combo->GetList()->GetScrollItem(5)->GetY(), 50);
    Brask::DragEndGestureEvent end;
    end.x = move.x;
    end.y = move.y;
    EXPECT_TRUE(combo->ProcessGesture(&end));
    EXPECT_FALSE(scene->IsDragging());
    Brask::MouseoverGestureEvent other;
    // Of the gestures sent here, a mouse-over is the one the list has no use for, and the false
    // result says so.
    EXPECT_FALSE(combo->ProcessGesture(&other));

    // This is the last Ptr to the scene. Had the combo box kept one of its own, the scene would
    // live on. The drag gestures are still taken afterwards, which shows that the missing scene is
    // not used.
    scene = nullptr; // the combo box does not keep its scene alive
    Frame(root);
    EXPECT_TRUE(combo->ProcessGesture(&start));
    EXPECT_TRUE(combo->ProcessGesture(&end));
}

TEST_F(SmallWidgets, ATextComboPutsTheTappedEntryOnItsButton) {
    std::filesystem::create_directories(host("ram/combo"));
    // The list takes its width and its place from the button, so the button needs a real picture
    // with a size, here 200 by 60 with four bytes for each pixel.
    ASSERT_TRUE(ImageFixtures::WriteRgbaPng(host("ram/combo/button.png"), 200, 60,
                                            std::vector<uint8_t>(200 * 60 * 4, 255)));
    // Set before the combo box is made, as its button and list create their texts in the
    // constructor.
    Manager().SetDefaultFont("#sans");
    Ptr<Area> root = Root();
    Ptr<QOR::ComboBoxText> combo(
        new QOR::ComboBoxText(nullptr, "ram://combo/button.png", "Speed", {"slow", "normal", "fast"}));
    root->Add(Ptr<Component>(combo.get()), 0, 0);
    QOR::TextScrollArea* list = combo->GetList();
    // Three entries share the 300, which is 100 for each.
    EXPECT_FLOAT_EQ(list->GetHeight(), 300);
    EXPECT_FLOAT_EQ(list->GetWidth(), combo->GetButton()->GetWidth());
    EXPECT_FLOAT_EQ(list->GetY(), combo->GetButton()->GetHeight());
    EXPECT_STREQ(combo->GetButton()->GetCaption()->GetText(), "Speed");
    combo->OnButtonTaped();
    EXPECT_FALSE(combo->IsListHidden());
    // The list has to be open and laid out before the position of an entry is taken from it.
    Frame(root, 200); // the list grows open
    Frame(root);
    ASSERT_TRUE(list->GetScrollItem(2)->IsVisible());

    Brask::TapGestureEvent tap;
    // The point is half way down the third entry. It is turned into a world position, because that
    // is what a gesture carries.
    const CIwFVec2 third = list->GetScrollItem(2)->GetWorldPos2(CIwFVec2(10, 50));
    tap.x = third.x;
    tap.y = third.y;
    // False even though the tap was used: the checks below show the choice made and the list
    // closed. A caller cannot tell from this result whether an entry was hit.
    EXPECT_FALSE(combo->ProcessGesture(&tap));
    EXPECT_EQ(combo->GetSelectedIndex(), 2);
    EXPECT_STREQ(combo->GetButton()->GetCaption()->GetText(), "fast");
    EXPECT_TRUE(combo->IsListHidden());

    combo->SelectItemByIndex(0);
    EXPECT_STREQ(combo->GetButton()->GetCaption()->GetText(), "slow");
    EXPECT_TRUE(combo->IsListHidden()) << "selecting by index leaves the list as it is";
}

TEST_F(SmallWidgets, TheSwatchIsACentredSquareInThePlayerColour) {
    Ptr<QOR::ColorPicker> picker(new QOR::ColorPicker(Brask::COLOR_RED));
    Area* swatch = picker->GetSwatch();
    EXPECT_FLOAT_EQ(picker->GetWidth(), 90);
    EXPECT_FLOAT_EQ(picker->GetHeight(), 90);
    EXPECT_EQ(picker->GetBgType(), Area::BgNone);
    picker->ChangeColor(Brask::COLOR_BLUE);
    // Position and size together make it centred: 45 is the middle of the 90 wide square, and a
    // size of 75 leaves 7.5 on each side.
    for (float v : {swatch->GetX(), swatch->GetY()})
        EXPECT_FLOAT_EQ(v, 45);
    for (float v : {swatch->GetWidth(), swatch->GetHeight()})
        EXPECT_FLOAT_EQ(v, 75);
    EXPECT_EQ(swatch->GetBgType(), Area::BgColor);
    EXPECT_EQ(swatch->GetBgColor(), QOR::ColorPicker::ColourOf(Brask::COLOR_BLUE));
    // If both colours were the same, the check above would pass without the change of colour
    // having worked.
    EXPECT_NE(QOR::ColorPicker::ColourOf(Brask::COLOR_BLUE), QOR::ColorPicker::ColourOf(Brask::COLOR_RED));
}

TEST_F(SmallWidgets, ADieDrawsTheFaceOfItsValue) {
    const std::vector<uint8_t> white(4 * 4 * 4, 255);
    std::filesystem::create_directories(host("ram/dice"));
    // Only the face 4 exists as a file. The name of a face is the die's own prefix, then the
    // value, then .png.
    ASSERT_TRUE(ImageFixtures::WriteRgbaPng(host("ram/dice/red4.png"), 4, 4, white));
    Ptr<Area> root = Root();
    Ptr<QOR::Dice> die(new QOR::Dice("ram://dice/red"));
    die->SetSize(32, 32);
    root->Add(Ptr<Component>(die.get()), 10, 10);
    // Nothing is looked up for 0 either, so there is no texture yet.
    EXPECT_TRUE(Draw(root).empty()) << "a die of 0 draws nothing";
    EXPECT_EQ(die->GetFaceTexture(), nullptr);

    die->SetValue(4);
    EXPECT_STREQ(die->GetFaceName().c_str(), "ram://dice/red4.png");
    std::vector<ComponentTest::Quad> quads = Draw(root);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].Left(), 10);
    // The left edge at 10 plus the width of 32.
    EXPECT_FLOAT_EQ(quads[0].Right(), 42);
    ASSERT_NE(die->GetFaceTexture(), nullptr);
    Brask::Texture* face = die->GetFaceTexture();
    EXPECT_EQ(Draw(root).size(), 1u);
    EXPECT_EQ(die->GetFaceTexture(), face) << "looked up once, then kept";

    // The missing picture must not leave the face of 4 on the screen.
    die->SetValue(6); // no such face
    EXPECT_TRUE(Draw(root).empty());
}

TEST_F(SmallWidgets, TheDropConfirmationShowsWithItsButtons500Apart) {
    Ptr<QOR::DropConfirmDialog> panel(new QOR::DropConfirmDialog());
    EXPECT_FALSE(panel->IsVisible());
    // A hidden panel is also shrunk to 0 and fully transparent, so showing it has to restore the
    // scale and the alpha as well as the visibility.
    EXPECT_EQ(panel->GetScaleX(), 0);
    EXPECT_EQ(panel->GetScaleY(), 0);
    EXPECT_EQ(panel->GetColor().a, 0);
    // False asks for no animation, so the end state can be read straight away.
    panel->Show(false);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(panel->GetScaleX(), 1);
    EXPECT_EQ(panel->GetColor().a, 255);
    EXPECT_FLOAT_EQ(panel->GetDropButton()->GetX() - panel->GetCancelButton()->GetX(), 500);
    EXPECT_FLOAT_EQ(panel->GetCancelButton()->GetY(), 400);
    EXPECT_STREQ(panel->GetDropLabel()->GetText(), "drop game");
    EXPECT_STREQ(panel->GetCancelLabel()->GetText(), "cancel");
    EXPECT_TRUE(panel->GetDropButton()->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0));

    // True asks for the animation. Visibility and scale have their final values at once, while the
    // timeline is still playing.
    panel->Hide(true);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(panel->GetScaleX(), 0);
    ASSERT_TRUE(panel->GetAnimTimeline());
    EXPECT_TRUE(panel->GetAnimTimeline()->isPlaying()) << "shrinking away";
}

TEST_F(SmallWidgets, TheLabelInputKeepsItsTextAndTakesNoGesture) {
    Ptr<QOR::LabelInput> input(new QOR::LabelInput());
    // Accepting only means that a lookup may find the input. The handlers below still return
    // false, so the gesture is not used up here.
    EXPECT_TRUE(input->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0));
    EXPECT_TRUE(input->IsAcceptingEvent(Brask::TouchGestureEvent_ClassName, 0, 0));
    input->SetText("Hammurabi");
    EXPECT_STREQ(input->GetText(), "Hammurabi");
    EXPECT_FALSE(input->onTap(1, 1));
    EXPECT_FALSE(input->onTouchStart(0, 1, 1));
    EXPECT_TRUE(input->Is(QOR::LabelInput::CLASS_NAME));
    EXPECT_TRUE(input->Is(Area::CLASS_NAME));
}

TEST_F(SmallWidgets, ACirclesPictureOutlivesTheReleaseOfTheSceneThatMadeIt) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    const char* picture = "friendlist/redcircle.png";
    const unsigned key = Brask::ResourceManager::Hash(picture);
    ASSERT_EQ(resources->Get(key, picture), nullptr) << "loaded earlier: the test would show nothing";
    // What a scene would have set. The circle has to switch to another group for loading its
    // picture and then switch back, or whatever the scene loads next would land in the wrong
    // group.
    resources->SetCurrentGroup(Brask::RG_DEFAULT);
    Ptr<QOR::NotifCircle> circle(new QOR::NotifCircle(3, picture));
    ASSERT_NE(resources->Get(key, picture), nullptr);
    EXPECT_EQ(resources->GetCurrentGroup(), Brask::RG_DEFAULT) << "the scene's group is current again";

    // What a scene ends with: its default group is released.
    resources->RemoveGroup(Brask::RG_DEFAULT);
    // In the default group the picture would be gone from the manager now, although the circle
    // still uses it, and the next request for it would load a second copy.
    EXPECT_NE(resources->Get(key, picture), nullptr) << "the circle's picture would be loaded a second time";
}

TEST_F(SmallWidgets, ACirclesDigitsAreSixTenthsOfItsHeight) {
    Ptr<QOR::NotifCircle> circle(new QOR::NotifCircle(7, "friendlist/redcircle.png"));
    QOR::UITextArea* label = circle->GetLabel();
    label->SetFont("#sans"); // a font whose "0" is lower than its size, as every real one
    for (const float height : {60.0f, 100.0f}) {
        SCOPED_TRACE(height);
        // Each new size of the circle has to set the text size again, which is why two heights are
        // tried on the same circle.
        circle->SetSize(height, height);
        QOR::BMLabel* text = label->GetTextLabel();
        ASSERT_TRUE(text && text->GetFont());
        const Brask::Glyph* zero = text->GetFont()->GetGlyph('0');
        ASSERT_TRUE(zero && zero->height > 0);
        // If the digit were as high as the font size, setting the text to six tenths of the circle
        // would look right too, and the test could not tell the two ways apart.
        ASSERT_LT(zero->height, text->GetFont()->GetSize()) << "the case would show nothing";
        // The text size scales the whole font, so the digit gets only its part of it. In a font of
        // size 40 with a 0 that is 30 high, a circle of 60 needs the text size 48, since 48 * 30 /
        // 40 = 36, which is six tenths of 60.
        const float drawn = float(text->GetExplicitFontSize()) * float(zero->height) / float(text->GetFont()->GetSize());
        EXPECT_NEAR(drawn, 0.6f * height, 1.0f) << "the digit 0 is drawn this high";
        EXPECT_EQ(label->GetWidth(), height);
        EXPECT_EQ(label->GetTextfitType(), QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    }
}

// Adds a config that names the save folder, and creates that folder on the host, so that a save
// that fails does so because of its name and not for want of a place.
class SaveScenes : public SmallWidgets {
protected:
    void SetUp() override {
        SmallWidgets::SetUp();
        Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        config->Set("savePath", "ram://saves/");
        game->SetConfig(Ptr<Brask::Config>(config.get()));
        std::filesystem::create_directories(host("ram/saves"));
    }
    Ptr<QOR::SaveScene> MakeScene() {
        return Ptr<QOR::SaveScene>(new QOR::SaveScene("window.png", "save.png", "close.png", "field.png"));
    }
    // Searches the whole ram tree and not just the save folder, so a file written outside that
    // folder is found as well.
    bool SavedFileNamed(const std::string& part) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(host("ram")))
            if (entry.path().filename().string().find(part) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(SaveScenes, NothingShowsBeforeShowAndClosingHides) {
    Ptr<QOR::SaveScene> scene = MakeScene();
    scene->Show(); // before its resources: nothing to show
    // The same holds for a tap before the resources are there: it has to pass without a window or
    // a name field.
    scene->OnButtonTapped(QOR::SaveScene::SAVE_BUTTON);
    scene->loadResources();
    ASSERT_TRUE(scene->GetWindow());
    // Loading makes the parts but hides them all, the root area included. The early Show is not
    // remembered.
    for (Component* c : std::initializer_list<Component*>{scene->GetRootArea(), scene->GetWindow(),
                                                          scene->GetSaveButton(), scene->GetCloseButton(),
                                                          scene->GetNameField()})
        EXPECT_FALSE(c->IsVisible());
    EXPECT_FLOAT_EQ(scene->GetNameField()->GetX(), 20);
    EXPECT_FLOAT_EQ(scene->GetCloseButton()->GetWidth(), 52);
    EXPECT_TRUE(scene->GetNameField()->IsEnabled());
    scene->Show();
    for (Component* c : std::initializer_list<Component*>{scene->GetRootArea(), scene->GetWindow(),
                                                          scene->GetSaveButton(), scene->GetCloseButton(),
                                                          scene->GetNameField()})
        EXPECT_TRUE(c->IsVisible());
    scene->OnButtonTapped(QOR::SaveScene::CLOSE_BUTTON);
    EXPECT_FALSE(scene->GetWindow()->IsVisible());
    scene->releaseResources();
}

TEST_F(SaveScenes, AnyNameIsSavedThatStaysInTheSaveFolder) {
    Ptr<QOR::SaveScene> scene = MakeScene();
    scene->loadResources();
    scene->Show();
    scene->OnButtonTapped(QOR::SaveScene::SAVE_BUTTON); // the field is empty
    EXPECT_FALSE(scene->GetWindow()->IsVisible()) << "hidden after the tap";
    EXPECT_TRUE(std::filesystem::exists(host("ram/saves/.events"))) << "the empty name is a name too";

    // Saved files are named in lower case.
    const std::string long65(65, 'z');
    // The names are in lower case already, so the file can be looked for under the name as given.
    // Two dots are allowed because the ending makes them the plain file name "...events" and not
    // the parent folder.
    for (const std::string& name : {std::string("name with space"), std::string("dot.name"),
                                   std::string("\xc3\xa9t\xc3\xa9"), long65, std::string("..")}) {
        EXPECT_TRUE(scene->OnSave(name.c_str())) << name;
        EXPECT_TRUE(std::filesystem::exists(host("ram/saves/" + name + ".events"))) << name;
    }
    scene->GetNameField()->SetText("Game_2-b");
    // The window has been hidden since the first save; the tap still saves what the field holds.
    scene->OnButtonTapped(QOR::SaveScene::SAVE_BUTTON);
    EXPECT_TRUE(std::filesystem::exists(host("ram/saves/game_2-b.events")));

    // A name that is a path would be written outside the save folder or in
    // another one; one longer than a file name can be fails in the writing.
    std::filesystem::create_directories(host("ram/saves/sub"));
    // With its ending the name passes the 255 bytes that common file systems allow for one file
    // name.
    const std::string tooLong(300, 'y');
    for (const std::string& name : {std::string("../escape"), std::string("..\\escape"), std::string("sub/dir"),
                                   std::string("sub\\dir"), tooLong})
        EXPECT_FALSE(scene->OnSave(name.c_str())) << name;
    EXPECT_FALSE(SavedFileNamed("escape"));
    // Searching for a part of the name also finds a file called sub\dir.events, which is what a
    // host that treats the backslash as an ordinary character would create.
    EXPECT_FALSE(SavedFileNamed("dir.events"));
    EXPECT_FALSE(SavedFileNamed("yyyy"));
}

} // namespace
