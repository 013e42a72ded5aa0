// A player leaving for good: the decks of the later ages dealt again for the
// seats left, wars and pacts of the leaver settled, its hand discarded, the
// turn passed on, the seats renumbered; and a seat handed to the computer.
#include "EndOfGameWorld.h"
#include "LobbyFiling.h"
#include "QORLobbyData.h"
#include "VURNGameScene.h"
#include "VURNHandManager.h"
#include "VURNPlayer.h"
#include "VURNUnresolvedAction.h"

using namespace EndOfGameTest;

namespace {

// Plays a resignation on a running game and reads the outcome from the seats, the decks and the
// log, where lines are found by their text key.
class Resignation : public EndOfGameWorld {
protected:
    void SetUp() override {
        EndOfGameWorld::SetUp();
        // Each text is its own key followed by the two number placeholders, so a test can look for
        // the key and the numbers in one log line. The base set-up has to run first, as it makes
        // the texts ready.
        for (const char* key : {"log-resign-adjust-all-decks-2", "log-resign-adjust-all-decks-3",
                                "log-resign-adjust-civil-decks-2", "log-resign-adjust-civil-decks-3",
                                "log-resign-adjust-all-decks-no", "log-resign-military-discard-1",
                                "log-resign-military-discard-2", "log-resign-war-canceled"})
            texts->SetText(key, Brask::String(key) + " [n] [n1]");
    }

    // Seat `seat` resigns as the resignation event would have it; the
    // resignation dialog then closes by itself.
    void Resign(int seat) {
        // The reference keeps the player alive while the session takes it out of its seats.
        Brask::Ptr<VURN::Player> leaving(Seat(seat));
        session->ResignPlayer(leaving.get());
    }

