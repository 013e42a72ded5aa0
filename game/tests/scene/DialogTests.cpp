// In-game dialogs on the board: where and how large they show, the scene's
// stack of shown dialogs, the windows they close, and the information
// dialog state that waits for a dialog to be closed.
#include "SceneWorld.h"
#include "VURNGameSessionStates.h"

#include "BraskGestureEvent.h"
#include "VURNInitGameState.h"
#include "VURNMyCard.h"
#include "VURNShowInfoDialogState.h"

using SceneTest::SceneWorld;

namespace {

// The dialog is put on the board but not shown; callers do that themselves. It needs the parent,
// since CenterDialog does nothing without one.
Brask::Ptr<VURN::Dialog> MakeDialog(VURN::GameScene& scene, float width, float height) {
    Brask::Ptr<VURN::Dialog> dialog(new VURN::Dialog());
    dialog->SetSize(width, height);
    scene.GetRootArea()->Add(dialog);
    return dialog;
}

TEST(Dialog, ScalesItsContentToTheScreenHeightWithinLimits) {
    SceneWorld world;
    struct Case {
        const char* name;
        float height;
        bool fixed;
        float scale;
    };
    // 2048 x 1536: 1536 - 160 = 1376 units are available.
    const Case cases[] = {
        {"low content counts as 600", 200, false, 1.0f},
        {"fits", 1000, false, 1.0f},
        {"too high", 2000, false, 1376.0f / 2000.0f},
        {"far too high stops at 0.5", 5000, false, 0.5f},
        {"fixed scale", 5000, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A height of 2000 gives 1376 / 2000 = 0.688. 5000 would give about 0.275 and is held at
        // 0.5. Content that fits is not enlarged, and with fixedScale even 5000 stays at 1.
        Brask::Ptr<VURN::Dialog> dialog = MakeDialog(*world.scene, 800, c.height);
        dialog->fixedScale = c.fixed;
        EXPECT_FLOAT_EQ(c.scale, dialog->CalculateScaleByScreenHeight());
        dialog->RemoveFromParent();
    }
}

TEST(Dialog, SitsThirtyPercentDownTheFreeSpaceBelowTheInfoBar) {
    SceneWorld world;
    Brask::Ptr<VURN::Dialog> dialog = MakeDialog(*world.scene, 800, 400);
    // The position is the dialog's middle: 2048 / 2 = 1024 across, and 83 + 300 + 255.9 = 638.9
    // down, where 300 is half the counted height. The 400 set above counts as 600, the least
    // height.
    dialog->CenterDialog();
    // Content 600 high at scale 1 under the 83-unit bar: 1453 free, 853 spare.
    EXPECT_FLOAT_EQ(1024.0f, dialog->GetX());
    EXPECT_NEAR(83 + 300 + 0.3f * 853, dialog->GetY(), 0.01f);

    // A title above the frame counts into the content.
    dialog->CreateTitle("Title", false);
    // The 152 above the frame and the 400 of the frame make 552, still under the least height, so
    // the block stays 600 high.
    const std::array<float, 2> block = dialog->GetDialogTopOffsetAndHeight();
    EXPECT_FLOAT_EQ(152.0f, block[0]);
    EXPECT_FLOAT_EQ(600.0f, block[1]);
    EXPECT_FLOAT_EQ(1200.0f, dialog->GetTitleBar()->GetWidth());

    // Without a parent nothing moves.
    Brask::Ptr<VURN::Dialog> loose(new VURN::Dialog());
    // Starting away from zero makes a move to the origin show up as well as one to the middle.
    loose->SetPosition(5, 6);
    loose->CenterDialog();
    EXPECT_FLOAT_EQ(5.0f, loose->GetX());
}

TEST(Dialog, ShowingRegistersWithTheSceneAndHidingUnregisters) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    Brask::Ptr<VURN::Dialog> first = MakeDialog(scene, 800, 600);
    Brask::Ptr<VURN::Dialog> second = MakeDialog(scene, 800, 600);
    EXPECT_EQ(nullptr, scene.GetCurrentlyShownDialog()) << "none before the first show";
    first->Show();
    first->Show(); // a second show registers nothing more
    second->Show();
    EXPECT_TRUE(first->IsShown());
    EXPECT_TRUE(first->IsVisible());
    ASSERT_EQ(2u, scene.GetShownDialogs().size());
    EXPECT_EQ(second, scene.GetShownDialogs().back());
    EXPECT_EQ(second.get(), scene.GetCurrentlyShownDialog());
    EXPECT_FLOAT_EQ(670.0f, first->GetMinimizeButton()->GetX());

    // The older dialog is hidden first, so an entry leaves from beneath the newest, which has to
    // stay the current one.
    first->Hide(false);
    EXPECT_FALSE(first->IsShown());
    ASSERT_EQ(1u, scene.GetShownDialogs().size());
    EXPECT_EQ(second, scene.GetShownDialogs().front());
    EXPECT_EQ(second.get(), scene.GetCurrentlyShownDialog());
    // The list is already changed when Hide returns, but the parent is checked after these frames,
    // so that a removal due at the end of the hiding has had time to happen.
    world.Frame(700);
    world.Frame(16);
    EXPECT_EQ(scene.GetRootArea(), first->GetParent()) << "Hide(false) keeps the dialog on the board";

    second->Hide(true);
    world.Frame(700);
    world.Frame(16);
    // Hide(true) takes the dialog off the board; the test's own pointer keeps the object alive to
    // be asked for its parent.
    EXPECT_EQ(nullptr, second->GetParent());
    EXPECT_TRUE(scene.GetShownDialogs().empty());
    EXPECT_EQ(nullptr, scene.GetCurrentlyShownDialog());
}

// The states' texts are the running game's "gameStrings" table.
TEST(Dialog, TheStatesReadTheGamesTextTable) {
    SceneWorld world;
    // This is called without a state or a session object, so the table has to be found through the
    // running game, which the SceneWorld provides.
    Brask::Ptr<QOR::StringManager> texts = VURN::GameSession::BaseState::GStrings();
    ASSERT_NE(nullptr, texts);
    EXPECT_EQ(world.game->GetGTexts(), texts);
}

TEST(Dialog, TheMinimizeButtonHidesTheDialog) {
    SceneWorld world;
    Brask::Ptr<VURN::Dialog> dialog = MakeDialog(*world.scene, 800, 600);
    dialog->Show();
    Brask::TapGestureEvent tap;
    // The first argument is the component that was hit. A tap on the dialog's own surface is
    // reported as handled but does not close it.
    EXPECT_TRUE(dialog->ProcessGesture(dialog.get(), &tap));
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(dialog->ProcessGesture(dialog->GetMinimizeButton(), &tap));
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(VURN::Button::Pushed, dialog->GetMinimizeButton()->GetState());
    EXPECT_FALSE(dialog->ProcessGesture(world.scene->GetTopBar(), &tap));
}

TEST(Dialog, ShowingClosesTheOtherWindowsAndKeepsTheZoomAreaOnRequest) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    Brask::Ptr<VURN::MyCard> card(new VURN::MyCard());
    for (bool closesZoom : {true, false}) {
        SCOPED_TRACE(closesZoom);
        scene.GetZoomArea()->Show(world.players[0].get(), VURN::ZoomArea::VTBuildings);
        scene.GetCardDetailArea()->Show(card.get(), false, nullptr);
        Brask::Ptr<VURN::Dialog> dialog = MakeDialog(scene, 800, 600);
        // Show acts on this flag, so it has to be set before the call. The card detail closes
        // whatever the flag says.
        dialog->closesZoomArea = closesZoom;
        dialog->Show();
        EXPECT_FALSE(scene.GetCardDetailArea()->IsShown());
        EXPECT_EQ(!closesZoom, scene.GetZoomArea()->IsShown());
        dialog->Hide(true);
        // With the flag false the dialog has left the zoom area open, so the pass closes it
        // itself.
        scene.GetZoomArea()->Hide();
    }
}

