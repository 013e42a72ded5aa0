// The more-games window built from a list: rows and sections, what a tap
// and a drag do, and a window of two entries drawn for real on OpenGL.
#include "WebViewFixture.h"

#include "BraskGestureEvent.h"
#include "GLFrameFixture.h"
#include "QORMoreGamesWindow.h"
#include "QORSharing.h"

using Brask::Ptr;
using QOR::MoreGamesWindow;

namespace {

// A solid picture of `colour` written where the list names it.
void WritePicture(const char* path, CIwColour colour, int width = 8, int height = 8) {
    // Four bytes per pixel in the order red, green, blue, alpha.
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = colour.r, pixels[i + 1] = colour.g, pixels[i + 2] = colour.b, pixels[i + 3] = colour.a;
    ASSERT_TRUE(QOR::Sharing::SavePNG(path, pixels.data(), width, height, false)) << path;
}

// Gives the value of "sections", which is what the window's Set takes, or null when the text does
// not parse.
Ptr<Brask::Config> List(const char* json) {
    Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(Brask::String(json));
    return tree ? tree->AsMapping().GetValue("sections") : nullptr;
}

// Notes at the moment of the tap whether the link has already been opened, which the test cannot
// find out afterwards. The flag starts as true, so a delegate that is never called fails the order
// check as well.
struct Taps {
    void OnTap(const Brask::String& link) {
        links.push_back(link.c_str());
        openedBefore = std::filesystem::exists(openedFile);
    }
    std::vector<std::string> links;
    std::filesystem::path openedFile;
    bool openedBefore = true;
};

class MoreGamesWindows : public WebViewTest::Fixture {
protected:
    void SetUp() override {
        WebViewTest::Fixture::SetUp();
        s3eFileMakeDirectory("ram://promo");
        WritePicture("ram://promo/a.png", CIwColour(255, 0, 0, 255));
        WritePicture("ram://promo/b.png", CIwColour(0, 255, 0, 255));
        // The existence of this file is what tells OnTap that a link has been opened.
        taps.openedFile = root / "opened";
        // Three different situations: 1 and -1 are switched on, 2 is switched off, and any other
        // number, such as 7 in the section test, is not mentioned at all. Lists whose sections
        // have no identifier are shown under this setting too.
        setting.shownSections = {{1, true}, {2, false}, {-1, true}};
        // Section 1 alone has a label, so the other sections add no text above their rows.
        setting.sectionLabels[1] = "Strategy";
        setting.onTap = fastdelegate::MakeDelegate(&taps, &Taps::OnTap);
    }
    // Changes to `setting` must be made before this call, since the window takes it when
    // constructed. The size is set before the list because the width decides where rows wrap.
    Ptr<MoreGamesWindow> Build(const char* json, float width = 1200, float height = 900) {
        Ptr<MoreGamesWindow> window(new MoreGamesWindow(setting));
        window->SetSize(width, height);
        // The list is held by a temporary that lives until Set returns.
        window->Set(List(json).get());
        return window;
    }
    // The rows of the scrolling area, in order.
    static std::vector<MoreGamesWindow::Row*> Rows(MoreGamesWindow& window) {
        std::vector<MoreGamesWindow::Row*> rows;
        // Labels and dividers are children of the same canvas; the cast leaves them out, so an
        // index here counts rows and not children. The pointers are good only while the window
        // lives.
        for (const Ptr<QOR::Component>& child : window.GetScrollArea()->GetCanvas()->GetChildren())
            if (auto* row = dynamic_cast<MoreGamesWindow::Row*>(child.get()))
                rows.push_back(row);
        return rows;
    }
    QOR::MoreGamesSetting setting;
    Taps taps;
};

} // namespace

