// The forfeiting decision menu and a pulsing reminder drawn for real over
// the board: the OpenGL back end through Mesa's software renderer under
// SDL's offscreen driver, saved beside the test program as
// forfeit_menu.png and reminder_pulse_a.png / _b.png for a person to look at.
#include "GameScenePixels.h"

#include "TextLegibility.h"
#include "VURNBasicInfoDialog.h"
#include "VURNDialog.h"
#include "VURNLabel.h"
#include "VURNGameSessionStates.h"
#include "VURNAvatar.h"
#include "VURNPlayer.h"
#include "VURNPlayersOverview.h"
#include "VURNReminder.h"
#include "QORBMLabel.h"
#include "VURNTokenBanks.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

class ScenePixelsInput : public GameScenePixels {
protected:
    int Bright(float x0, float y0, float x1, float y1) {
        return Count(x0, y0, x1, y1, [](const Pixel& p) { return p[0] + p[1] + p[2] > 300; });
    }
};

TEST_F(ScenePixelsInput, TheForfeitingMenuStandsInTheMiddleOfTheBoard) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    session->GetSessionConfig()->gameType = VURN::GameSession::GTMultiPlayer;
    // The menu's list clips its rows to the frame: it needs the frame's own size.
    game->UseSurface(kWidth, kHeight);
    Seat();
    Frames(5);
    DrawScene();
    const int before = Bright(700, 500, 1350, 1000);

    scene->ForfeitMenu();
    VURN::ActionMenu* menu = scene->GetDecisionMenu();
    ASSERT_NE(nullptr, menu);
    Frames(40);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/forfeit_menu.png", kWidth, kHeight, true);

    const float u = scene->GetUIScaling();
    const float centreX = menu->GetX() + menu->GetWidth() * u / 2;
    EXPECT_NEAR(1024, centreX, 2) << "centred";
    EXPECT_NEAR((1536 - menu->GetHeight() * u) * 0.5f, menu->GetY(), 1);
    EXPECT_NE(before, Bright(700, 500, 1350, 1000)) << "the menu is drawn over the board";
}

// A resigned single-player game ends with its result over the board: the
// text of the resignation and the others' places inside the dialog, its OK
// drawn at the bottom. Saved as resign_result.png.
TEST_F(ScenePixelsInput, TheResultOfAResignedGameStandsOverTheBoard) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    session->GetSessionConfig()->gameType = VURN::GameSession::GTSinglePlayer;
    game->UseSurface(kWidth, kHeight);
    Seat();
    Frames(5);
    DrawScene();
    scene->ResignCustomGame();
    VURN::BasicInfoDialog* result = scene->GetResignResult();
    ASSERT_NE(nullptr, result);
    VURN::ButtonRound* ok = result->GetOkButton();
    Frames(60);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/resign_result.png", kWidth, kHeight, true);
    VURN::Label* text = result->GetTextLabel();
    ASSERT_NE(nullptr, text);
    const CIwFVec2 textTop = text->GetWorldPosCenter2(CIwFVec2(0, 0));
    const CIwFVec2 textBottom = text->GetWorldPosCenter2(CIwFVec2(text->GetWidth(), text->GetHeight()));
    const CIwFVec2 top = result->GetWorldPosCenter2(CIwFVec2(0, 0));
    const CIwFVec2 bottom = result->GetWorldPosCenter2(CIwFVec2(result->GetWidth(), result->GetHeight()));
    EXPECT_GE(textTop.x, top.x);
    EXPECT_GE(textTop.y, top.y);
    EXPECT_LE(textBottom.x, bottom.x);
    EXPECT_LE(textBottom.y, bottom.y);
    const CIwFVec2 at = ok->GetWorldPosOfCenter2();
    EXPECT_GT(Bright(at.x - 100, at.y - 20, at.x + 100, at.y + 20), 0) << "its OK is drawn";
}

// The seat's own tableau: its figures, the population's cost on the raise
// button's yellow coin among them, read on what is under them.
TEST_F(ScenePixelsInput, TheFiguresOfTheSeatsTableauRead) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    game->UseSurface(kWidth, kHeight);
    VURN::Player& me = Seat();
    scene->ZoomInPlayer(&me, true);
    Frames(60);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/seat_tableau.png", kWidth, kHeight, true);
    std::vector<Ptr<QOR::Component>> raise;
    me.GetPlayerDesk()->GetChildrenByName("raise_pop", raise, true);
    ASSERT_EQ(1u, raise.size()) << "the raise button is on the tableau";
    for (const std::string& fault : TextLegibility::Faults(*me.GetPlayerDesk(), {0, 0, 2048, 1536}))
        ADD_FAILURE() << fault;
}

