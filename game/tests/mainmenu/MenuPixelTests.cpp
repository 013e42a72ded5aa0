// The main page drawn for real (OpenGL through Mesa under SDL's offscreen
// driver) after the menu has loaded: the landscape, the title and the round
// menu buttons. The frame is saved beside the test program as PNG for a
// person to look at.
#include "MenuWorld.h"
#include "ScriptedGameCentre.h"

#include "BraskRenderer.h"
#include "QORUITextButton.h"
#include "ScenePixels.h"
#include "TextLegibility.h"
#include "VURNButtonRound.h"
#include "VURNKeyTexts.h"
#include "VURNLabelInput.h"
#include "VURNProfileScene.h"
#include "VURNSimplePopupMessage.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using Brask::Ptr;
using namespace ScenePixels;

namespace MenuTest {

// The menu drawn by OpenGL into a window of the given size.
class MenuDrawnAtSize : public MenuWorld {
protected:
    MenuDrawnAtSize(int width, int height) : surfaceWidth(width), surfaceHeight(height) {}
    void SetUp() override {
        frame.Open(surfaceWidth, surfaceHeight);
        if (HasFatalFailure())
            return;
        MenuWorld::SetUp();
        UseSurface(surfaceWidth, surfaceHeight);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
    }
    void TearDown() override {
        renderer = nullptr;
        MenuWorld::TearDown();
        frame.Close();
    }

    const int surfaceWidth, surfaceHeight;
    ImageFixtures::GLOffscreen frame;
    Ptr<Brask::Renderer> renderer;
};

class MenuPixels : public MenuDrawnAtSize {
protected:
    MenuPixels() : MenuDrawnAtSize(kWidth, kHeight) {}
    // A pixel of a picture of the rom tree.
    static Pixel PicturePixel(const char* picture, int x, int y) {
        return ScenePixels::PicturePixel(VURN_ROM_DIR, picture, x, y);
    }
    // Relative luminance of a colour on the screen (sRGB).
    static double Luminance(const Pixel& p) {
        double sum = 0;
        const double weights[3] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            const double c = p[i] / 255.0;
            sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    }
    static bool Near(const Pixel& a, const Pixel& b) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 12)
                return false;
        return true;
    }
};

TEST_F(MenuPixels, TheMainPageAfterLoadShowsTheGeneratedTitle) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    OpenMenu();
    Frames(30);
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/mainmenu_main_page.png", kWidth, kHeight, true);

    // The banner (1080 x 260, drawn 1620 x 390 about (1024, 245)): its plate
    // left of the lettering, and the game's title in light gold across its middle.
    const Pixel expected = PicturePixel("menuscene/title.png", 100, 130);
    ASSERT_NE(-1, expected[0]);
    const Pixel shown = At(1024 - 810 + 150, 245);
    EXPECT_TRUE(Near(expected, shown)) << shown[0] << "," << shown[1] << "," << shown[2];
    int lettering = 0;
    for (int x = 1024 - 300; x < 1024 + 300; ++x) {
        const Pixel p = At(x, 245);
        lettering += p[0] > 200 && p[1] > 150 && p[2] < 170 ? 1 : 0; // gold, not cream
    }
    EXPECT_GT(lettering, 60) << "the title is written on the banner";
    // The sky of the far layer shows beside the title, not the clear colour.
    const Pixel sky = At(20, 300);
    EXPECT_GT(sky[0] + sky[1] + sky[2], 60);
    // The version line reads against the ground under it: its lightest and
    // darkest pixels differ by a contrast ratio of at least 4.5.
    QOR::UITextArea* version = menu->GetVersionLabel();
    const CIwFVec2 centre = CentreOf(*version);
    const float left = centre.x - version->GetWidth() / 2, top = centre.y - version->GetHeight() / 2;
    double lightest = 0, darkest = 1;
    for (float y = top; y < top + version->GetHeight(); y += kUnitsPerPixel)
        for (float x = left; x < left + version->GetWidth(); x += kUnitsPerPixel) {
            const double l = Luminance(At(x, y));
            lightest = std::max(lightest, l);
            darkest = std::min(darkest, l);
        }
    EXPECT_GE((lightest + 0.05) / (darkest + 0.05), 4.5) << "the version line";
    // The local game button is drawn where it stands.
    const CIwFVec2 button = CentreOf(*menu->GetLocalGameButton());
    const Pixel face = At(button.x, button.y - 40);
    EXPECT_GT(face[0] + face[1] + face[2], 60);
}