// Two entries of 500 fit into 1200, the third would make 1500 and opens a second row. The fourth
// has no picture and takes no space.
TEST_F(MoreGamesWindows, EntriesFillRowsAndWrapWhenTheyNoLongerFit) {
    Ptr<MoreGamesWindow> window = Build(R"({"sections": [{"games": [
        {"image": "promo/a.png", "width": 500, "height": 100, "titleHeight": 40, "title": "A", "url": "https://a.example/"},
        {"image": "promo/b.png", "width": 500, "height": 100, "titleHeight": 40, "url": "https://b.example/"},
        {"image": "promo/a.png", "width": 500, "height": 300, "titleHeight": 40, "url": "https://c.example/"},
        {"image": "promo/missing.png", "width": 500, "height": 100, "url": "https://d.example/"}]}]})");
    const std::vector<MoreGamesWindow::Row*> rows = Rows(*window);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->GetChildren().size(), 2u);
    EXPECT_EQ(rows[1]->GetChildren().size(), 1u) << "the entry without its image is left out";
    EXPECT_FLOAT_EQ(rows[1]->GetY() - rows[0]->GetY(), 350) << "a row of 300 and the gap of 50";
    // Evenly spread: (1200 - 1000) / 3 before, between and after.
    EXPECT_NEAR(rows[0]->GetChildren()[0]->GetX(), 66.67f, 0.01f);
    // One gap, the first entry and another gap: 66.67 + 500 + 66.67.
    EXPECT_NEAR(rows[0]->GetChildren()[1]->GetX(), 633.33f, 0.01f);
    // 40 + max(160, 140) = 200 high, stretched to its row; 40 + 340 = 380.
    EXPECT_FLOAT_EQ(rows[0]->GetHeight(), 300);
    // The 300 of the first row is a minimum: its content needs just 200, while this row's 380
    // exceeds it and makes the row grow.
    EXPECT_FLOAT_EQ(rows[1]->GetHeight(), 380);
    // The top of the second row, its height and a closing gap of 50, 780 in all.
    EXPECT_FLOAT_EQ(window->GetScrollArea()->GetCanvas()->GetHeight(), 350 + 380 + 50);

    auto* first = static_cast<MoreGamesWindow::Item*>(rows[0]->GetChildren()[0].get());
    ASSERT_NE(first->GetTitle(), nullptr);
    // The title stands at the bottom of the stretched entry, at 260, rather than right below the
    // picture.
    EXPECT_FLOAT_EQ(first->GetTitle()->GetY(), 300 - 40);
    // The picture, 100 high, is centred in the 260 left above the title: 130 - 50 = 80.
    EXPECT_FLOAT_EQ(first->GetImage()->GetY(), (300 - 40) / 2.0f - 50);
    EXPECT_EQ(first->GetLink(), "https://a.example/");
}

