// Draws the framework's shared interface pictures, smoothed at the edges:
//   common/dark_layer.png     the half-dark veil behind web pages
//   common/close_win.png      a round close button with a cross (90 x 90)
//   common/close_default.png  the full-screen pages' close button (100 x 100)
//   common/button.png         the wide button below a page (800 x 180)
//   loading.jpg               the splash of the start and of loading (2048 x 1536)
//   the framed windows' pictures (UiArtWindows.cpp)
//   the tutorial's bubble, arrows, emphasis frames and hand (UiArtTutorial.cpp)
//   the statistics graphs' icons, buttons, markers and wonder icons (UiArtGraphs.cpp)
//   the game board's slots, buttons, tokens, reminders and skies (UiArtBoard.cpp)
//   the menus', lobby's, achievements', challenges' and dialogs' pictures (UiArtScreens.cpp)
//   the layered landscapes, their bottom panels and the final scoring panel (UiArtLandscapes.cpp)
//   the main menu's background layers and animated skeletons (UiArtMenuBackground.cpp)
//   the widget kit's pictures (UiArtKit.cpp)
//   the avatars' pictures (UiArtAvatars.cpp)
//   the profile screen's pictures (UiArtProfiles.cpp)
//   other players' profile windows: badges, players-count icon, speed divider (UiArtProfileWindow.cpp)
//   the tutorial chapter list's plates (UiArtChapters.cpp)
//   the challenges' pictures, frames and opponent plates (UiArtChallenges.cpp)
//   the new-game set-up's pictures (UiArtSetup.cpp)
//   the in-game dialogs' end-of-age numerals and words (UiArtDialogs.cpp)
//   the ratings strips and the turn marker of the overview (UiArtOverview.cpp)
//   the pause menu's resume icons in the player colours (UiArtPause.cpp)
//   the credits page's backdrop (UiArtCredits.cpp)
//   the friends panel's window frame (UiArtFriendPanel.cpp)
//   the pact switch marks, position icons and event pies (UiArtMilitary.cpp)
//   the action menu's empty cost spacer (UiArtActionMenu.cpp)
//   the turn dialogs' empty face place (UiArtTurnDialogs.cpp)
//   the aggression and war dialogs' conflict icons and panels (UiArtAggression.cpp)
//   the deck overview's pie slices, events back and blue token buttons (UiArtCardList.cpp)
//   the achievements' strips, category emblems and one picture per achievement
//   of data/achievements/achi.yaml (UiArtAchievements.cpp)
//   the card menus' food, resource and Tulmer marks (UiArtCardMenus.cpp)
//   the end-of-game dialog's replay button (UiArtEndOfGame.cpp)
//   the game lobby's landscape, corner plate, chat frames and badges (UiArtGameLobby.cpp)
//
//   uiartgen <rom folder> <card list folder>
#include "ToolJpeg.h"
#include "UiArtAchievements.h"
#include "UiArtActionMenu.h"
#include "UiArtCaptions.h"
#include "UiArtChallengeResult.h"
#include "UiArtDemo.h"
#include "UiArtCardMenus.h"
#include "UiArtAvatars.h"
#include "UiArtCardList.h"
#include "UiArtDraw.h"
#include "UiArtEndOfGame.h"
#include "UiArtGameLobby.h"
#include "UiArtBoard.h"
#include "UiArtDialogs.h"
#include "UiArtGraphs.h"
#include "UiArtKit.h"
#include "UiArtLandscapes.h"
#include "UiArtMenuBackground.h"
#include "UiArtMilitary.h"
#include "UiArtAggression.h"
#include "UiArtOverview.h"
#include "UiArtPause.h"
#include "UiArtFriendPanel.h"
#include "UiArtCredits.h"
#include "UiArtProfiles.h"
#include "UiArtProfileWindow.h"
#include "UiArtChallenges.h"
#include "UiArtChapters.h"
#include "UiArtScreens.h"
#include "UiArtSetup.h"
#include "UiArtTurnDialogs.h"
#include "UiArtTutorial.h"
#include "UiArtWindows.h"
#include "UiArtLobbyCards.h"
#include "UiArtCreateSession.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using UiArt::Colour;
using UiArt::CloseButton;
using UiArt::Cover;
using UiArt::Draw;
using UiArt::Image;
using UiArt::Over;
using UiArt::RoundedBox;