TEST_F(ScenePixelsInput, AMinimisedDialogsReminderPulsesBetweenFrames) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::Player& me = Seat();
    scene->ZoomInPlayer(&me, true);
    Ptr<VURN::GameSession::BaseState> state(new VURN::GameSession::BaseState(scene.get()));
    session->SetState(state, false);
    Ptr<VURN::UnresolvedAction> loss(new VURN::UnresolvedAction(VURN::UnresolvedAction::PopulationLoss, nullptr));
    me.AddUnresolvedAction(loss.get(), false);
    state->SetCurrentlyResolvedAction(loss.get());
    Ptr<VURN::Dialog> dialog(new VURN::Dialog());
    dialog->SetSize(900, 500);
    dialog->SetClosedWithEsc(true);
    scene->GetRootArea()->Add(dialog);
    dialog->Show();
    scene->SetDialogForCurrentUnresolvedAction(dialog);
    Frames(30);
    EXPECT_TRUE(scene->OnBackButtonTapped());
    ASSERT_FALSE(dialog->IsShown());
    scene->EmphasizeVisualNotification();
    Frames(30);

    VURN::Reminder* reminder = me.GetReminderOnIndex(0);
    ASSERT_NE(nullptr, reminder);
    ASSERT_TRUE(reminder->HasVisualState(QOR::Component::Pulsing));
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/reminder_pulse_a.png", kWidth, kHeight, true);
    Frames(25);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/reminder_pulse_b.png", kWidth, kHeight, true);
    // The two frames are saved for a person to compare; the bare board of
    // this fixture lays the reminder bar partly under the card row, so the
    // pulse is checked on the reminder's state rather than on its pixels.
    EXPECT_TRUE(reminder->HasVisualState(QOR::Component::Pulsing));
    EXPECT_FALSE(dialog->IsShown());
    session->SetState(nullptr, false);
}

} // namespace

namespace {

// The window a tester played in, 1280 x 800, drawn as the program draws it.
class WideScenePixels : public ScenePixels::GameScenePixels {
protected:
    static constexpr int kWideWidth = 1280, kWideHeight = 800;
    WideScenePixels() {
        windowWidth = kWideWidth;
        windowHeight = kWideHeight;
    }
};

// The result of a resigned game over the darkened board: the dialog with
// its OK wholly in the window, and nothing of the board (the End-turn
// button included) left bright over the darkening.
TEST_F(WideScenePixels, TheResignationsResultAndItsOKStandInTheWindowOverTheDarkening) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    session->GetSessionConfig()->gameType = VURN::GameSession::GTSinglePlayer;
    Seat();
    Frames(5);
    // The light of the control bar (the End-turn button's place) before,
    // right of where the dialog will stand.
    QOR::Component* bar = scene->GetControlArea();
    ASSERT_NE(nullptr, bar);
    TextLegibility::Box place = TextLegibility::WorldBox(*bar);
    place.x0 = std::max(place.x0, 1024 + 1400 / 2 * scene->GetUIScaling() + 80);
    ASSERT_LT(place.x0, place.x1);
    auto light = [&] {
        long sum = 0;
        for (float y = place.y0; y < place.y1; y += 8)
            for (float x = place.x0; x < place.x1; x += 8) {
                const Pixel p = AtWindow(*game, x, y, kWideHeight);
                sum += p[0] + p[1] + p[2];
            }
        return sum;
    };
    DrawWindow(*game, *renderer, CIwColour(0, 0, 0, 255), kWideWidth, kWideHeight);
    const long before = light();
    scene->ResignCustomGame();
    VURN::BasicInfoDialog* result = scene->GetResignResult();
    ASSERT_NE(nullptr, result);
    Frames(60);
    DrawWindow(*game, *renderer, CIwColour(0, 0, 0, 255), kWideWidth, kWideHeight);
    EXPECT_LT(light(), before * 3 / 4) << "the control bar is darkened with the board";
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/resign_result_wide.png", kWideWidth, kWideHeight,
                               true);
    const Brask::VirtualScreen* screen = game->GetVirtualScreen();
    ASSERT_NE(nullptr, screen);
    const TextLegibility::Box canvas{0, 0, screen->canvasWidth, screen->canvasHeight};
    const TextLegibility::Box ok = TextLegibility::WorldBox(*result->GetOkButton());
    EXPECT_TRUE(TextLegibility::Inside(ok, canvas)) << "OK at " << ok.y0 << " to " << ok.y1 << " of " << canvas.y1;
    for (const std::string& fault : TextLegibility::Misplaced(*result, canvas))
        ADD_FAILURE() << fault;
}

