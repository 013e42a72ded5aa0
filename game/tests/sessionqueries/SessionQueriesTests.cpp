// The session's small questions and services: the rules phase as the
// current state shows it, turn players, tactic pools and removed cards,
// single-player and chat, spectating, music, online badges and the hooks
// around loading a saved game.
#include <gtest/gtest.h>

#include "QORAchievements.h"
#include "SessionWorld.h"
#include "VURNAvatar.h"
#include "VURNGameSessionStates.h"
#include "VURNLoadingScene.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNTutorial.h"
#include "VURNUnresolvedAction.h"

using Brask::Ptr;
using VURN::GameSession;

namespace {

// The length is passed along with the text, so the string has to stay alive for the call only.
Ptr<Brask::Config> Yaml(const std::string& text) {
    return Brask::Config::LoadFromYamlString(text.c_str(), (int)text.size());
}

// The helpers build states and cards directly, so a test can put the session into a situation
// without playing up to it.
class SessionQueries : public TurnsTest::SessionWorld {
protected:
    Ptr<QOR::State> PoliticsState() { return Ptr<QOR::State>(new GameSession::PoliticsAndActions(nullptr)); }
    Ptr<QOR::State> EvaluationState() { return Ptr<QOR::State>(new GameSession::EventEvaluation(nullptr)); }
    // Each definition gets the same statId, so in these tests definitions differ by their id text
    // and by being separate objects.
    Ptr<VURN::Military> Definition(const char* id) {
        Ptr<VURN::Military> card(new VURN::Military(*Yaml(std::string("{id: ") + id + ", statId: 7}")));
        // Keeps a reference for the whole test. Callers often take only the raw pointer from the
        // returned value, which would otherwise be the last owner and take the definition with it
        // at the end of the statement.
        definitions.push_back(card);
        return card;
    }
    Ptr<VURN::MilitaryCard> Card(VURN::Military* military) {
        return Ptr<VURN::MilitaryCard>(new VURN::MilitaryCard(military));
    }
    std::vector<Ptr<VURN::Military>> definitions;
};

} // namespace