// An entry stays in the current row only if it is narrower than the area. At exactly 1200 it
// already moves on, and the row left behind remains in place without children.
TEST_F(MoreGamesWindows, AnEntryAsWideAsTheAreaClosesEvenAnEmptyRow) {
    struct Case {
        const char* what;
        float width;
    } cases[] = {{"as wide as the area", 1200}, {"wider", 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written as a whole number, since to_string of the float would add decimals.
        const std::string json = R"({"sections": [{"games": [{"image": "promo/a.png", "width": )" +
                                 std::to_string(int(c.width)) +
                                 R"(, "height": 100, "titleHeight": 0, "url": "x"}]}]})";
        Ptr<MoreGamesWindow> window = Build(json.c_str());
        const std::vector<MoreGamesWindow::Row*> rows = Rows(*window);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_FLOAT_EQ(rows[0]->GetY(), 0);
        EXPECT_EQ(rows[0]->GetChildren().size(), 0u) << "the row it did not fit in";
        EXPECT_FLOAT_EQ(rows[1]->GetY(), 350);
        EXPECT_EQ(rows[1]->GetChildren().size(), 1u);
        // The empty row counts in full: twice 300 and a gap of 50.
        EXPECT_FLOAT_EQ(window->GetScrollArea()->GetCanvas()->GetHeight(), 700);
    }
}

TEST_F(MoreGamesWindows, ALongListShowsEverySection) {
    std::string json = R"({"sections": [)";
    // Each section has one entry of 500. Two would fit side by side, so 65 rows also prove that
    // every section begins a row of its own.
    for (int i = 0; i < 65; ++i)
        json += std::string(i ? "," : "") +
                R"({"games": [{"image": "promo/a.png", "width": 500, "height": 100, "titleHeight": 0, "url": "x"}]})";
    json += "]}";
    Ptr<MoreGamesWindow> window = Build(json.c_str());
    const std::vector<MoreGamesWindow::Row*> rows = Rows(*window);
    ASSERT_EQ(rows.size(), 65u);
    // The last row has 64 rows above it, each taking 350, which puts it at 22400.
    EXPECT_FLOAT_EQ(rows.back()->GetY(), 64 * 350);
    EXPECT_EQ(rows.back()->GetChildren().size(), 1u);
}

// Section 2 is switched off and 7 is unknown to the setting, so both stay hidden. Section -1 is
// shown but its only picture is missing, and the divider comes from a section without an
// identifier.
TEST_F(MoreGamesWindows, SectionsShowByTheirIdentifier) {
    Ptr<MoreGamesWindow> window = Build(R"({"sections": [
        {"section_id": 1, "games": [{"image": "promo/a.png", "width": 500, "height": 100, "titleHeight": 0, "url": "x"}]},
        {"section_id": 2, "games": [{"image": "promo/a.png", "width": 500, "height": 100, "titleHeight": 0, "url": "y"}]},
        {"section_id": 7, "games": [{"image": "promo/a.png", "width": 500, "height": 100, "titleHeight": 0, "url": "z"}]},
        {"section_id": -1, "games": [{"image": "promo/missing.png", "width": 500, "height": 100, "url": "w"}]},
        {"divider": {"path": "../outside.png", "width": 10, "height": 10}}]})");
    // Takes every child, not just the rows, because the label and the divider are part of the
    // order being checked.
    const std::vector<QOR::Component*> shown = [&] {
        std::vector<QOR::Component*> out;
        for (const Ptr<QOR::Component>& child : window->GetScrollArea()->GetCanvas()->GetChildren())
            out.push_back(child.get());
        return out;
    }();
    // Label and row of section 1, the empty row of section -1, then the
    // divider, whose path is used as given (the file layer keeps it in its
    // drive; here it names no picture).
    ASSERT_EQ(shown.size(), 4u);
    auto* label = dynamic_cast<QOR::UITextArea*>(shown[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Strategy");
    EXPECT_FLOAT_EQ(label->GetWidth(), 800);
    // The label and its spacing take the first 120, and the row of section 1 follows.
    EXPECT_FLOAT_EQ(shown[1]->GetY(), 120);
    EXPECT_FLOAT_EQ(shown[2]->GetY(), 120 + 350) << "an empty section still takes its row";
    // Index 1 is the second row, although it is the third child of the canvas.
    EXPECT_EQ(Rows(*window)[1]->GetChildren().size(), 0u);
}

TEST_F(MoreGamesWindows, ATapTellsTheDelegateThenOpensAndADragOpensNothing) {
    Ptr<MoreGamesWindow> window = Build(R"({"sections": [{"games": [
        {"image": "promo/a.png", "width": 500, "height": 300, "titleHeight": 0, "url": "https://a.example/game"}]}]})");
    auto* item = static_cast<MoreGamesWindow::Item*>(Rows(*window)[0]->GetChildren()[0].get());
    // Lays the window out first; the centre read next depends on the positions this gives.
    Frame(Ptr<QOR::Component>(window.get()));
    const CIwFVec2 centre = item->GetWorldPosOfCenter2();
    const float x = centre.x, y = centre.y;
    Brask::DragStartGestureEvent start;
    Brask::DragMoveGestureEvent move;
    Brask::DragEndGestureEvent end;
    start.x = end.x = move.x = x;
    start.y = end.y = move.y = y;

    // A drag of the list that began on the entry.
    move.y = end.y = y + 200;
    // The gestures are handed straight to the entry, so no hit test takes part. The move of 200
    // before the end is what turns this into a drag.
    item->ProcessGesture(item, &start);
    item->ProcessGesture(item, &move);
    item->ProcessGesture(item, &end);
    EXPECT_TRUE(taps.links.empty());

    // Only the move and the end were shifted, so putting them back makes start and end meet at the
    // centre again.
    move.y = end.y = y;
    // Shows that the point really lies on the entry, which the direct calls would not reveal.
    ASSERT_EQ(item->IsOn(x, y), item);
    item->ProcessGesture(item, &start);
    // A start and an end without a move between them count as a tap.
    item->ProcessGesture(item, &end);
    EXPECT_EQ(taps.links, std::vector<std::string>{"https://a.example/game"});
    EXPECT_FALSE(taps.openedBefore) << "the delegate hears of the tap before the link opens";
    // Exactly one link also proves that the earlier drag opened nothing.
    EXPECT_EQ(Opened(1), std::vector<std::string>{"https://a.example/game"});
}