// The cost of raising a worker on the raise button's coin beside the
// worker pool, as the wide board shows it: every figure lies on the coin's
// face, none half off its edge. Saved as raise_cost_wide.png.
TEST_F(WideScenePixels, TheRaiseCostStandsOnItsCoin) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Seat();
    Frames(5);
    VURN::TokenBanks* banks = Seat().GetTokenBanks();
    ASSERT_NE(nullptr, banks);
    QOR::Area& coin = *banks->GetRaisePopulationButton();
    QOR::BMLabel& cost = *banks->GetPopulationCostLabel();
    ASSERT_TRUE(coin.IsVisible());
    ASSERT_TRUE(cost.IsVisible());
    DrawWindow(*game, *renderer, CIwColour(0, 0, 0, 255), kWideWidth, kWideHeight);
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/raise_cost_wide.png", kWideWidth, kWideHeight, true);
    // The coin's face: the picture's disc less its dark rim.
    const TextLegibility::Box disc = TextLegibility::WorldBox(coin);
    const float cx = (disc.x0 + disc.x1) / 2, cy = (disc.y0 + disc.y1) / 2;
    const float face = (disc.x1 - disc.x0) / 2 * 0.88f;
    const TextLegibility::Box inLabel = TextLegibility::TextBoxInLabel(cost);
    const TextLegibility::Box figures = TextLegibility::WorldBox(cost, inLabel.x0, inLabel.y0, inLabel.x1, inLabel.y1);
    for (float x : {figures.x0, figures.x1})
        for (float y : {figures.y0, figures.y1})
            EXPECT_LE(std::hypot(x - cx, y - cy), face)
                << "a corner of \"" << cost.GetText() << "\" at (" << x - cx << ", " << y - cy
                << ") from the coin's centre, its face " << face << " across";
}

// The question whether to resign darkens the board under the top layer:
// the parts the board keeps there (the control bar with End turn, the top
// bar) stay bright. The result of the resigned game darkens them too, also
// after the board's state has set its controls again, as it does when the
// pause menu closes.
TEST_F(WideScenePixels, TheResignationsResultDarkensTheControlBarWhichTheQuestionLeavesBright) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    session->GetSessionConfig()->gameType = VURN::GameSession::GTSinglePlayer;
    Seat();
    scene->ShowControlArea();
    Frames(5);
    const float dialogLeft = 1024 - 1400 / 2 * scene->GetUIScaling(), dialogRight = 2048 - dialogLeft;
    struct Part {
        const char* name;
        TextLegibility::Box box;
        bool topLayer;
    };
    TextLegibility::Box bar = TextLegibility::WorldBox(*scene->GetControlArea());
    bar.x0 = std::max(bar.x0, dialogRight + 80);
    TextLegibility::Box top = TextLegibility::WorldBox(*scene->GetTopBar());
    top.x1 = std::min(top.x1, dialogLeft - 80);
    // The board between the two bars, left of the dialog.
    const TextLegibility::Box board{40, top.y1 + 40, dialogLeft - 80, bar.y0 - 40};
    const Part parts[] = {{"the control bar", bar, true}, {"the top bar", top, true}, {"the board", board, false}};
    auto light = [&](const TextLegibility::Box& box) {
        long sum = 0;
        for (float y = box.y0; y < box.y1; y += 8)
            for (float x = box.x0; x < box.x1; x += 8) {
                const Pixel p = AtWindow(*game, x, y, kWideHeight);
                sum += p[0] + p[1] + p[2];
            }
        return sum;
    };
    DrawWindow(*game, *renderer, CIwColour(0, 0, 0, 255), kWideWidth, kWideHeight);
    long before[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_LT(parts[i].box.x0, parts[i].box.x1) << parts[i].name;
        ASSERT_LT(parts[i].box.y0, parts[i].box.y1) << parts[i].name;
        before[i] = light(parts[i].box);
        ASSERT_GT(before[i], 0) << parts[i].name;
    }
    struct Step {
        const char* name;
        std::function<bool()> open;
        bool darkensTopLayer;
    };
    const Step steps[] = {
        {"the question",
         [&] {
             scene->ForfeitMenu();
             return scene->GetForfeitWindow() != nullptr;
         },
         false},
        {"the result",
         [&] {
             scene->ResignCustomGame();
             return scene->GetResignResult() != nullptr;
         },
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(step.open());
        Frames(60);
        scene->ShowControlArea();
        Frames(5);
        DrawWindow(*game, *renderer, CIwColour(0, 0, 0, 255), kWideWidth, kWideHeight);
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/resign_darkening_" +
                                       (step.name[4] == 'q' ? "question" : "result") + ".png",
                                   kWideWidth, kWideHeight, true);
        for (int i = 0; i < 3; ++i) {
            const long now = light(parts[i].box);
            if (!parts[i].topLayer || step.darkensTopLayer)
                EXPECT_LT(now, before[i] * 3 / 4) << parts[i].name << " is darkened";
            else
                EXPECT_GT(now, before[i] * 9 / 10) << parts[i].name << " stays bright";
        }
    }
}

} // namespace

