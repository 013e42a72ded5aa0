// The windows drawn for real: the OpenGL back end through Mesa's software
// renderer under SDL's offscreen driver, read back and saved beside the
// test program as PNG for a person to look at.
#include "WindowsWorld.h"

#include "BraskRenderer.h"
#include "QORPopupScene.h"
#include "QORStringManager.h"
#include "TextLegibility.h"
#include "QORUITextArea.h"
#include "VURNSettingsTab.h"
#include "VURNUIInfoDialog.h"
#include "VURNUpdateNewsWindow.h"
#include "VURNWindow.h"
#include "ScenePixels.h"

#include <bgfx/bgfx.h>
#include <bx/math.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

class WindowPixels : public WindowsTest::World {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        World::SetUp();
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
        black = QOR::Area::CreateColor(0, 0, 0, 255);
        black->SetSize(2048, 1536);
        scene->GetRootArea()->Add(black);
    }
    void TearDown() override {
        black = nullptr;
        renderer = nullptr;
        World::TearDown();
        frame.Close();
    }

    // Every scene of the stack, bottom first, in world units of the
    // virtual screen.
    void DrawScenes() {
        ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    }
    static Pixel At(float worldX, float worldY) { return ScenePixels::At(worldX, worldY); }
    // Pixels of a world rectangle brighter than `level` in some channel.
    static int Bright(float x0, float y0, float x1, float y1, int level) {
        int count = 0;
        for (float y = y0; y < y1; y += kUnitsPerPixel)
            for (float x = x0; x < x1; x += kUnitsPerPixel) {
                const Pixel p = At(x, y);
                count += p[0] > level || p[1] > level || p[2] > level;
            }
        return count;
    }
    static void SaveFrame(const char* name) {
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kWidth, kHeight, true);
    }
    // A pixel of a picture of the rom tree.
    static Pixel PicturePixel(const char* picture, int x, int y) {
        return ScenePixels::PicturePixel(VURN_ROM_DIR, picture, x, y);
    }

    // An information dialog with its message, on a full-screen parent of
    // the scene, opened by its own showing.
    Ptr<VURN::UIInfoDialog> ShowInfoDialog(const char* message) {
        Ptr<QOR::UIComponent> parent(new QOR::UIComponent());
        parent->SetSize(2048, 1536);
        parent->Enable();
        scene->GetRootArea()->Add(parent);
        return VURN::UIInfoDialog::CreateAndShow(parent.get(), message, false);
    }

    ImageFixtures::GLOffscreen frame;
    Ptr<Brask::Renderer> renderer;
    Ptr<QOR::Area> black;
};

TEST_F(WindowPixels, InformationDialogShowsItsFrameTextAndOkButton) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<VURN::UIInfoDialog> dialog =
        ShowInfoDialog("Your game was saved. You can go on playing it later.");
    Frames(40);
    DrawScenes();
    SaveFrame("windows_info_dialog.png");

    QOR::Area* panel = dialog->GetPanel();
    const CIwFVec2 corner = panel->GetWorldPosCenter2(CIwFVec2(0, 0)); // its top left
    // Inside the corner patch, drawn at the picture's size shrunk to the
    // frame when the frame is lower than two corners.
    const float k = std::min(1.0f, std::min(panel->GetWidth(), panel->GetHeight()) / 256.0f);
    for (const auto& at : {std::array<int, 2>{14, 100}, std::array<int, 2>{40, 60}}) {
        const Pixel drawn = At(corner.x + float(at[0]) * k, corner.y + float(at[1]) * k);
        const Pixel picture = PicturePixel("common/frames/fancy_window.png", at[0], at[1]);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(picture[c], drawn[c], 16) << "corner pixel " << at[0] << "," << at[1] << " channel " << c;
    }
    // Parchment beside the short message, far from black.
    const Pixel middle = At(corner.x + 120, corner.y + panel->GetHeight() / 2);
    EXPECT_GT(middle[0], 180);

    // The text: dark letters on the parchment.
    QOR::UITextArea* text = dialog->GetTextArea();
    const CIwFVec2 textAt = text->GetWorldPos2(CIwFVec2(0, 0));
    int dark = 0;
    for (float y = textAt.y; y < textAt.y + text->GetHeight(); y += kUnitsPerPixel)
        for (float x = textAt.x; x < textAt.x + text->GetWidth(); x += kUnitsPerPixel) {
            const Pixel p = At(x, y);
            dark += p[0] < 120 && p[1] < 120 && p[2] < 120;
        }
    EXPECT_GT(dark, 30) << "the message is drawn";

    // The button: its wood with light letters.
    QOR::UITextButton* ok = dialog->GetOkButton();
    const CIwFVec2 okAt = ok->GetWorldPos2(CIwFVec2(0, 0));
    const Pixel wood = At(okAt.x + 40, okAt.y + 70);
    EXPECT_NEAR(0.52 * 255, wood[0], 30) << "the wood of normal_but.png";
    EXPECT_GT(Bright(okAt.x + 100, okAt.y + 20, okAt.x + 200, okAt.y + 80, 200), 5) << "the letters of OK";
}