// The splash: a dark warm field brightening towards a glow around a ring
// with four stars for the four ages. The loading scene writes its line at
// y 466 of the picture: a light band between two ornament rules
// keeps that place clear above the ring.
Image Splash() {
    const Colour gold{0.86f, 0.70f, 0.38f, 1.0f};
    const float lineMiddle = 466 - 768, emblemY = 220, radius = 270;
    return Draw(2048, 1536, [&](float x, float y, Colour& c) {
        const float glow = std::exp(-(x * x + (y - emblemY) * (y - emblemY)) / (2 * 520.0f * 520.0f));
        const float fall = (y + 768) / 1536.0f;
        c = Colour{0.16f + 0.30f * glow - 0.06f * fall, 0.10f + 0.22f * glow - 0.04f * fall,
                   0.06f + 0.12f * glow - 0.02f * fall, 1.0f};
        const float ring = std::fabs(std::hypot(x, y - emblemY) - radius) - 9;
        Over(c, gold, Cover(ring));
        for (int age = 0; age < 4; ++age) {
            const float angle = float(age) * 1.5707963f + 0.7853982f;
            const float sx = x - radius * std::cos(angle), sy = y - emblemY - radius * std::sin(angle);
            Over(c, gold, Cover(std::hypot(sx, sy) - 34));
            Over(c, Colour{0.30f, 0.18f, 0.08f, 1.0f}, Cover(std::hypot(sx, sy) - 20));
        }
        Over(c, Colour{0.93f, 0.86f, 0.70f, 1.0f}, Cover(RoundedBox(x, y - lineMiddle, 540, 56, 12)));
        for (float rule : {-68.0f, 68.0f})
            Over(c, gold, Cover(RoundedBox(x, y - lineMiddle - rule, 560, 3, 3)));
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: uiartgen <rom folder> <card list folder> <caption face>\n");
        return 2;
    }
    const std::filesystem::path common = std::filesystem::path(argv[1]) / "common";
    const Colour ink{0.12f, 0.10f, 0.08f, 0.92f}, parchment{0.93f, 0.87f, 0.75f, 1.0f};
    struct Picture {
        const char* name;
        Image image;
    } pictures[] = {
        {"dark_layer.png", Draw(16, 16, [](float, float, Colour& c) { c = Colour{0, 0, 0, 0.7f}; })},
        {"close_win.png", CloseButton(90, ink, parchment, parchment)},
        {"close_default.png", CloseButton(100, Colour{0.2f, 0.2f, 0.2f, 0.9f}, Colour{1, 1, 1, 1}, Colour{1, 1, 1, 1})},
        {"button.png", Draw(800, 180, [&](float x, float y, Colour& c) {
             const float outer = RoundedBox(x, y, 399, 89, 40);
             Over(c, Colour{0.0f, 0.8f, 1.0f, 1.0f}, Cover(outer));
             Over(c, Colour{0.05f, 0.09f, 0.16f, 0.95f}, Cover(outer + 6));
         })},
    };
    for (const Picture& picture : pictures)
        if (!ToolImage::writePng(common / picture.name, picture.image)) {
            std::fprintf(stderr, "uiartgen: cannot write %s\n", (common / picture.name).string().c_str());
            return 1;
        }
    if (!ToolImage::writeJpeg(std::filesystem::path(argv[1]) / "loading.jpg", Splash(), 90) ||
        !UiArt::WriteWindowPictures(argv[1]) || !UiArt::WriteKitPictures(argv[1]) ||
        !UiArt::WriteAvatarPictures(argv[1]) || !UiArt::WriteProfilePictures(argv[1]) ||
        !UiArt::WriteTutorialPictures(argv[1]) ||
        !UiArt::WriteGraphPictures(argv[1], argv[2]) ||
        !UiArt::WriteBoardPictures(argv[1]) || !UiArt::WriteScreenPictures(argv[1]) ||
        !UiArt::WriteLandscapePictures(argv[1]) || !UiArt::WriteMenuBackground(argv[1]) ||
        !UiArt::WriteChapterPictures(argv[1]) || !UiArt::WriteSetupPictures(argv[1]) ||
        !UiArt::WriteDialogPictures(argv[1]) || !UiArt::WriteOverviewPictures(argv[1]) ||
        !UiArt::WritePausePictures(argv[1]) || !UiArt::WriteMilitaryPictures(argv[1]) ||
        !UiArt::WriteChallengePictures(argv[1]) || !UiArt::WriteActionMenuPictures(argv[1]) ||
        !UiArt::WriteTurnDialogPictures(argv[1]) || !UiArt::WriteAggressionPictures(argv[1]) || !UiArt::WriteCardListPictures(argv[1]) || !UiArt::WriteAchievementPictures(argv[1], std::filesystem::path(argv[2]) / ".." / "achievements" / "achi.yaml") || !UiArt::WriteCardMenuPictures(argv[1]) ||
        !UiArt::WriteCaptionPictures(argv[1], argv[3]) || !UiArt::WriteEndOfGamePictures(argv[1]) ||
        !UiArt::WriteChallengeResultPictures(argv[1]) || !UiArt::WriteCreditsPictures(argv[1]) ||
        !UiArt::WriteDemoPictures(argv[1]) ||
        !UiArt::WriteGameLobbyPictures(argv[1]) ||
        !UiArt::WriteFriendPanelPictures(argv[1]) ||
        !UiArt::WriteProfileWindowPictures(argv[1])) {
        std::fprintf(stderr, "uiartgen: cannot write every picture family (see the lines above)\n");
        return 1;
    }
    if (!UiArt::WriteLobbyCardPictures(argv[1])) {
        std::fprintf(stderr, "uiartgen: cannot write the lobby cards' pictures\n");
        return 1;
    }
    if (!UiArt::WriteCreateSessionPictures(argv[1])) {
        std::fprintf(stderr, "uiartgen: cannot write the create dialog's pictures\n");
        return 1;
    }
    return 0;
}