namespace {

struct SeatPlateWindow {
    int width, height;
};

// The players' column at the right edge of the board in the windows
// testers played in, with the long Spanish names of the seats.
class SeatPlatePixels : public ScenePixels::GameScenePixels, public ::testing::WithParamInterface<SeatPlateWindow> {
protected:
    SeatPlatePixels() {
        windowWidth = GetParam().width;
        windowHeight = GetParam().height;
    }
    void TearDown() override {
        if (session)
            session->RemoveAllPlayers();
        others.clear();
        ScenePixels::GameScenePixels::TearDown();
    }
    // The contrast of a box's letters against its ground on the window's
    // frame; 0 for a box partly off the window, whose letters are cut.
    double WindowContrast(const TextLegibility::Box& box) {
        const Brask::VirtualScreen* screen = game->GetVirtualScreen();
        if (box.x0 < 0 || box.y0 < 0 || box.x1 > screen->canvasWidth || box.y1 > screen->canvasHeight)
            return 0;
        std::vector<double> lum;
        for (float y = box.y0; y < box.y1; y += 2)
            for (float x = box.x0; x < box.x1; x += 2)
                lum.push_back(TextLegibility::Luminance(AtWindow(*game, x, y, windowHeight)));
        if (lum.empty())
            return 0;
        std::vector<double> sorted = lum;
        std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
        const double ground = sorted[sorted.size() / 2];
        double ink = ground;
        for (double l : lum)
            if (std::abs(l - ground) > std::abs(ink - ground))
                ink = l;
        return (std::max(ink, ground) + 0.05) / (std::min(ink, ground) + 0.05);
    }
    std::vector<Ptr<VURN::Player>> others;
};

// Every seat's name plate and its name lie inside the window, whether the
// seat shows its strength badge or not.
TEST_P(SeatPlatePixels, EverySeatsNamePlateAndNameStayInTheWindow) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Seat().SetName("Jugador verde");
    Seat().SetPlayerColor(Brask::COLOR_GREEN);
    const struct {
        const char* name;
        Brask::Color colour;
    } more[] = {{"Jugador amarillo", Brask::COLOR_YELLOW}, {"Mira", Brask::COLOR_RED}};
    for (const auto& m : more) {
        VURN::Player* seat = new VURN::Player(session.get());
        seat->SetID(Brask::PlayerID((int)others.size() + 1));
        seat->SetName(m.name);
        seat->SetPlayerColor(m.colour);
        session->AddPlayer(seat);
        others.push_back(Ptr<VURN::Player>(seat));
    }
    scene->RebuildPlayerOverviews();
    VURN::PlayersOverview* overview = scene->GetPlayersOverview();
    ASSERT_NE(nullptr, overview);
    ASSERT_EQ(3u, overview->GetAvatars().size());
    const Brask::VirtualScreen* screen = game->GetVirtualScreen();
    ASSERT_NE(nullptr, screen);
    const TextLegibility::Box canvas{0, 0, screen->canvasWidth, screen->canvasHeight};
    for (bool strength : {false, true}) {
        SCOPED_TRACE(strength ? "with the strength badges" : "without the strength badges");
        overview->SetVisibleStrength(strength, false);
        Frames(30);
        DrawWindow(*game, *renderer, CIwColour(0, 0, 0, 255), windowWidth, windowHeight);
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/seat_plates_" + std::to_string(windowWidth) + "x" +
                                       std::to_string(windowHeight) + (strength ? "_strength" : "") + ".png",
                                   windowWidth, windowHeight, true);
        for (const Ptr<VURN::Avatar>& avatar : overview->GetAvatars()) {
            const TextLegibility::Box plate = TextLegibility::WorldBox(*avatar->GetNamePlate());
            EXPECT_TRUE(TextLegibility::Inside(plate, canvas))
                << avatar->GetNameLabel()->GetText() << ": the plate from " << plate.x0 << " to " << plate.x1
                << " in a window " << canvas.x1 << " wide";
            for (const std::string& fault : TextLegibility::Misplaced(*avatar, canvas))
                ADD_FAILURE() << fault;
            // The name as drawn: its letters stand out from the plate.
            QOR::BMLabel& name = *avatar->GetNameLabel();
            const TextLegibility::Box in = TextLegibility::TextBoxInLabel(name);
            const TextLegibility::Box text = TextLegibility::WorldBox(name, in.x0, in.y0, in.x1, in.y1);
            EXPECT_GE(WindowContrast(text), TextLegibility::kLeastContrast) << name.GetText();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SeatPlatePixels, ::testing::Values(SeatPlateWindow{1280, 800}, SeatPlateWindow{1000, 700}),
                         [](const ::testing::TestParamInfo<SeatPlateWindow>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