TEST_F(SessionQueries, PhaseQueriesFollowTheStateOnTop) {
    AddSeats(2);
    enum Top { NONE, POLITICS, EVALUATION };
    // The state on top is asked first and the phase second. With the politics state, phases 5 and
    // 6 are politics and 6 is the second one too, while 11 is neither. Phase 9 counts as the
    // agreement only with its flag set. Without a state, even phase 6 with the flag gives four
    // times false.
    struct Case {
        Top top;
        int phase;
        bool agreement;
        bool politics, second, agreementPhase, evaluation;
    } cases[] = {
        {POLITICS, 6, false, true, true, false, false},
        {POLITICS, 5, false, true, false, false, false},
        {POLITICS, 11, false, false, false, false, false},
        // Sub-step 1 of the evaluation is the politics of strength, not the agreement.
        {POLITICS, 9, false, false, false, false, false},
        {POLITICS, 9, true, false, false, true, false},
        {EVALUATION, 6, false, false, false, false, true},
        {NONE, 6, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        // A new state is made for each row, so nothing set by an earlier row can carry over in it.
        session->SetCurrentState(c.top == POLITICS ? PoliticsState() : c.top == EVALUATION ? EvaluationState() : nullptr);
        session->SetPoliticsAndActionsPhase(c.phase, c.agreement);
        const std::string label = "top " + std::to_string(c.top) + " phase " + std::to_string(c.phase);
        EXPECT_EQ(session->IsPoliticsPhase(), c.politics) << label;
        EXPECT_EQ(session->IsSecondPoliticsPhase(), c.second) << label;
        EXPECT_EQ(session->IsInternationalAgreementPhase(), c.agreementPhase) << label;
        EXPECT_EQ(session->IsEventEvaluationPhase(), c.evaluation) << label;
    }
}

TEST_F(SessionQueries, TheResolvedActionIsTheCurrentStates) {
    AddSeats(2);
    // There are two ways to have no action: no state at all, and a state that has none set. Both
    // give null.
    EXPECT_EQ(session->GetCurrentlyResolvedAction(), nullptr);
    Ptr<QOR::State> state = PoliticsState();
    session->SetCurrentState(state);
    EXPECT_EQ(session->GetCurrentlyResolvedAction(), nullptr);
    Ptr<VURN::UnresolvedAction> action(
        new VURN::UnresolvedAction(VURN::UnresolvedAction::War, nullptr, seats[0].get(), seats[1].get(), 0));
    // The session takes states by their general type, so Of is needed to reach the part that holds
    // the action. The session then has to return this same object, not an equal one.
    GameSession::BaseState::Of(state.get())->SetCurrentlyResolvedAction(action.get());
    EXPECT_EQ(session->GetCurrentlyResolvedAction(), action.get());
    // Takes the state off the session before the local action it refers to goes out of scope.
    session->SetCurrentState(nullptr);
}

TEST_F(SessionQueries, TurnPlayerQueries) {
    AddSeats(2);
    // Nobody on turn: only "nobody" is the turn player, and with no local
    // player either the local player counts as on turn.
    EXPECT_TRUE(session->IsTurnPlayer(nullptr));
    EXPECT_FALSE(session->IsTurnPlayer(seats[0].get()));
    EXPECT_TRUE(session->IsThisPlayerOnTurn());
    // The steps build on each other: from here on seat 1 has the turn, and only the local player
    // changes below.
    session->SetTurnPlayer(seats[1].get());
    EXPECT_TRUE(session->IsTurnPlayer(seats[1].get()));
    // Null counts as the turn player only while nobody has the turn.
    EXPECT_FALSE(session->IsTurnPlayer(nullptr));
    session->SetThisPlayer(seats[0].get());
    EXPECT_FALSE(session->IsThisPlayerOnTurn());
    // The local player (while spectating, the one watched) is on turn.
    session->SetThisPlayer(seats[1].get());
    EXPECT_TRUE(session->IsThisPlayerOnTurn());
}

TEST_F(SessionQueries, TacticOwnersGoBySeatOrderNotById) {
    AddSeats(3);
    // Ids against seat order: seat 0 has the highest.
    seats[0]->SetID(Brask::PlayerID(9));
    seats[1]->SetID(Brask::PlayerID(3));
    seats[2]->SetID(Brask::PlayerID(1));
    Ptr<VURN::MilitaryCard> tactic = Card(Definition("LEGION").get());
    Ptr<VURN::MilitaryCard> other = Card(Definition("PHALANX").get());
    // Seat 2 is added first and also has the lowest id. Both the order of adding and the order of
    // ids would name seat 2 as the owner, so the expected seat 0 can only come from the seat
    // order.
    session->AddExclusiveTactic(seats[2].get(), tactic);
    session->AddExclusiveTactic(seats[0].get(), tactic);
    EXPECT_EQ(session->GetExclusiveTacticOwner(tactic.get()), seats[0].get());
    EXPECT_TRUE(session->IsTacticExclusive(tactic.get()));
    EXPECT_TRUE(session->HasExclusiveTactic(seats[2].get(), tactic.get()));
    EXPECT_FALSE(session->HasExclusiveTactic(seats[1].get(), tactic.get()));
    // Asks about a seat that was given nothing. The size check at the end expects two stacks, for
    // seats 0 and 2, so this question must not have made a third.
    EXPECT_EQ(session->GetExclusiveTacticsCount(seats[1].get()), 0);
    EXPECT_EQ(session->GetExclusiveTacticOwner(other.get()), nullptr);
    EXPECT_FALSE(session->IsTacticExclusive(other.get()));
    // Null is an allowed question and is simply not exclusive.
    EXPECT_FALSE(session->IsTacticExclusive(nullptr));
    // The queries walk the seats; no empty stack appears for anyone asked about.
    EXPECT_EQ(session->GetAllExclusiveTactics().size(), 2u);
}

TEST_F(SessionQueries, CommonTacticMatchesTheSharedMarkAndRemovalTakesTheFirstCopy) {
    AddSeats(2);
    // Only the raw pointer is kept here; the fixture's list of definitions keeps the object alive.
    VURN::Military* legion = Definition("LEGION").get();
    // Both cards share one definition, so the improved mark set below is all that tells them apart
    // in the pool.
    Ptr<VURN::MilitaryCard> plain = Card(legion), shared = Card(legion);
    shared->SetImproved(true);
    session->GetCommonTactics() = {plain, shared};
    EXPECT_EQ(session->GetCommonTactic(legion, true), shared);
    EXPECT_EQ(session->GetCommonTactic(legion, false), plain);
    EXPECT_TRUE(session->IsTacticCommon(shared.get()));

    Ptr<VURN::MilitaryCard> first = Card(legion), between = Card(Definition("PHALANX").get());
    session->AddToRemovedCards(first);
    session->AddToRemovedCards(between);
    // The same card is put in twice, with another between. Removing it once has to turn first,
    // between, first into between, first. Taking the last copy would leave first, between, and
    // taking both would leave only between.
    session->AddToRemovedCards(first);
    session->RemoveFromRemovedCards(first);
    EXPECT_EQ(session->GetRemovedCards(), (std::vector<Ptr<VURN::MilitaryCard>>{between, first}));
    // A card not among them changes nothing, and nothing is recorded.
    const int failures = session->GetConsistencyFailureCount();
    // This card has the same definition as the one still in the list but is a different card, so
    // sharing a definition is not enough to be removed.
    session->RemoveFromRemovedCards(shared);
    EXPECT_EQ(session->GetRemovedCards(), (std::vector<Ptr<VURN::MilitaryCard>>{between, first}));
    EXPECT_EQ(session->GetConsistencyFailureCount(), failures);
}

// Chat as the framework has it (by the profile, for these games), except in
// a game for one person; a pass-and-play game offline has it too.
TEST_F(SessionQueries, SinglePlayerGamesOfferNoChat) {
    // The first three rows are single-player by their game type alone. The fourth is a multiplayer
    // type that the tutorial flag turns into a single-player game, even online. Chat is the exact
    // opposite in each row.
    struct Case {
        int type;
        bool tutorialFlag;
        bool online;
        bool single, chat;
    } cases[] = {
        {GameSession::GTSinglePlayer, false, false, true, false},
        {GameSession::GTCampaign, false, false, true, false},
        {GameSession::GTTutorial, false, false, true, false},
        {GameSession::GTMultiPlayer, true, true, true, false},
        {GameSession::GTMultiPlayer, false, true, false, true},
        {GameSession::GTHotSeat, false, false, false, true},
    };
    for (const Case& c : cases) {
        // The record is changed under a running session, so the answers have to be read from it at
        // each call and not remembered from the start.
        config->gameType = c.type;
        config->isTutorial = c.tutorialFlag;
        session->SetOnline(c.online);
        EXPECT_EQ(session->IsSinglePlayer(), c.single) << c.type << " " << c.tutorialFlag;
        EXPECT_EQ(session->IsChatEnabled(), c.chat) << c.type << " " << c.tutorialFlag;
    }
}

TEST_F(SessionQueries, FlagsSpectatingAndLoadingState) {
    AddSeats(2);
    // The flags are put in after the session was made, and the session still has to see them.
    config->flags = Yaml("{scenarioName: rome, count: 3}");
    EXPECT_EQ(session->GetFlagStringValue("scenarioName"), Brask::String("rome"));
    EXPECT_EQ(session->GetFlagStringValue("missing"), Brask::String());
    Ptr<VURN::ConfigPlayer> record(new VURN::ConfigPlayer());
    // "mark" is stored with an empty text, which is not the same as having no such flag, and lets
    // the null question below find a match.
    record->flags = Yaml("{team: red, mark: ''}");
    config->configPlayers.push_back(record);
    EXPECT_TRUE(session->AnyoneHasThisStringFlag("team", "red"));
    EXPECT_FALSE(session->AnyoneHasThisStringFlag("team", "blue"));
    // A null value asks for the empty text.
    EXPECT_TRUE(session->AnyoneHasThisStringFlag("mark", nullptr));
    // Null stands for empty text and not for any value, so "red" does not match it.
    EXPECT_FALSE(session->AnyoneHasThisStringFlag("team", nullptr));

    // Offline and not spectating: the session is left when a computer takes the seat over, and
    // there is no watching to end. Once online and spectating, both answers turn round.
    EXPECT_TRUE(session->LeaveSessionWhenThisPlayerReplacedByAI());
    EXPECT_FALSE(session->IsAbleToEndSpectate());
    GoOnline();
    session->SetSpectate(true);
    session->SetThisPlayer(seats[1].get());
    EXPECT_FALSE(session->LeaveSessionWhenThisPlayerReplacedByAI());
    EXPECT_TRUE(session->IsAbleToEndSpectate());
    // Spectating alone is not enough; without a watched player there is nothing to end.
    session->SetThisPlayer(nullptr);
    EXPECT_FALSE(session->IsAbleToEndSpectate());

    // Only the plain replay skips interface updates. An animated load is watched, so it needs
    // them.
    session->SetLoadingState(QOR::EventSession::LOADING_REPLAY);
    EXPECT_TRUE(session->ShouldSkipIfaceUpdates());
    session->SetLoadingState(QOR::EventSession::LOADING_ANIMATED);
    EXPECT_FALSE(session->ShouldSkipIfaceUpdates());
    session->SetLoadingState(QOR::EventSession::LOADING_NONE);
}

TEST_F(SessionQueries, MusicFitsWarTutorialChapterOrAge) {
    AddSeats(2);
    session->SetThisPlayer(seats[0].get());
    // One action serves each row at war; it is put into the local player's list or left out by
    // row.
    Ptr<VURN::UnresolvedAction> war(
        new VURN::UnresolvedAction(VURN::UnresolvedAction::War, nullptr, seats[1].get(), seats[0].get(), 0));
    // In a normal game the song is the age plus 2: age 0 gives 2, age 2 gives 4 and age 3 gives 5.
    // A war replaces that, so age 1 gives 7 and not 3. In the tutorial the round counts too: at
    // age 0, round 2 gives 2 and round 3 gives 3. Round 2 during production already gives 3.
    struct Case {
        bool tutorial;
        int age, round;
        bool production;
        bool atWar;
        int loading;
        int song;
    } cases[] = {
        {false, 0, 1, false, false, 0, 2},
        {false, 2, 9, false, false, 0, 4},
        {false, 3, 9, false, false, 0, 5},
        {false, 1, 4, false, true, 0, 7},
        // A replay without animation starts nothing.
        {false, 2, 9, false, true, QOR::EventSession::LOADING_REPLAY, VURN::Game::SONG_NONE},
        {true, 0, 2, false, false, 0, 2},
        {true, 0, 3, false, false, 0, 3},
        {true, 1, 7, false, false, 0, 4},
        {true, 2, 7, false, false, 0, 5},
        // The computer's production already counts as the next chapter.
        {true, 0, 2, true, false, 0, 3},
    };
    for (const Case& c : cases) {
        // Clears the song of the row before. Otherwise the row that must start nothing would still
        // show the old song.
        game->StartSong(VURN::Game::SONG_NONE, true);
        config->isTutorial = c.tutorial;
        session->SetTutorial(c.tutorial ? new VURN::Tutorial(nullptr, session.get()) : nullptr);
        session->SetCurrentAge(c.age);
        session->SetRound(c.round);
        // The local player is seat 0, so the production state in the last row belongs to the other
        // seat.
        session->SetTurnPlayer(seats[1].get());
        session->SetCurrentState(c.production ? Ptr<QOR::State>(new GameSession::EconomyAndUpdate(nullptr)) : nullptr);
        // Wars stay with the player from row to row, so the list is emptied before this row's war
        // is added.
        seats[0]->GetPlayerImage()->wars.clear();
        if (c.atWar)
            seats[0]->GetPlayerImage()->wars.push_back(war);
        session->SetLoadingState(c.loading);
        session->StartCorrespondingMusic();
        EXPECT_EQ((int)game->GetCurrentSong(), c.song) << "age " << c.age << " round " << c.round;
    }
    // Undoes what the last row left behind. The tutorial was given a raw pointer to the session,
    // so it is dropped while the session still exists.
    session->SetTutorial(nullptr);
    session->SetLoadingState(QOR::EventSession::LOADING_NONE);
    session->SetCurrentState(nullptr);
}

TEST_F(SessionQueries, OnlineBadgeShowsWhereThePlayerIs) {
    AddSeats(2);
    GoOnline(5150);
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    seats[1]->SetPlayerAvatar(avatar);
    using S = Brask::BraskOnlineState::OnlineState;
    // "In this session" needs both the state and the matching number. Number 77 is elsewhere, and
    // so is a player in the lobby although 5150 matches. The offline row comes last because the
    // hidden case below relies on its state.
    struct Case {
        S state;
        int session;
        QOR::Avatar::OnlineState shown;
    } cases[] = {
        {Brask::BraskOnlineState::IN_SESSION, 5150, QOR::Avatar::IN_THIS_SESSION},
        {Brask::BraskOnlineState::IN_SESSION, 77, QOR::Avatar::ELSEWHERE},
        {Brask::BraskOnlineState::IN_LOBBY, 5150, QOR::Avatar::ELSEWHERE},
        {Brask::BraskOnlineState::OFFLINE, 5150, QOR::Avatar::OFFLINE},
    };
    // Collects the badge texture of each row, so the colours can be compared with each other
    // without naming image files.
    std::vector<std::string> colours;
    for (const Case& c : cases) {
        session->UpdateOnlinePlayerState(seats[1].get(), c.state, Brask::SessionId(c.session), false);
        EXPECT_TRUE(avatar->IsOnlineBadgeVisible());
        EXPECT_EQ(avatar->GetOnlineState(), c.shown) << c.state << " " << c.session;
        colours.push_back(VURN::Avatar::GetOnlineStatusTexture(avatar->GetOnlineState()));
    }
    // Green, orange twice, red.
    EXPECT_NE(colours[0], colours[1]);
    EXPECT_EQ(colours[1], colours[2]);
    EXPECT_NE(colours[3], colours[1]);
    // Together with the checks above this makes three different textures for the three shown
    // states.
    EXPECT_NE(colours[3], colours[0]);

    // Hidden: the badge goes, the state stays.
    session->UpdateOnlinePlayerState(seats[1].get(), Brask::BraskOnlineState::IN_SESSION, Brask::SessionId(5150), true);
    EXPECT_FALSE(avatar->IsOnlineBadgeVisible());
    // The call reported the player as in session 5150, which would show as this session. The state
    // is still the offline one of the last row, so a hidden update changes nothing but the
    // visibility.
    EXPECT_EQ(avatar->GetOnlineState(), QOR::Avatar::OFFLINE);
    // A seat without avatar is left alone.
    session->UpdateOnlinePlayerState(seats[0].get(), Brask::BraskOnlineState::OFFLINE, Brask::SessionId(5150), false);
}

TEST_F(SessionQueries, LoadingHooksReleaseTheLoadingSceneAndPauseAPassAndPlayReload) {
    AddSeats(2);
    game->CreateDefaultLoadingScreen();
    // The first pass is a plain pass-and-play load and the second a reload, told apart only by
    // hotseatType 0 or 1.
    for (bool reload : {false, true}) {
        config->gameType = GameSession::GTHotSeat;
        config->hotseatType = reload ? 1 : 0;
        session->SetPaused(false);
        // Pause and release are both switched off before the hook runs, so a true afterwards can
        // only come from the hook.
        game->SetAbleToHideLoadingScene(false);
        // The hand-over screen stands as the loading scene while a reload loads.
        Ptr<QOR::Scene> handOver(new QOR::Scene());
        game->SetLoadingScene(handOver.get());
        session->OnAnimLoadingStart();
        EXPECT_TRUE(game->IsAbleToHideLoadingScene()) << reload;
        // The replay of a reload waits for the next seat.
        EXPECT_EQ(session->IsPaused(), reload);
        // A reload puts the game's own loading scene back.
        game->ShowLoadingScene();
        // In each pass just one of the two scenes has an id other than 0xFFFFFFFF after the
        // loading scene is shown: the game's own for a reload, the hand-over screen otherwise.
        EXPECT_EQ(game->GetSceneId(game->GetLoadingScene()) != 0xFFFFFFFFu, reload);
        EXPECT_EQ(game->GetSceneId(handOver.get()) != 0xFFFFFFFFu, !reload);
        // Takes the loading scene down again, so the next pass does not start with one still
        // showing.
        game->HideLoadingScene();
    }
    session->SetPaused(false);
    // Switched off once more, to show that the end of loading releases the scene by itself and
    // does not depend on the hook at the start.
    game->SetAbleToHideLoadingScene(false);
    session->OnLoadingFinished();
    EXPECT_TRUE(game->IsAbleToHideLoadingScene());
}

TEST_F(SessionQueries, AFinishedTutorialAdvancesItsAchievement) {
    Ptr<QOR::Achievements> achievements(new QOR::Achievements());
    achievements->AddAchievement(Ptr<QOR::Achievement>(new QOR::Achievement("first_tutorial", 1)));
    // The session is not told about the achievements directly. It has to reach them through the
    // game's data providers, so they are registered before the tutorial ends.
    game->AddDataProvider(achievements.get());
    session->TutorialWasFinished();
    EXPECT_EQ(achievements->GetAchievement("first_tutorial")->GetProgress(), 1);
    // The game was given a raw pointer, so the provider is taken out before the local object goes
    // away.
    game->EraseDataProvider(achievements.get());
}
