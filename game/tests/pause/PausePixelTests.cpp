// The open pause menu and the pass-and-play hand-over drawn for real over
// the board: the OpenGL back end through Mesa's software renderer under
// SDL's offscreen driver, read back and saved beside the test program as
// pause_menu.png, hand_over.png, pause_chapters.png and
// pause_load_chapter.png for a person to look at.
#include "GameScenePixels.h"
#include "QORProfile.h"
#include "QORProfiles.h"
#include "QORUIScrollList.h"
#include "TextLegibility.h"
#include "VURNKeyTexts.h"
#include "VURNLoadTutorialDialog.h"
#include "VURNNextPlayerScene.h"
#include "VURNPauseScene.h"
#include "VURNSettingsButton.h"

#include <cstdlib>
#include <string>
#include <vector>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

class PausePixels : public GameScenePixels {
protected:
    void DrawAll() { Draw(*game, *renderer, CIwColour(0, 0, 0, 255)); }
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) {
            Brask::AnimTimeline::updateRunCount();
            for (unsigned s = 0; s < game->GetScenesCount(); ++s)
                game->GetScene(s)->update(16);
        }
    }
    // A pause scene made for the session as it now is, in place of the
    // board's, with its menu open and drawn; the frame saved under `file`.
    Ptr<VURN::PauseScene> OpenMenuAndDraw(const char* file) {
        game->RemoveScene(scene->GetPauseScene(), false);
        Ptr<VURN::PauseScene> pause(new VURN::PauseScene());
        game->AddScene(pause.get());
        pause->ShowPauseMenu();
        Settle(60);
        DrawAll();
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + file, kWidth, kHeight, true);
        return pause;
    }
};

TEST_F(PausePixels, ThePauseMenuDimsTheBoardOfASinglePlayerGame) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    session->GetSessionConfig()->gameType = VURN::GameSession::GTSinglePlayer;
    // The pause scene of a single-player game, in place of the free board's.
    game->RemoveScene(scene->GetPauseScene(), false);
    Ptr<VURN::PauseScene> pause(new VURN::PauseScene());
    game->AddScene(pause.get());
    Settle(10);
    DrawAll();
    // Above the dark band, away from the pause button: the board itself.
    const float probeX = 700, probeY = 200;
    const Pixel board = At(probeX, probeY);

    pause->ShowPauseMenu();
    Settle(60);
    DrawAll();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/pause_menu.png", kWidth, kHeight, true);

    const CIwColour dim = pause->GetDimBackground()->GetBgColor();
    EXPECT_EQ(0, dim.r + dim.g + dim.b);
    EXPECT_EQ(120, dim.a);
    // Black at alpha 120 keeps 135/255 of the board's light.
    const Pixel dimmed = At(probeX, probeY);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(board[c] * 135 / 255, dimmed[c], 4) << "channel " << c;

    // The buttons stand in the band: their wooden frames, lighter than the band.
    for (QOR::Component* button : {static_cast<QOR::Component*>(pause->GetResumeButton()),
                                   static_cast<QOR::Component*>(pause->GetRulebookButton())}) {
        const CIwFVec2 centre = button->GetWorldPosOfCenter2();
        EXPECT_GT(Count(centre.x - 150, centre.y - 40, centre.x + 150, centre.y + 40,
                        [](const Pixel& p) { return p[0] + p[1] + p[2] > 150; }),
                  200)
            << "a button is drawn at " << centre.x << ", " << centre.y;
    }
    game->RemoveScene(pause.get(), false);
}