// The news a new player is first shown: the shipped entry's text is drawn
// in the window, dark letters on its parchment.
TEST_F(WindowPixels, TheShippedNewsShowTheirTextOnTheParchment) {
    Ptr<VURN::UpdateNewsWindow> window = VURN::UpdateNewsWindow::ShowUnseenNews(
        scene->GetRootArea(), nullptr, WindowsTest::kConfigVersion, VURN::UpdateNewsWindow::NEWS_FILE);
    ASSERT_NE(nullptr, window.get());
    Frames(60);
    DrawScenes();
    SaveFrame("windows_news.png");
    QOR::Component* text = window->GetPart("text");
    QOR::Component* scroll = window->GetPart("scrollArea");
    ASSERT_TRUE(text && scroll);
    const CIwFVec2 a = scroll->GetWorldPos2(CIwFVec2(0, 0));
    int dark = 0;
    for (float y = a.y; y < a.y + scroll->GetHeight(); y += kUnitsPerPixel)
        for (float x = a.x; x < a.x + scroll->GetWidth(); x += kUnitsPerPixel) {
            const Pixel p = At(x, y);
            dark += p[0] < 120 && p[1] < 120 && p[2] < 120;
        }
    // The text is centred in its area, which is 30 taller than the text:
    // its last line's letters stand below the text's own height, so the
    // scroll area must show the whole area, not only the text's height.
    const CIwFVec2 top = text->GetWorldPos2(CIwFVec2(0, 0));
    float lowestInk = -1;
    for (float y = top.y; y < top.y + text->GetHeight(); y += kUnitsPerPixel)
        for (float x = a.x; x < a.x + scroll->GetWidth(); x += kUnitsPerPixel) {
            const Pixel p = At(x, y);
            if (p[0] < 120 && p[1] < 120 && p[2] < 120)
                lowestInk = y - top.y;
        }
    EXPECT_LE(lowestInk, scroll->GetHeight()) << "the last line's letters are shown whole";
    EXPECT_GE(scroll->GetHeight() + 1, text->GetHeight()) << "the whole text has room";
    QOR::BMLabel* label = static_cast<QOR::UITextArea*>(text)->GetTextLabel();
    ASSERT_NE(nullptr, label);
    EXPECT_LE(label->GetTextHeight(), scroll->GetHeight()) << "the last line is not cut";
    EXPECT_GT(dark, 200) << "the news text is drawn";
}

// A dialog that keeps its 1400 x 880 (the spectate dialogs): a short
// message in the middle, its button inside the frame above the foot's
// wood, saved as windows_info_dialog_kept.png.
TEST_F(WindowPixels, AKeptSizeDialogHoldsItsButtonInsideTheFrame) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<VURN::UIInfoDialog> dialog(new VURN::UIInfoDialog("The code is not valid."));
    dialog->SetKeepsGivenSize(true);
    scene->GetRootArea()->Add(dialog);
    dialog->SetUnmovableAndCentered();
    dialog->SetSize(1400, 880);
    dialog->OpenWindow(true);
    Frames(40);
    DrawScenes();
    SaveFrame("windows_info_dialog_kept.png");
    QOR::Area* panel = dialog->GetPanel();
    QOR::UITextButton* ok = dialog->GetOkButton();
    const CIwFVec2 panelTop = panel->GetWorldPos2(CIwFVec2(0, 0));
    const CIwFVec2 okBottom = ok->GetWorldPos2(CIwFVec2(0, ok->GetHeight()));
    EXPECT_LT(okBottom.y, panelTop.y + panel->GetHeight() - 40) << "the button ends above the frame's foot";
    // Parchment between the button and the foot.
    const Pixel below = At(okBottom.x + ok->GetWidth() / 2, okBottom.y + 20);
    EXPECT_GT(below[0], 180);
}

