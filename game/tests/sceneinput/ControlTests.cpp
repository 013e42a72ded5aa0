// The control bar and top bar seen from the scene: the action slots and
// the leader reminder filled from a player's rules model, the answer
// buttons hidden together, the log button moved for an online account,
// the end of the game asked to send its result again after a lost
// connection, and the music following the reminders of a war.
#include "KeptMessages.h"
#include "InputWorld.h"

#include "BraskConfig.h"
#include "BraskConsoleLog.h"
#include "BraskOnlineAccount.h"
#include "QORProfiles.h"
#include "VURNCivil.h"
#include "VURNGameEvent.h"
#include "VURNGameSessionStates.h"
#include "VURNPlayerImage.h"
#include "VURNUnresolvedAction.h"

#include <memory>
#include <string>
#include <vector>

using Brask::Ptr;
using SceneInputTest::InputWorld;
using VURN::UnresolvedAction;

namespace {

// Each test puts a player, session or profile into a known state, makes the scene react and reads
// back what is visible, where it stands or which song plays. One world serves a whole test, except
// in the account test, which builds a world per case because the profiles go in through the
// constructor's callback. Objects that a test lends to its world, such as the leader cards or the
// end-of-game state, are taken back before the test returns. Leader cards are made from an id
// alone, and the reminder is found by searching the slots' component tree.
Ptr<VURN::Civil> Leader(const char* id) {
    Brask::ConfigMapping node;
    node.Set("id", id);
    return Ptr<VURN::Civil>(new VURN::Civil(node));
}

// The leader's token is the slots' only 70 x 70 picture.
bool LeaderTokenShown(const QOR::Component& slots) {
    // The search goes through the whole tree and ends at components without children. Only the
    // matching picture's own visibility counts: a visible token under a hidden parent is still
    // reported as shown. The slots component itself is not measured.
    for (const auto& child : slots.GetChildren())
        if ((child->IsVisible() && child->GetWidth() == 70 && child->GetHeight() == 70) || LeaderTokenShown(*child))
            return true;
    return false;
}

TEST(SceneControls, TheLeaderReminderShowsOnlyForUlmaridsExtraActionChoice) {
    InputWorld world;
    VURN::Player& me = *world.players[0];
    VURN::PlayerImage& image = *me.GetPlayerImage();
    Ptr<VURN::Civil> ulmarid = Leader("ULMARID");
    Ptr<VURN::Civil> someone = Leader("MOSES");
    struct Case {
        VURN::Civil* leader;
        int mode;
        bool shown;
    };
    // Only the second row has both the leader and mode 2; each other row breaks one of these
    // conditions. The rows share a world, so the third also proves that a token shown by the
    // second is taken away again.
    for (const Case& c : {Case{ulmarid.get(), 1, false}, Case{ulmarid.get(), 2, true}, Case{someone.get(), 2, false},
                          Case{nullptr, 2, false}}) {
        image.leader = c.leader;
        image.ulmaridMode = c.mode;
        world.scene->UpdateActionAreaFromPlayer(&me);
        EXPECT_EQ(c.shown, LeaderTokenShown(*world.scene->GetActionSlots()))
            << (c.leader ? c.leader->GetIdentifier().c_str() : "no leader") << " mode " << c.mode;
    }
    // The cards are declared after the world and so released before it; the image must not keep
    // pointing at them.
    image.leader = nullptr;
}

TEST(SceneControls, HidingTheBarHidesTheSixAnswersAndShowsTheSlots) {
    InputWorld world;
    VURN::GameScene& scene = *world.scene;
    scene.ZoomInPlayer(world.players[0].get(), true);
    scene.ShowControlArea();
    std::vector<VURN::Button*> answers = {scene.GetCancelButton().get(), scene.GetEndTurnButton().get(),
                                          scene.GetUndoButton().get(),   scene.GetRedoButton().get(),
                                          scene.GetConfirmButton().get(), scene.GetPassPoliticButton().get()};
    // All six start visible, so that a hidden button afterwards is the work of HideControlArea and
    // not its starting state.
    for (VURN::Button* button : answers) {
        ASSERT_NE(nullptr, button);
        button->SetVisible(true);
    }
    // The continue button and the slots start opposite to the answers' expected change: the first
    // must stay visible, the second must come back.
    scene.GetContinueButton()->SetVisible(true);
    scene.GetActionSlots()->SetVisible(false);
    scene.HideControlArea();
    for (VURN::Button* button : answers)
        EXPECT_FALSE(button->IsVisible());
    EXPECT_TRUE(scene.GetContinueButton()->IsVisible());
    EXPECT_TRUE(scene.GetControlArea()->IsVisible());
    EXPECT_TRUE(scene.GetActionSlots()->IsVisible());
    EXPECT_EQ(scene.GetControlArea()->GetEndTurnButton(), scene.GetEndTurnButton()) << "the bar's own buttons";
}

TEST(SceneControls, AnOnlineAccountMovesTheLogButtonOutsideTheTutorial) {
    struct Case {
        bool account;
        bool tutorial;
        float x;
    };
    // The move needs an account and no tutorial: 42.5 becomes 190.5 in the second row alone.
    for (const Case& c : {Case{false, false, 42.5f}, Case{true, false, 190.5f}, Case{true, true, 42.5f}}) {
        InputWorld world(
            [&c](VURN::SessionConfig&) {
                Ptr<QOR::Profiles> profiles(new QOR::Profiles());
                Ptr<QOR::Profile> profile(new QOR::Profile());
                profile->name = "Ann";
                if (c.account)
                    profile->onlineAccount = new Brask::OnlineAccount();
                profiles->AddProfile(profile.get(), true);
                QOR::GetQORGame()->SetProfiles(profiles);
            },
            c.tutorial);
        EXPECT_FLOAT_EQ(c.x, world.scene->GetLogButton()->GetX()) << c.account << c.tutorial;
        // LOG_BUT_X is a static shared by all worlds, so the third row also catches a 190.5 left
        // over from the second.
        EXPECT_FLOAT_EQ(c.x, VURN::GameScene::LOG_BUT_X);
        VURN::GameScene& scene = *world.scene;
        EXPECT_FLOAT_EQ(scene.GetLogButton()->GetRight() + 30, scene.GetInfoLabel()->GetX()) << "the info line follows";
        // An offline game with an account tells the server it plays; without
        // a connection the notice waits in the net client.
        EXPECT_EQ(c.account ? 1 : 0, QORTest::KeptMessages(Brask::GetGame()->GetNetClient(), "set_client_online_state"));
    }
}

TEST(SceneControls, ALostConnectionAsksTheEndOfGameToSendAgainOnlyWithoutItsRank) {
    InputWorld world;
    world.scene->OnConnectionLost(); // no end of the game: nothing to do
    Ptr<VURN::GameSession::EndOfGame> end(new VURN::GameSession::EndOfGame(world.scene.get()));
    world.session->SetCurrentState(end);
    // The resend expected below holds for an end of the game without ranked data, so this is
    // checked first.
    ASSERT_EQ(nullptr, end->GetRankedData());
    world.scene->OnConnectionLost();
    EXPECT_TRUE(end->IsResendPending());
    world.session->SetCurrentState(nullptr);
}

TEST(SceneControls, TheMusicFollowsAPendingWar) {
    InputWorld world;
    VURN::Player& me = *world.players[0];
    VURN::Player& other = *world.players[1];
    // An age's song lies two places after the age's number: age 1 gives song value 3.
    const VURN::Game::SongType ageSong = VURN::Game::SongType(world.session->GetCurrentAge() + 2);
    world.App().StartSong(ageSong, false);
    Ptr<UnresolvedAction> war(
        new UnresolvedAction(UnresolvedAction::War, VURN::BaseGameEvent::GetMilitaryByID("WAR_I"), &other, &me, 0));
    me.AddUnresolvedAction(war.get(), false);
    EXPECT_EQ(VURN::Game::SONG_WAR, world.App().GetCurrentSong());
    me.ResolveCurrentWar();
    EXPECT_EQ(ageSong, world.App().GetCurrentSong());
    me.UndoResolveCurrentAction();
    EXPECT_EQ(VURN::Game::SONG_WAR, world.App().GetCurrentSong()) << "an undone resolution brings the war back";
    // The second way for a war to end: removed instead of resolved, the age's song must return
    // just the same.
    me.RemoveUnresolvedAction(war.get());
    EXPECT_EQ(ageSong, world.App().GetCurrentSong());
}

} // namespace