// The open menu's session label and its session and version line, over
// the board's dimmed colours, each line clear of the next and legible.
TEST_F(PausePixels, ThePauseMenusSessionAndVersionLinesRead) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    session->GetSessionConfig()->gameType = VURN::GameSession::GTSinglePlayer;
    Ptr<VURN::PauseScene> pause = OpenMenuAndDraw("pause_menu_lines.png");
    ASSERT_NE(pause->GetSessionLabel(), nullptr);
    for (QOR::Component* lines : {(QOR::Component*)pause->GetSessionLabel(), (QOR::Component*)pause->GetVersionInfo()}) {
        for (const std::string& fault : TextLegibility::Faults(*lines, {0, 0, 2048, 1536}))
            ADD_FAILURE() << fault;
    }
    // The session, its version and the client's each on a row of its own,
    // all three inside the label (checked above), so no row covers another.
    EXPECT_EQ(3, pause->GetVersionInfo()->GetTextLabel()->GetLinesCount());
    game->RemoveScene(pause.get(), false);
}

// An online game's menu with the way back to the newest offline save, here
// the active challenge: the shortcut stands under the way to the lobby,
// inside the band, its caption legible. Saved as pause_last_challenge.png.
TEST_F(PausePixels, AnOnlineGamesShortcutToTheLastChallengeReads) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURNTest::UseEnglishTexts(*game);
    Ptr<QOR::Profile> profile(new QOR::Profile());
    profile->name = "ada";
    Ptr<QOR::Profiles> profiles(new QOR::Profiles());
    profiles->AddProfile(profile.get(), true);
    game->SetProfiles(profiles);
    writeHost("ram/profiles/ada/saves/challenges_state.yaml", "activeChallenge: zz\n");
    writeHost("ram/profiles/ada/saves/zz.events", "x");
    session->SetOnline(true);
    Ptr<VURN::PauseScene> pause = OpenMenuAndDraw("pause_last_challenge.png");
    VURN::SettingsButton* shortcut = pause->GetLastChallengeGameButton();
    ASSERT_EQ(pause->GetButtonPanel(), shortcut->GetParent());
    EXPECT_GT(shortcut->GetY(), pause->GetLeaveButton()->GetY());
    for (const std::string& fault : TextLegibility::Faults(*shortcut, {0, 0, 2048, 1536}))
        ADD_FAILURE() << fault;
    game->RemoveScene(pause.get(), false);
}

TEST_F(PausePixels, TheHandOverHidesTheBoardBehindBlack) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    game->SetHeadless(false);
    Ptr<VURN::Player> ada(new VURN::Player(0, nullptr, session.get()));
    ada->SetName("Ada");
    ada->SetPlayerColor(Brask::COLOR_RED);
    Ptr<VURN::NextPlayerScene> handOver(new VURN::NextPlayerScene());
    game->AddScene(handOver.get());
    handOver->ShowNextPlayerScene(ada.get());
    Settle(30);
    DrawAll();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/hand_over.png", kWidth, kHeight, true);

    // Nothing of the board shows around the window.
    for (const CIwFVec2 corner : {CIwFVec2(20, 20), CIwFVec2(2020, 20), CIwFVec2(20, 1500), CIwFVec2(2020, 1500)}) {
        const Pixel p = At(corner.x, corner.y);
        EXPECT_EQ(0, p[0] + p[1] + p[2]) << corner.x << ", " << corner.y;
    }
    // The window is drawn in the middle, with text on it.
    const CIwFVec2 centre = handOver->GetWindow()->GetWorldPosOfCenter2();
    EXPECT_GT(Count(centre.x - 400, centre.y - 60, centre.x + 400, centre.y + 60,
                    [](const Pixel& p) { return p[0] + p[1] + p[2] > 300; }),
              1000)
        << "the light window";
    game->RemoveScene(handOver.get(), false);
}

} // namespace

namespace {

// The tutorial's pause menu with its chapter list, over a tutorial board
// with the shipped English texts.
class TutorialPausePixels : public ScenePixels::GameScenePixels {
protected:
    bool IsTutorialBoard() const override { return true; }
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) {
            Brask::AnimTimeline::updateRunCount();
            for (unsigned s = 0; s < game->GetScenesCount(); ++s)
                game->GetScene(s)->update(16);
        }
    }
    Ptr<VURN::PauseScene> OpenMenu() {
        VURNTest::UseEnglishTexts(*game);
        game->RemoveScene(scene->GetPauseScene(), false);
        Ptr<VURN::PauseScene> pause(new VURN::PauseScene());
        game->AddScene(pause.get());
        pause->ShowPauseMenu();
        Settle(60);
        return pause;
    }
};