    int CivilDeckSize(int age) const { return scene->GetCivilDeck(age)->GetCardsCount(); }
};

// With three seats the log key speaks of all decks, with four of the civil decks. The key ends in
// 2 for ages 0 and 1 and in 3 for age 2; in age III no deck is left to deal, and the key ends in
// "no".
TEST_F(Resignation, TheDecksOfTheAgesToComeAreDealtForTheSeatsLeft) {
    struct Case {
        int seats, age;
        const char* key;
        bool rebuilt;
    };
    for (const Case& c : {Case{3, 1, "log-resign-adjust-all-decks-2", true},
                          Case{3, 2, "log-resign-adjust-all-decks-3", true},
                          Case{4, 2, "log-resign-adjust-civil-decks-3", true},
                          Case{4, 0, "log-resign-adjust-civil-decks-2", true},
                          Case{3, 3, "log-resign-adjust-all-decks-no", false}}) {
        SCOPED_TRACE(c.key);
        StartGame({.seats = c.seats});
        session->SetCurrentAge(c.age);
        std::vector<VURN::Deck*> before;
        std::vector<int> sizes;
        for (int age = 0; age < 4; ++age) {
            // The pointer is kept to tell a newly built deck from the old one, the size to compare
            // how many cards it holds.
            before.push_back(scene->GetCivilDeck(age));
            sizes.push_back(CivilDeckSize(age));
        }
        Resign(1);
        EXPECT_EQ(session->GetPlayersCount(), c.seats - 1);
        // The key is followed by the seats left: three seats in age 1 give
        // "log-resign-adjust-all-decks-2 2".
        EXPECT_TRUE(LogHas(std::string(c.key) + " " + std::to_string(c.seats - 1))) << c.key;
        for (int age = 0; age < 4; ++age) {
            SCOPED_TRACE(age);
            // Decks of the current age and earlier must stay the same objects. For a resignation
            // in age 1, decks 0 and 1 stay while 2 and 3 are replaced.
            const bool later = c.rebuilt && age > c.age;
            EXPECT_EQ(scene->GetCivilDeck(age) != before[(size_t)age], later);
            if (later && age > 0) {
                EXPECT_LT(CivilDeckSize(age), sizes[(size_t)age]) << "fewer copies for fewer seats";
            }
        }
        // The framework runs these once per test, so the loop calls them itself to give the next
        // case a new world. Ending on SetUp leaves a world for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

// One resignation from two seats skips both the new deal and the turn change: the session goes to
// its end state once the dialog has closed.
TEST_F(Resignation, WithOnePlayerLeftTheGameEnds) {
    StartGame({.seats = 2});
    Resign(1);
    ASSERT_EQ(LinesWith("log-last-player-left").size(), 1u);
    EXPECT_TRUE(HasWords(LinesWith("log-last-player-left")[0], "log-last-player-left P0"));
    EXPECT_FALSE(LogHas("log-resign-adjust"));
    EXPECT_EQ(session->GetTurnPlayer(), Seat(0)) << "no turn change";
    ASSERT_TRUE(RunUntil<EndOfGame>(10000)) << "after the resignation dialog";
    ASSERT_TRUE(RunToStep(EndOfGame::kOfflineResults));
    // The leaver's place: the one still playing plus its index (0) in the
    // order of resignation.
    EXPECT_EQ(Orders(), (std::vector<Order>{{0, 1, 0, 0, Seat(0)->GetPlayerImage()->culturePoints}, {1, 1, 0, 0, 0}}));
}

TEST_F(Resignation, AWarOnTheLeaverEndsAndPaysItsOwnerSevenCulture) {
    StartGame({.seats = 3});
    VURN::Military* war = loader->TouchCertainMilitary(Brask::String("WAR_OVER_CULTURE"));
    ASSERT_NE(war, nullptr);
    Brask::Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(war));
    Seat(0)->SetDeclaredWarCard(card);
    // One action object is shared by both images, with seat 0 as owner and seat 2 as target, so
    // settling the war has to clear it from the owner's side too.
    Brask::Ptr<VURN::UnresolvedAction> action(
        new VURN::UnresolvedAction(VURN::UnresolvedAction::War, war, Seat(0), Seat(2), 0));
    Seat(0)->GetPlayerImage()->AddUnresolvedAction(action.get());
    Seat(2)->GetPlayerImage()->AddUnresolvedAction(action.get());
    SetCulture(0, 5);
    Brask::Ptr<VURN::Player> owner(Seat(0));
    Resign(2);
    // The 5 points set above plus 7 for the cancelled war.
    EXPECT_EQ(owner->GetPlayerImage()->culturePoints, 12);
    EXPECT_TRUE(owner->GetPlayerImage()->wars.empty());
    EXPECT_EQ(owner->GetDeclaredWarCard(), nullptr);
    EXPECT_TRUE(LogHas("log-resign-war-canceled"));
    // The search compares pointers, so it finds this very card and not another of the same kind.
    const auto& removed = session->GetRemovedCards();
    EXPECT_NE(std::find(removed.begin(), removed.end(), card), removed.end()) << "the war card leaves the game";
}

// Seat 0 is both the starting and the turn player, so its leaving has to hand on both roles at
// once.
TEST_F(Resignation, TheTurnPassesOnAndTheSeatsAreNumberedAfresh) {
    StartGame({.seats = 3});
    ASSERT_EQ(session->GetStartingPlayer(), Seat(0));
    ASSERT_EQ(session->GetTurnPlayer(), Seat(0));
    // The players are held before the resignation because seat numbers shift afterwards: Seat(0)
    // then means another player.
    Brask::Ptr<VURN::Player> leaver(Seat(0));
    Brask::Ptr<VURN::Player> next(Seat(1));
    Brask::Ptr<VURN::Player> last(Seat(2));
    Resign(0);
    EXPECT_EQ(session->GetStartingPlayer(), next.get());
    EXPECT_EQ(session->GetTurnPlayer(), next.get());
    ASSERT_EQ(LinesWith("log-resign-next-turn").size(), 1u);
    // The name stays P1 although the player's number becomes 0.
    EXPECT_TRUE(HasWords(LinesWith("log-resign-next-turn")[0], "log-resign-next-turn P1"));
    // The new state may be suspended beneath the resignation dialog or already be current, so both
    // places are looked at.
    auto* start = dynamic_cast<GameSession::InitPlayerRound*>(session->GetSuspendedStates().empty()
                                                                  ? session->GetCurrentState().get()
                                                                  : session->GetSuspendedStates().back().get());
    ASSERT_NE(start, nullptr) << "a new start of turn under the resignation dialog";
    EXPECT_TRUE(start->IsNoNewRound()) << "rules 250 and later";
    // The seats left close the gap, 1 becoming 0 and 2 becoming 1, and the leaver takes the number
    // after them.
    EXPECT_EQ((int)next->GetID(), 0);
    EXPECT_EQ((int)last->GetID(), 1);
    EXPECT_EQ((int)leaver->GetID(), 2) << "no playing seat shares the leaver's number";
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    EXPECT_EQ(session->GetTurnPlayer(), next.get());
}

// The hand goes to the discard from its first card on and stops at the
// first virtual card: what lies from there on stays in the hand, on the
// board as in the rules model.
TEST_F(Resignation, TheLeaversHandIsDiscardedUpToItsFirstVirtualCard) {
    struct Case {
        const char* name;
        int virtualAt; // place of the virtual card among the four
        std::vector<const char*> kept; // the rules model's hand afterwards
        const char* line; // the discard's log line, or null for none
    };
    // With the virtual card last, all three others go, logged as the counts 2 and 1. With it
    // second, FIGHTING_BAND alone goes. With it first nothing goes, so no line is written.
    const Case cases[] = {
        {"virtual card last", 3, {}, "log-resign-military-discard-2 2 1"},
        {"virtual card second", 1, {"LEGION", "LINE_INFANTRY"}, "log-resign-military-discard-1 1"},
        {"virtual card first", 0, {"FIGHTING_BAND", "LEGION", "LINE_INFANTRY"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame({.seats = 3});
        session->SetCurrentAge(2);
        VURN::Player* leaver = Seat(1);
        std::vector<const char*> ids = {"FIGHTING_BAND", "LEGION", "LINE_INFANTRY"};
        // The loop runs one step past the last identifier so that the virtual card can also come
        // last. It is made before the real card of the same step: place 1 gives FIGHTING_BAND,
        // virtual, LEGION, LINE_INFANTRY.
        for (int i = 0; i <= (int)ids.size(); ++i) {
            if (i == c.virtualAt)
                leaver->CreateVirtualCardInHand("VITRAMOND_OLYMPIC");
            if (i < (int)ids.size())
                leaver->CreateMilitaryCardInHand(loader->TouchCertainMilitary(Brask::String(ids[(size_t)i])));
        }
        ASSERT_TRUE(leaver->HasVirtualCardInHand());
        Brask::Ptr<VURN::Player> held(leaver);
        Resign(1);
        VURN::HandManager* hand = held->GetHandManager();
        // The board's hand counts the virtual card while the rules model's does not, hence the one
        // extra.
        ASSERT_EQ(hand->GetMilitaryCardsCount(), (int)c.kept.size() + 1);
        EXPECT_TRUE(hand->GetMilitaryCardOnIndex(0)->GetMilitary()->IsVirtual());
        const auto& rules = held->GetPlayerImage()->militaryHand;
        ASSERT_EQ(rules.size(), c.kept.size());
        // The virtual card now lies at place 0 on the board, so card i of the rules model is card
        // i + 1 there.
        for (size_t i = 0; i < c.kept.size(); ++i) {
            EXPECT_EQ(rules[i].military, loader->TouchCertainMilitary(Brask::String(c.kept[i])));
            EXPECT_EQ(hand->GetMilitaryCardOnIndex((int)i + 1)->GetMilitary(), rules[i].military);
        }
        const std::vector<std::string> lines = LinesWith("log-resign-military-discard-");
        if (!c.line) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_TRUE(HasWords(lines[0], c.line)) << lines[0];
        }
        EXPECT_EQ(session->GetConsistencyFailureCount(), 0);
        TearDown();
        SetUp();
    }
}

TEST_F(Resignation, ALeavingComputersThinkingIconGoesIdle) {
    StartGame({.seats = 3});
    Brask::Ptr<VURN::Player> computer(Seat(2));
    computer->CreateAI(1);
    computer->SetActive(true);
    scene->HandleAIIcons(true);
    // Taken while the computer still has its seat, so the check afterwards needs no lookup for a
    // player who has left.
    Brask::Ptr<VURN::GameScene::AIIcon> icon(scene->GetAIIcon(computer.get()));
    ASSERT_TRUE(icon && icon->GetPicture());
    // The icon must be seen showing first, or its being hidden later would prove nothing.
    ASSERT_TRUE(icon->GetPicture()->IsVisible()) << "thinking";
    Resign(2);
    EXPECT_FALSE(icon->GetPicture()->IsVisible());
}

// The overviews are built anew for the seats left; the lobby's online
// states and turn timers are put on them again.
TEST_F(Resignation, TheSeatsLeftTakeTheirOnlineStatesAndTimersAgain) {
    StartGame({.seats = 3});
    const int sessionId = 5150;
    Brask::Ptr<QOR::LobbyData> lobby(new QOR::LobbyData());
    game->AddDataProvider(lobby.get());
    Brask::Ptr<QOR::MultiplayerSession> model = LobbyTest::FileSession(*lobby, sessionId, "table");
    // The accounts carry the seats' user ids and the session's id, which tie the lobby's entries
    // to the players of this game.
    for (int i = 0; i < 3; ++i) {
        Seat(i)->userId = 101 + i;
        Brask::Ptr<Brask::OnlineAccount> account(new Brask::OnlineAccount());
        account->userId = 101 + i;
        account->onlineState = Brask::BraskOnlineState::IN_SESSION;
        account->sessionId = sessionId;
        model->AddOnlineUser(Brask::Ptr<QOR::LobbyOnlineAccount>(new QOR::LobbyOnlineAccount(account)), -1);
    }
    session->SetSessionId(Brask::SessionId(sessionId));
    session->SetOnline(true);
    // Going online has made no timer yet, so those found below come from the resignation.
    ASSERT_EQ(Seat(0)->GetOnlineTimer(), nullptr);
    Resign(2);
    for (int i = 0; i < 2; ++i) {
        QOR::CountDownTimer* timer = Seat(i)->GetOnlineTimer();
        ASSERT_NE(timer, nullptr) << i;
        EXPECT_TRUE(timer->IsVisible()) << i;
    }
}

// ReplaceSeatWithAI finds a playing seat by user id and returns it even when it creates no
// computer player; that also takes the seat's toBeReplacedByAI mark.
TEST_F(Resignation, OnlyAMarkedSeatOfThisSessionGoesToTheComputer) {
    StartGame({.seats = 3});
    Seat(1)->userId = 71;
    Seat(2)->userId = 72;
    Seat(1)->toBeReplacedByAI = true;
    EXPECT_EQ(session->ReplaceSeatWithAI(72, 1), Seat(2));
    EXPECT_FALSE(Seat(2)->HasAI()) << "not marked as replaced";
    EXPECT_EQ(session->ReplaceSeatWithAI(99, 1), nullptr);
    session->ReplacePlayerWithAI(71, 2);
    EXPECT_TRUE(Seat(1)->HasAI());
    EXPECT_EQ(Seat(1)->GetAILevel(), 2);
    // The replaced seat must also be listed among the players to proceed in the current state.
    const auto& proceed = session->GetCurrentState()->GetPlayersToProceed();
    EXPECT_TRUE(std::any_of(proceed.begin(), proceed.end(), [&](const auto& p) { return p.player.get() == Seat(1); }));

    Brask::Ptr<VURN::Player> leaver(Seat(2));
    Resign(2);
    // The mark is set and the user id is still 72, so the null result comes from the resignation
    // alone.
    leaver->toBeReplacedByAI = true;
    EXPECT_EQ(session->ReplaceSeatWithAI(72, 1), nullptr) << "a resigned seat plays no more";
    EXPECT_FALSE(leaver->HasAI());
}

} // namespace