// On a device with a game centre its icon stands in the profile page's
// top-left corner, its green face drawn. Saved as mainmenu_game_centre.png.
TEST_F(MenuPixels, TheGameCentreIconIsDrawnOnTheProfilePage) {
    game->RegisterSocialServices(0, GameAnswersTest::ScriptedCentreBridge());
    OpenMenu();
    Frames(30);
    TapOn(menu->GetToProfileButton());
    Frames(60);
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/mainmenu_game_centre.png", kWidth, kHeight, true);
    QOR::Area* icon = menu->GetSocialServiceIcon();
    ASSERT_NE(nullptr, icon);
    const CIwFVec2 centre = CentreOf(*icon);
    EXPECT_LT(centre.x, 2048 / 2) << "on the screen's left half";
    int green = 0;
    for (float y = centre.y - 50; y < centre.y + 50; y += kUnitsPerPixel)
        for (float x = centre.x - 50; x < centre.x + 50; x += kUnitsPerPixel) {
            const Pixel p = At(x, y);
            green += p[1] > p[0] + 40 && p[1] > p[2] + 40 ? 1 : 0;
        }
    EXPECT_GT(green, 100) << "the icon's face is drawn where it stands";
}

// Each of the three pages: every text lies inside its label and the
// window and reads against what is behind it (the version line on the
// ground, the captions on their plates).
TEST_F(MenuPixels, EveryPagesTextsLieInsideAndRead) {
    OpenMenu();
    Frames(30);
    const TextLegibility::Box canvas{0, 0, 2048, 1536};
    const char* const pages[] = {"main", "profile", "extras"};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(pages[page]);
        if (page == 1)
            TapOn(menu->GetToProfileButton());
        if (page == 2) {
            TapOn(menu->GetProfileBackButton());
            Frames(60);
            TapOn(menu->GetToExtrasButton());
        }
        Frames(60);
        Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/mainmenu_legibility_" + pages[page] + ".png",
                                   kWidth, kHeight, true);
        for (const std::string& fault : TextLegibility::Faults(*menu->GetRootArea(), canvas))
            ADD_FAILURE() << fault;
    }
}

// The notice that this edition has no privacy page, in English and in
// German: every line inside the window's frame and above its OK.
TEST_F(MenuPixels, ThePrivacyNoticeKeepsItsLinesInsideAndAboveOK) {
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        VURNTest::UseTexts(*game, language);
        if (menu)
            game->RemoveScene(menu.get(), false);
        OpenMenu();
        TapOn(menu->GetToExtrasButton());
        Frames(60);
        TapOn(menu->GetPrivacyButton());
        Frames(30);
        VURN::SimplePopupMessage* notice = menu->GetPopupMessage();
        ASSERT_TRUE(notice && notice->IsShown());
        Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/mainmenu_privacy_notice_" + language + ".png",
                                   kWidth, kHeight, true);
        // OK stands on the frame's bottom edge, half below it.
        const TextLegibility::Box ok = TextLegibility::WorldBox(*notice->GetOkButton());
        TextLegibility::Box frame = TextLegibility::WorldBox(*notice);
        frame.y1 = std::max(frame.y1, ok.y1);
        for (const std::string& fault : TextLegibility::Faults(*notice, frame))
            ADD_FAILURE() << fault;
        QOR::BMLabel& text = *notice->GetMessageLabel();
        const TextLegibility::Box inLabel = TextLegibility::TextBoxInLabel(text);
        const TextLegibility::Box lines = TextLegibility::WorldBox(text, inLabel.x0, inLabel.y0, inLabel.x1, inLabel.y1);
        EXPECT_LE(lines.y1, ok.y0) << "the last line stands above OK";
    }
}

// A window taller than wide: the landscape leaves no black above or below
// it, the whole window is drawn.
class PortraitMenuPixels : public MenuDrawnAtSize {
protected:
    static constexpr int kPortraitWidth = 700, kPortraitHeight = 780;
    PortraitMenuPixels() : MenuDrawnAtSize(kPortraitWidth, kPortraitHeight) {}
};

