// The base every rules state stands on: names, the questions about the
// local and the turn player, and when replayed moves slow down.
#include "SceneWorld.h"
#include "VURNGameSessionStates.h"
#include "VURNInitGameState.h"
#include "VURNProfile.h"
#include "VURNShowInfoDialogState.h"
#include "VURNTutorial.h"

#include <cstring>
#include <string>

using SceneTest::SceneWorld;
using VURN::GameSession;

namespace {

// Builds every listed state on one scene, mostly with null for the cards and targets. That is
// enough because no state is made current here; the test only asks each one for its name and its
// two flags.
TEST(StateBase, NamesInteractivityAndHandOverOfEveryState) {
    SceneWorld world;
    VURN::GameScene* scene = world.scene.get();
    struct Case {
        Brask::Ptr<GameSession::BaseState> state;
        const char* name;
        bool interactive;
        bool handOver;
    };
    // The first three rows expect the base's own name, so GetQORClassName cannot tell those states
    // apart. The ShowInfoDialogState row is the one where the flags differ: it takes no input from
    // the player, yet the device may change hands during it. It keeps IsInteractive and
    // AllowsHotSeatChange from being treated as one question.
    const Case cases[] = {
        {new GameSession::InitGameState(scene), "GameSession::BaseState", false, false},
        {new GameSession::InitPlayerRound(scene, true), "GameSession::BaseState", false, false},
        {new GameSession::ReplenishCards(scene, true), "GameSession::BaseState", false, false},
        {new GameSession::PoliticsAndActions(scene), "GameSession::PoliticsAndActions", true, true},
        {new GameSession::EconomyAndUpdate(scene), "GameSession::EconomyAndUpdate", false, false},
        {new GameSession::EventEvaluation(scene), "GameSession::EventEvaluation", false, false},
        {new GameSession::PactProposalState(scene, nullptr, nullptr), "GameSession::PactProposalState", true,
         true},
        {new GameSession::ColonisationState(scene, nullptr), "GameSession::ColonisationState", true, true},
        {new GameSession::ColonisationUnitSacrificingState(scene, nullptr, nullptr, 0),
         "GameSession::ColonisationUnitSacrificingState", true, true},
        {new GameSession::ShowInfoDialogState(scene, nullptr), "GameSession::ShowInfoDialogState", false, true},
    };
    for (const Case& c : cases) {
        GameSession::BaseState& state = *c.state;
        EXPECT_STREQ(state.GetQORClassName(), c.name);
        // Names are compared as pointers: the own constant, the base's and the framework's.
        EXPECT_TRUE(state.Is(state.GetQORClassName())) << c.name;
        EXPECT_TRUE(state.Is(GameSession::BaseState::CLASS_NAME)) << c.name;
        EXPECT_TRUE(state.Is(QOR::State_ClassName)) << c.name;
        EXPECT_FALSE(state.Is(c.name) && std::strcmp(c.name, state.GetQORClassName()) != 0) << c.name;
        EXPECT_EQ(state.IsInteractive(), c.interactive) << c.name;
        EXPECT_EQ(state.AllowsHotSeatChange(), c.handOver) << c.name;
        // Of hands back the very same object for a rules state. For a plain framework state, as
        // below, it gives null, so a caller has to check the result before using it.
        EXPECT_EQ(GameSession::BaseState::Of(&state), &state);
    }
    Brask::Ptr<QOR::State> plain(new QOR::State(world.session.get()));
    EXPECT_EQ(GameSession::BaseState::Of(plain.get()), nullptr);
}

// Null is a legal argument and a legal seat in both questions. It matches only when no seat is
// set; it never stands for "whoever it is".
TEST(StateBase, NoSeatMatchesNoneOnly) {
    SceneWorld world;
    Brask::Ptr<GameSession::PoliticsAndActions> state(new GameSession::PoliticsAndActions(world.scene.get()));
    Brask::Ptr<VURN::Player> a(world.players[0].get());
    Brask::Ptr<VURN::Player> b(world.players[1].get());

    world.session->SetTurnPlayer(nullptr);
    world.session->SetThisPlayer(nullptr);
    EXPECT_TRUE(state->IsTurnPlayer(nullptr));
    EXPECT_TRUE(state->IsThisPlayer(nullptr));
    EXPECT_FALSE(state->IsTurnPlayer(a));

    // The turn and the local seat go to different players on purpose. If the two questions read
    // the same field, one of the checks below would fail.
    world.session->SetTurnPlayer(a.get());
    world.session->SetThisPlayer(b.get());
    EXPECT_TRUE(state->IsTurnPlayer(a));
    EXPECT_FALSE(state->IsTurnPlayer(nullptr));
    EXPECT_TRUE(state->IsThisPlayer(b));
    // A spectator has no seat of their own.
    world.session->SetSpectate(true);
    // The session was given seat b just above and nobody took it away, so the spectator flag alone
    // makes the state answer as if there were no local seat.
    EXPECT_TRUE(state->IsThisPlayer(nullptr));
    EXPECT_EQ(state->GetThisPlayer(), nullptr);
}

// The checks build on each other, since no flag is switched back. An opponent's move is slowed in
// live play, not in a plain replay, again in an animated replay, and not at instant speed. The
// player's own move is not slowed even in live play.
TEST(StateBase, OpponentsMovesSlowDownUnlessInstantOrReplayedPlainly) {
    SceneWorld world;
    world.session->GetSessionConfig()->gameType = GameSession::GTSinglePlayer;
    // The test keeps its own pointer to the profile because it changes the speed through it at the
    // end, long after the profiles were handed to the game.
    Brask::Ptr<VURN::Profile> profile(new VURN::Profile());
    Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
    profile->name = "Ann";
    profiles->AddProfile(profile.get(), true);
    world.game->SetProfiles(profiles);
    // The base state's rule; the politics-and-actions state further slows
    // down only the moves of its action phase.
    Brask::Ptr<GameSession::BaseState> state(new GameSession::BaseState(world.scene.get()));
    VURN::Player* mine = world.players[0].get();
    VURN::Player* theirs = world.players[1].get();
    world.session->SetThisPlayer(mine);

    EXPECT_FALSE(state->SlowDownTurnReplay(mine));
    EXPECT_TRUE(state->SlowDownTurnReplay(theirs));
    world.session->SetIsLoading(true);
    EXPECT_FALSE(state->SlowDownTurnReplay(theirs)) << "a plain replay never waits";
    // The loading flag is still set here, so an animated replay counts as loading with a second
    // flag on top, and the second flag decides.
    world.session->SetAnimLoading(true);
    EXPECT_TRUE(state->SlowDownTurnReplay(theirs));
    // Both replay flags stay on, so the speed alone turns the answer to false. The sounds of the
    // opponent's actions go with it, while those of the player's own actions remain.
    profile->turnReplaySpeedAI = VURN::Profile::TRS_INSTANT;
    EXPECT_FALSE(state->SlowDownTurnReplay(theirs));
    EXPECT_FALSE(state->PlaySoundsOfActions(theirs));
    EXPECT_TRUE(state->PlaySoundsOfActions(mine));
}

// The info line is what the top bar shows: whose turn it is, what to do
// or whom the game waits for. The bright seat colours of a message turn to
// their dark variants there, every one of them.
TEST(StateBase, SetInfoWritesTheTopBarLineWithDarkSeatColours) {
    SceneWorld world;
    // The later checks read through this pointer, so the test has to stop here if the scene has no
    // info label.
    ASSERT_NE(world.scene->GetInfoLabel(), nullptr);
    Brask::Ptr<GameSession::PoliticsAndActions> state(new GameSession::PoliticsAndActions(world.scene.get()));
    // The first colour appears twice, so a replacement that stopped after one hit would leave Bob
    // bright and fail. The second colour shows that each seat colour has its own dark variant:
    // f06040 becomes 902010 and f0e060 becomes 604a00.
    const Brask::String text = "<div color='f06040'>Ann</div> and <div color='f06040'>Bob</div> wait for "
                               "<div color='f0e060'>Cid</div>";
    state->SetInfo(text);
    EXPECT_EQ(state->GetInfo(), text) << "the state keeps the line as given";
    EXPECT_STREQ(world.scene->GetInfoLabel()->GetText(),
                 "<div color='902010'>Ann</div> and <div color='902010'>Bob</div> wait for "
                 "<div color='604a00'>Cid</div>");
    // The bar still holds the line from above, so an empty result proves that it was cleared and
    // not merely never written.
    state->SetInfo("");
    EXPECT_STREQ(world.scene->GetInfoLabel()->GetText(), "") << "an empty line clears the bar";
}

TEST(StateBase, SetInfoLeavesTheLineAloneDuringATutorial) {
    SceneWorld world(SceneTest::Surface{}, true);
    world.session->SetTutorial(new VURN::Tutorial(world.scene.get(), world.session.get()));
    Brask::Ptr<GameSession::PoliticsAndActions> state(new GameSession::PoliticsAndActions(world.scene.get()));
    // Copied into a string so that the text from before the call is compared, not a pointer into a
    // label that may have changed since.
    const std::string before = world.scene->GetInfoLabel()->GetText();
    state->SetInfo("Take a card");
    // The state does not even remember the refused line, so GetInfo cannot bring it back later.
    EXPECT_EQ(state->GetInfo(), "");
    EXPECT_EQ(world.scene->GetInfoLabel()->GetText(), before) << "the tutorial writes its own instructions";
    // The tutorial was built on this world's scene and session, so it is taken off while both
    // still exist.
    world.session->SetTutorial(nullptr);
}

} // namespace