TEST(ShowInfoDialogState, ShowsTheDialogUntilItIsClosedThenReturns) {
    SceneWorld world;
    // A person at the table: the dialog is not closed for them.
    world.game->SetHeadless(false);
    VURN::GameSession& session = *world.session;
    Brask::Ptr<QOR::State> below = session.GetCurrentState();
    auto* init = dynamic_cast<VURN::GameSession::InitGameState*>(below.get());
    ASSERT_NE(nullptr, init) << "the board starts the game in its set-up state";
    EXPECT_TRUE(init->WasEntered());

    Brask::Ptr<VURN::Dialog> dialog(new VURN::Dialog());
    dialog->SetSize(800, 600);
    Brask::Ptr<VURN::GameSession::ShowInfoDialogState> state(
        new VURN::GameSession::ShowInfoDialogState(world.scene.get(), dialog));
    // Nothing before this adds the dialog to the board or shows it: entering the state does both
    // and links the dialog back to the state through stateLink.
    session.SetSubState(state, true);
    EXPECT_EQ(world.scene->GetRootArea(), dialog->GetParent());
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(state.get(), dialog->stateLink.get());

    // However long the player reads, the state waits.
    for (int frame = 0; frame < 100; ++frame)
        session.update(100);
    EXPECT_EQ(state, session.GetCurrentState());

    // FinishOwnerState reaches the state through stateLink; after the next update the session is
    // back in the state below and the dialog is hidden.
    dialog->FinishOwnerState();
    session.update(100);
    EXPECT_EQ(below, session.GetCurrentState());
    EXPECT_FALSE(dialog->IsShown());
}