// The castle hill in front of the far hills slopes down to nothing at both
// ends: in a 1280 x 800 window, on the main and the profile page (where its
// right end is in view beside the panel), the landscape runs on across each
// end in view without a straight upright edge.
class WideMenuPixels : public MenuDrawnAtSize {
protected:
    static constexpr int kWideWidth = 1280, kWideHeight = 800;
    WideMenuPixels() : MenuDrawnAtSize(kWideWidth, kWideHeight) {}
};

TEST_F(WideMenuPixels, TheCastleHillEndsInSlopesNotInAnUprightEdge) {
    OpenMenu();
    Frames(30);
    QOR::Component* hill = nullptr;
    for (const auto& [layer, factor] : menu->GetParallaxFactors())
        if (layer->GetWidth() == 655 && layer->GetHeight() == 304) // MenuScene/m4-0.png
            hill = layer;
    ASSERT_NE(nullptr, hill);
    auto pixel = [](int x, int y) { return ImageFixtures::ReadGLPixel(x, y, kWideHeight); };
    int endsSeen = 0;
    for (const char* page : {"main", "profile"}) {
        SCOPED_TRACE(page);
        if (std::string(page) == "profile") {
            TapOn(menu->GetToProfileButton());
            Frames(60);
        }
        DrawWindow(*game, *renderer, CIwColour(0, 0, 0, 255), kWideWidth, kWideHeight);
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/mainmenu_castle_hill_" + page + ".png",
                                   kWideWidth, kWideHeight, true);
        const CIwFVec2 a = game->GetCamera()->WorldToSurfaceCoords2(hill->GetWorldPosCenter2(CIwFVec2(0, 0)), true);
        const CIwFVec2 b = game->GetCamera()->WorldToSurfaceCoords2(
            hill->GetWorldPosCenter2(CIwFVec2(hill->GetWidth(), hill->GetHeight())), true);
        for (int end : {int(a.x), int(b.x)}) {
            if (end < 10 || end > kWideWidth - 10)
                continue;
            // Rows across the hill's body: a step in colour at its end, on
            // row after row, is the cut of a picture.
            int cutRows = 0, rows = 0;
            for (int y = int(a.y + 0.4f * (b.y - a.y)); y < int(b.y) - 2 && y < kWideHeight; ++y, ++rows) {
                const auto in = pixel(end - 2, y), out = pixel(end + 2, y);
                const auto inner = pixel(end - 5, y), outer = pixel(end + 5, y);
                int step = 0, near = 0;
                for (int c = 0; c < 3; ++c) {
                    step += std::abs(in[c] - out[c]);
                    near += std::abs(inner[c] - in[c]) + std::abs(out[c] - outer[c]);
                }
                cutRows += step > 12 && step > 2 * near ? 1 : 0;
            }
            ++endsSeen;
            EXPECT_LT(cutRows, rows / 10) << "the hill's end at x " << end << " is cut on " << cutRows << " of "
                                          << rows << " rows";
        }
    }
    EXPECT_GT(endsSeen, 0) << "an end of the hill is in view";
}

TEST_F(PortraitMenuPixels, TheWholeWindowIsDrawn) {
    OpenMenu();
    Frames(30);
    DrawWindow(*game, *renderer, CIwColour(0, 0, 0, 255), kPortraitWidth, kPortraitHeight);
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/mainmenu_portrait.png", kPortraitWidth,
                               kPortraitHeight, true);
    // Rows of the window's height, each sampled across: no black row.
    int blackRows = 0;
    for (int y = 0; y < kPortraitHeight; y += 4) {
        int black = 0;
        for (int x = 0; x < kPortraitWidth; x += 10) {
            const std::array<int, 4> p = ImageFixtures::ReadGLPixel(x, y, kPortraitHeight);
            black += p[0] + p[1] + p[2] < 15 ? 1 : 0;
        }
        blackRows += black > kPortraitWidth / 10 / 2 ? 1 : 0;
    }
    EXPECT_EQ(0, blackRows);
}

} // namespace MenuTest