TEST_F(WindowPixels, FramedWindowWithTabsSliderAndAPopup) {
    Ptr<VURN::Window> frame(new VURN::Window(1400, 1000, true));
    scene->GetRootArea()->Add(frame);
    frame->SetPosition(324, 330);
    frame->ShowDarkening(5, 0.5f, 0.2f);
    for (int i = 0; i < 3; ++i) {
        static const char* const titles[] = {"Sounds", "Speed", "Graphics"};
        Ptr<VURN::SettingsTab> tab(new VURN::SettingsTab(titles[i], 1.0f));
        tab->SetSize(440, 100);
        tab->SetActive(i == 0);
        frame->Add(tab);
        tab->SetPosition(30 + float(i) * 447, 150);
    }
    Ptr<VURN::Slider> slider(new VURN::Slider(1300, 0, 100, 2, 0, true));
    slider->SetProgress(64);
    frame->Add(slider);
    slider->SetPosition(50, 500);
    // Above the darkening, as the dialogs stand.
    frame->SetDrawLayerToAll(6);
    frame->SetAnimLayerToAll(6);
    game->ShowPopupNotification("Your turn in <b>Evening game</b>.", 5000);
    Frames(40);
    DrawScenes();
    SaveFrame("windows_kit.png");

    // The popup at the top centre, the frame below it, the close button red.
    EXPECT_GT(Bright(824, 20, 1224, 230, 150), 50) << "the popup's parchment";
    const CIwFVec2 close = CentreOf(*frame->GetCloseBtn());
    const Pixel red = At(close.x - 30, close.y - 30);
    EXPECT_GT(red[0], red[2] + 40) << "the close button's red disc";
    const CIwFVec2 point = CentreOf(*slider->GetSlidingPoint());
    const Pixel gold = At(point.x, point.y);
    EXPECT_GT(gold[0], 150) << "the gold sliding point";
}

// The question about held moves the game went on without, in English and
// German: its whole text inside the popup and readable.
TEST_F(WindowPixels, TheQuestionAboutHeldMovesInEnglishAndGerman) {
    QOR::HeldMoves::Entry entry;
    entry.sessionId = Brask::SessionId(41);
    entry.sessionName = "Evening game";
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        Ptr<QOR::StringManager> texts = game->GetCommonTexts();
        ASSERT_TRUE(texts->LoadFromYaml(
            (std::string("rom://Localization_strings/common_strings_") + language + ".yaml").c_str()));
        game->AskToGiveUpHeldMoves(entry);
        Frames(40);
        QOR::Component* popup = game->GetPopupScene()->GetCurrentPopup();
        ASSERT_NE(popup, nullptr);
        DrawScenes();
        SaveFrame((std::string("held_moves_question_") + language + ".png").c_str());
        for (const std::string& fault : TextLegibility::Faults(*popup, {0, 0, 2048, 1536}))
            ADD_FAILURE() << fault;
        // The next language's question shows once this one has gone.
        Frames(1200, 20);
    }
}

} // namespace

// A framed window, once open, all but hides what lies behind it: its
// parchment is tinted to alpha 254 (white times white, shifted down by 8
// bits), so over black and over white it reads the same to one level.
TEST_F(WindowPixels, AnOpenWindowAllButHidesWhatLiesBehindIt) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<VURN::UIInfoDialog> dialog = ShowInfoDialog("Saved.");
    Frames(40);
    QOR::Area* panel = dialog->GetPanel();
    const CIwFVec2 at = panel->GetWorldPosCenter2(CIwFVec2(120, panel->GetHeight() / 2));
    DrawScenes();
    const Pixel overBlack = At(at.x, at.y);
    black->SetBgColor(255, 255, 255, 255);
    Frames(2);
    DrawScenes();
    const Pixel overWhite = At(at.x, at.y);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(overBlack[c], overWhite[c], 1) << "channel " << c;
}