TEST(ShowInfoDialogState, ADialogOutlivingItsStateKeepsNoDanglingLink) {
    SceneWorld world;
    Brask::Ptr<VURN::Dialog> dialog(new VURN::Dialog());
    {
        Brask::Ptr<VURN::GameSession::ShowInfoDialogState> state(
            new VURN::GameSession::ShowInfoDialogState(world.scene.get(), dialog));
        // Init is called directly and no session is given the state, so the end of this block
        // drops the test's pointer to it. The link must then read null by itself, since the dialog
        // lives on.
        state->Init();
        EXPECT_NE(nullptr, dialog->stateLink.get());
    }
    EXPECT_EQ(nullptr, dialog->stateLink.get());
    dialog->FinishOwnerState(); // nothing to mark, no crash
}

} // namespace

namespace {

TEST(BoardWindows, TheBoardKeepsItsOwnDialogsHiddenAndItsPauseMenuAbove) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    ASSERT_NE(nullptr, scene.GetPauseScene());
    EXPECT_NE(nullptr, scene.GetPauseScene()->GetPauseButton());
    EXPECT_FALSE(scene.GetPauseScene()->IsPauseMenuShown());
    scene.GetPauseScene()->ShowPauseMenu();
    EXPECT_TRUE(scene.GetPauseScene()->IsPauseMenuShown());

    VURN::ConfirmEndTurnDialog* confirm = scene.GetConfirmEndTurnDialog();
    ASSERT_NE(nullptr, confirm);
    EXPECT_FALSE(confirm->IsVisible());
    EXPECT_FLOAT_EQ(1024.0f, confirm->GetX());
    // Owning a dialog does not register it: the list holds dialogs that were shown, and the
    // confirm dialog has so far been made and placed.
    EXPECT_TRUE(scene.GetShownDialogs().empty());

    // The board's own dialogs leave the zoom area open, and close each other.
    VURN::Dialog* help = scene.GetTacticsHelpDialog();
    EXPECT_FALSE(help->closesZoomArea);
    EXPECT_TRUE(help->closeImageIsX);
    scene.DoZoomInPlayer(world.players[0].get()); // the bank detail shows the zoomed player's banks
    scene.GetZoomArea()->Show(world.players[0].get(), VURN::ZoomArea::VTArmy);
    help->Show();
    EXPECT_TRUE(scene.GetZoomArea()->IsShown());
    // Two plain dialogs can be shown together, as the registration test does, but showing this one
    // of the board's own hides the other.
    scene.GetTokenBanksDetailDialog()->Show();
    EXPECT_FALSE(help->IsShown());
    EXPECT_TRUE(scene.GetTokenBanksDetailDialog()->IsShown());
}

TEST(BoardWindows, ACaptionGrowsStaysAndLeavesAfterItsAnimation) {
    SceneWorld world;
    Brask::Ptr<VURN::Caption> caption = world.scene->GetCaptionManager()->AddCaption("Politics");
    EXPECT_STREQ("Captions_DE/Politics.png", VURN::Caption::PicturePath("DE", "Politics").c_str());
    EXPECT_EQ(world.scene->GetRootArea(), caption->GetParent());
    EXPECT_FLOAT_EQ(1024.0f, caption->GetX());
    EXPECT_FLOAT_EQ(430.0f, caption->GetY());
    world.Frame(0);
    EXPECT_NEAR(0.3f, caption->GetAnimatedScaleXInTime(0.0f, true), 1e-4f);
    EXPECT_NEAR(1.0f, caption->GetAnimatedScaleXInTime(1.0f, true), 1e-4f);
    // 17 frames of 100 make 1700 ms, just short of 400 + 1200 + 200 = 1800, so the caption is
    // still up; three more reach 2000 and it has left.
    for (int i = 0; i < 17; ++i)
        world.Frame(100);
    EXPECT_EQ(world.scene->GetRootArea(), caption->GetParent());
    for (int i = 0; i < 3; ++i)
        world.Frame(100);
    EXPECT_EQ(nullptr, caption->GetParent()) << "gone after 0.4 + 1.2 + 0.2 s";
}

} // namespace