namespace MenuTest {

namespace {

bool BoxesMeet(const TextLegibility::Box& a, const TextLegibility::Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

} // namespace

// The profile page's invitation to log in, in English and in German: its
// caption ends before the red mark at the button's end. The login screen
// it opens has its 600-wide login field over the password field, one left
// edge for both, and, while the menu still has it to tell, the
// online-information notice with its mark at the foot, read inside the
// window; the next time the notice is no longer there.
TEST_F(MenuPixels, TheLoginInvitationClearsItsMarkAndOpensTheLoginWithItsNotice) {
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        VURNTest::UseTexts(*game, language);
        Brask::File::fileDelete(VURN::MenuScene1::ONLINE_INFO_MARKER);
        if (menu)
            game->RemoveScene(menu.get(), false);
        OpenMenu();
        TapOn(menu->GetToProfileButton());
        Frames(60);
        Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/mainmenu_login_invitation_" + language + ".png",
                                   kWidth, kHeight, true);
        QOR::UITextButton& invitation = *menu->GetTapToLoginButton();
        QOR::Area& mark = *menu->GetLoginWarningMark();
        ASSERT_TRUE(invitation.IsVisible());
        ASSERT_TRUE(mark.IsVisible());
        QOR::BMLabel& caption = *invitation.GetTextLabel();
        const TextLegibility::Box inLabel = TextLegibility::TextBoxInLabel(caption);
        const TextLegibility::Box text =
            TextLegibility::WorldBox(caption, inLabel.x0, inLabel.y0, inLabel.x1, inLabel.y1);
        const TextLegibility::Box markBox = TextLegibility::WorldBox(mark);
        EXPECT_FALSE(BoxesMeet(text, markBox))
            << "the caption ends at " << text.x1 << ", the mark starts at " << markBox.x0;

        TapOn(&invitation);
        Frames(60);
        VURN::ProfileScene* login = menu->GetProfileScene();
        ASSERT_NE(nullptr, login);
        Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/mainmenu_login_fields_" + language + ".png",
                                   kWidth, kHeight, true);
        VURN::LabelInput& nameInput = *login->GetNameInput();
        EXPECT_EQ(600, nameInput.GetWidth());
        EXPECT_EQ(110, nameInput.GetHeight());
        const TextLegibility::Box name = TextLegibility::WorldBox(nameInput);
        const TextLegibility::Box password = TextLegibility::WorldBox(*login->GetPasswordInput());
        EXPECT_NEAR(password.x0, name.x0, 1) << "one left edge";
        EXPECT_LT(name.y1, password.y0) << "the login above the password";

        QOR::BMLabel& notice = *login->GetNoticeLabel();
        QOR::Area& noticeMark = *login->GetNoticeMark();
        ASSERT_TRUE(notice.GetParent() && notice.IsVisible()) << "the notice is shown";
        ASSERT_TRUE(noticeMark.GetParent() && noticeMark.IsVisible()) << "with its mark";
        EXPECT_EQ(std::string(game->GetCommonTexts()->GetText("prof_account_info").c_str()), std::string(notice.GetText()));
        const TextLegibility::Box window = TextLegibility::WorldBox(*login->GetWindow());
        const TextLegibility::Box inNotice = TextLegibility::TextBoxInLabel(notice);
        const TextLegibility::Box noticeText =
            TextLegibility::WorldBox(notice, inNotice.x0, inNotice.y0, inNotice.x1, inNotice.y1);
        const TextLegibility::Box noticeMarkBox = TextLegibility::WorldBox(noticeMark);
        EXPECT_FALSE(BoxesMeet(noticeText, noticeMarkBox)) << "the mark stands beside the notice";
        EXPECT_TRUE(TextLegibility::Inside(noticeMarkBox, window));
        EXPECT_LT(TextLegibility::WorldBox(*login->GetSecondButton()).y1, noticeText.y0) << "at the foot";
        for (const std::string& fault : TextLegibility::Faults(notice, window))
            ADD_FAILURE() << fault;

        login->SetVisualizationStyle(VURN::PVS_NONE);
        Frames(20);
        TapOn(&invitation);
        Frames(60);
        ASSERT_EQ(VURN::PVS_LOGIN, login->GetVisualizationStyle());
        EXPECT_FALSE(notice.GetParent() && notice.IsVisible()) << "told once";
        EXPECT_FALSE(noticeMark.GetParent() && noticeMark.IsVisible());
        game->RemoveScene(login, false);
    }
}

} // namespace MenuTest