// The chapters hide the board: what is drawn over the list's rectangle is
// the same whether the board under it is drawn or not, and the rows' titles
// stand out from their plates.
TEST_F(TutorialPausePixels, TheChapterListHidesTheBoardAndItsTitlesRead) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<VURN::PauseScene> pause = OpenMenu();
    QOR::UIScrollList* list = pause->GetTutorialChaptersList();
    ASSERT_NE(list, nullptr);
    const CIwFVec2 topLeft = list->GetWorldPos2(CIwFVec2(0, 0));
    const float x0 = topLeft.x, y0 = topLeft.y;
    const float x1 = x0 + list->GetWidth(), y1 = y0 + list->GetHeight();
    std::vector<Pixel> withBoard;
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/pause_chapters.png", kWidth, kHeight, true);
    for (float y = y0 + 20; y < y1 - 20; y += 40)
        for (float x = x0 + 20; x < x1 - 20; x += 40)
            withBoard.push_back(At(x, y));
    // A bright board under the list.
    scene->GetRootArea()->SetBgType(QOR::Area::BgColor);
    scene->GetRootArea()->SetBgColor(255, 40, 40, 255);
    Draw(*game, *renderer, CIwColour(255, 255, 255, 255));
    size_t i = 0;
    int differ = 0;
    for (float y = y0 + 20; y < y1 - 20; y += 40)
        for (float x = x0 + 20; x < x1 - 20; x += 40) {
            const Pixel p = At(x, y);
            const Pixel& q = withBoard[i++];
            differ += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 12 ? 1 : 0;
        }
    EXPECT_EQ(differ, 0) << "of " << i << " points of the list, these show the board";
    // Every row's title: light letters on the row's dark plate (dimmer for a
    // locked chapter).
    for (const auto& [index, row] : list->GetViews()) {
        const CIwFVec2 r = row->GetWorldPos2(CIwFVec2(0, 0));
        if (r.y < y0 || r.y + row->GetHeight() > y1)
            continue;
        const float cy = r.y + row->GetHeight() / 2;
        const int light = Count(r.x + 200, cy - 20, r.x + 900, cy + 20,
                                [](const Pixel& p) { return p[0] + p[1] + p[2] > 180; });
        EXPECT_GT(light, 40) << "the title of row " << index;
    }
}

// "Start the chapter" stays inside its button in the dialog that asks
// whether to load the chosen chapter.
TEST_F(TutorialPausePixels, TheLoadDialogsCaptionsStayInsideTheirButtons) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<VURN::PauseScene> pause = OpenMenu();
    pause->ShowLoadTutorialDialog();
    Settle(60);
    VURN::LoadTutorialDialog* dialog = pause->GetLoadDialog();
    ASSERT_NE(dialog, nullptr);
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/pause_load_chapter.png", kWidth, kHeight, true);
    for (QOR::UITextButton* button : {dialog->GetYesButton(), dialog->GetNoButton()}) {
        QOR::BMLabel* caption = button->GetTextLabel();
        ASSERT_NE(caption, nullptr);
        SCOPED_TRACE(caption->GetText());
        const float scale = button->GetWorldScaleX();
        const float textWidth = caption->GetTextWidth() * caption->GetWorldScaleX();
        const float buttonLeft = button->GetWorldPos2(CIwFVec2(0, 0)).x;
        const float buttonWidth = button->GetWidth() * scale;
        const float textLeft = caption->GetWorldPos2(CIwFVec2(0, 0)).x +
                               (caption->GetWidth() * caption->GetWorldScaleX() - textWidth) / 2;
        EXPECT_GE(textLeft, buttonLeft + 20 * scale);
        EXPECT_LE(textLeft + textWidth, buttonLeft + buttonWidth - 20 * scale);
    }
}

} // namespace