TEST_F(MoreGamesWindows, CustomEntriesComeFromTheFactory) {
    struct Factory {
        // Logs every name it is asked for, including those it makes nothing for, so the test can
        // check the order of the calls apart from what is shown.
        Ptr<QOR::Component> Make(const Brask::String& name) {
            names.push_back(name.c_str());
            return name == "news" ? Ptr<QOR::Component>(new QOR::UITextButton("News", QOR::UITextArea::FIT_NONE, nullptr))
                                  : nullptr;
        }
        std::vector<std::string> names;
    } factory;
    // Set before Build, which hands the setting to the window. The factory is declared ahead of
    // the window and so outlives it.
    setting.customEntryFactory = fastdelegate::MakeDelegate(&factory, &Factory::Make);
    Ptr<MoreGamesWindow> window = Build(R"({"sections": [{"games": [
        {"custom": true, "name": "news", "width": 500, "height": 300, "titleHeight": 0},
        {"custom": true, "name": "unknown", "width": 500, "height": 300, "titleHeight": 0}]}]})");
    EXPECT_EQ(factory.names, (std::vector<std::string>{"news", "unknown"}));
    ASSERT_EQ(Rows(*window)[0]->GetChildren().size(), 1u) << "nothing made, nothing shown";
    auto* custom = dynamic_cast<QOR::UITextButton*>(Rows(*window)[0]->GetChildren()[0].get());
    ASSERT_NE(custom, nullptr);
    // A drag of the list can begin on a custom button just as on an ordinary entry, and must then
    // not count as a press.
    EXPECT_TRUE(custom->cancelOnMove);
}

namespace {

// Built on the drawing fixture and not on MoreGamesWindows, so the test writes its own pictures
// and makes its own setting.
class MoreGamesPixels : public ComponentTest::GLFrameFixture<WidgetTest::Fixture> {
protected:
    // Within 2: tints multiply bytes shifted down by 8 bits.
    static void ExpectColour(const ComponentTest::Pixel& p, const ComponentTest::Pixel& wanted, const char* what) {
        // Red, green and blue are compared; alpha is left out.
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(p[channel], wanted[channel], 2) << what << ", channel " << channel;
    }
};

} // namespace

TEST_F(MoreGamesPixels, EachEntryShowsItsColourAtItsCentre) {
    // The colours below mean something only if OpenGL really drew them, so any other renderer
    // stops the test here.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    s3eFileMakeDirectory("ram://promo");
    WritePicture("ram://promo/red.png", CIwColour(255, 0, 0, 255));
    WritePicture("ram://promo/blue.png", CIwColour(0, 0, 255, 255));

    // A 1200 x 900 window drawn at a quarter of its size from (50, 37.5).
    Ptr<QOR::Area> root(QOR::Area::CreateColor(0, 0, 0, 255));
    root->SetSize(ComponentTest::kWidth, ComponentTest::kHeight);
    Ptr<QOR::Area> board(new QOR::Area(QOR::Area::BgNone));
    board->SetSize(1200, 900);
    // On screen the board measures 1200 / 4 by 900 / 4, that is 300 x 225 pixels.
    board->SetScaleXY(0.25f, 0.25f);
    root->Add(Ptr<QOR::Component>(board.get()), 50, 37.5f);
    QOR::MoreGamesSetting setting;
    // White, so that a gap between entries differs from the black root behind the window.
    setting.windowBg.type = QOR::Area::BgColor;
    setting.windowBg.color = CIwColour(255, 255, 255, 255);
    Ptr<MoreGamesWindow> window(new MoreGamesWindow(setting));
    board->Add(Ptr<QOR::Component>(window.get()));
    // The same size as the board, so centring makes the window cover it exactly and window
    // coordinates can be used as board coordinates.
    window->SetSize(1200, 900);
    window->Center();
    window->Set(List(R"({"sections": [{"games": [
        {"image": "promo/red.png", "width": 500, "height": 300, "titleHeight": 0, "url": "https://r.example/"},
        {"image": "promo/blue.png", "width": 500, "height": 300, "titleHeight": 0, "url": "https://b.example/"}]}]})")
                    .get());
    window->OpenWindow(false);

    // Gives the tree its layout before it is drawn.
    Frame(Ptr<QOR::Component>(root.get()));
    BeginFrame(CIwColour(0, 0, 0, 255));
    DrawTree(Ptr<QOR::Component>(root.get()), 0);
    // Saved before the colours are compared, so a failing run still leaves its picture to look at.
    SaveFrame("more_games_window.png");
    // Entries at x 66.7 .. 566.7 and 633.3 .. 1133.3, y 0 .. 300 of the
    // window: centres (316.7, 150) and (883.3, 150), a quarter on screen.
    ExpectColour(At(50 + 79, 37 + 37), {255, 0, 0}, "the first entry's centre");
    // 883.3 / 4 is about 220.8 and 150 / 4 is 37.5; the fractions are dropped, which does not
    // matter this far inside the entry.
    ExpectColour(At(50 + 220, 37 + 37), {0, 0, 255}, "the second entry's centre");
    // Window x 600 lies in the gap from 566.7 to 633.3, on screen about 141.7 to 158.3 from the
    // board's left edge, so the pixel at 150 is well clear of both entries.
    ExpectColour(At(50 + 150, 37 + 37), {255, 255, 255}, "the window between the entries");
}
