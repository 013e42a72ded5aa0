// The start of each turn: the round count and its log heading, the refill
// of the card row from round 2 on, the change of age when a deck runs out,
// the count-down to the last round and the end of the game.
#include <algorithm>

#include "TurnFlowWorld.h"
#include "VURNBasicInfoDialog.h"
#include "VURNGameChatLines.h"
#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNShowInfoDialogState.h"

using TurnFlowTest::GameSetup;
using TurnFlowTest::TurnFlowWorld;
using VURN::GameSession;

namespace {

using Row = std::vector<std::string>;

class TurnStart : public TurnFlowWorld {
protected:
    // The set-up done and seat 0's first turn begun.
    void StartFirstTurn(const GameSetup& setup = {}) {
        Start(setup);
        ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    }

    // The next seat's turn, up to its politics and actions.
    void NextTurn() {
        EndTurn();
        ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    }

    Row RowIds() const {
        Row ids;
        for (int slot = 0; slot < VURN::CardRow::GetSlotCount(); ++slot) {
            Brask::Ptr<VURN::CivilCard> card = session->GetCardRow()->GetCardBySlotIndex(slot);
            ids.push_back(card ? card->GetCivil()->GetIdentifier().c_str() : "");
        }
        return ids;
    }

    int RowAge(int slot) const {
        Brask::Ptr<VURN::CivilCard> card = session->GetCardRow()->GetCardBySlotIndex(slot);
        return card ? card->GetCivil()->GetAge() : -1;
    }

    bool LogHas(const std::string& text) const {
        const std::vector<std::string> lines = LogLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // The game stands in `age` with `left` cards in that age's civil deck,
    // as after the earlier changes of age.
    void StandInAge(int age, int left) {
        Brask::Ptr<VURN::Deck> deck(scene->GetCivilDeck(age));
        while (deck->GetCardsCount() > left)
            deck->TakeTopCard();
        session->SetCurrentAge(age);
        scene->SetActCivilDeck(deck);
        session->SetActCivilDeck(deck);
    }

    // The texts of the demonstration notes shown until the politics and
    // actions are current again, in order. The table is attended, so every
    // information dialog waits until it is closed here.
    std::vector<std::string> DemoNotesUntilActions() {
        std::vector<std::string> texts;
        const QOR::State* last = nullptr;
        for (float done = 0; done <= 60000 && !Current<GameSession::PoliticsAndActions>(); done += kFrameMs) {
            auto* shown = Current<GameSession::ShowInfoDialogState>();
            if (shown && shown != last && shown->GetDialog()) {
                const std::string text =
                    shown->GetDialog()->GetTextLabel() ? shown->GetDialog()->GetTextLabel()->GetText() : "";
                if (text.find("essen_dialog.png") != std::string::npos)
                    texts.push_back(text);
                // Closed as the player's OK would: the game waits for it.
                shown->GetDialog()->FinishOwnerState();
            }
            last = shown;
            Frame();
        }
        return texts;
    }

    // A refill at the start of a turn, over the politics and actions.
    void Refill() {
        session->SetSubState(Brask::Ptr<QOR::State>(new GameSession::ReplenishCards(scene.get(), true)), true);
        ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    }
};

TEST_F(TurnStart, TheFirstTurnOpensRoundOneInTheChatAndTheLog) {
    Start({});
    Brask::Ptr<VURN::FriendList> panel = VURNTest::AttachGameChatPanel(*game, session.get());
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    const auto chat = VURNTest::GameChatLines(*panel);
    EXPECT_EQ(std::count_if(chat.begin(), chat.end(), [](const auto& line) { return line.first == "The game begins"; }),
              1);
    EXPECT_TRUE(LogHas("Round 1"));
    EXPECT_EQ(session->GetRound(), 1);
    EXPECT_EQ(session->GetGraphStats()->GetNumberOfRounds(), 1);
}

// Two seats clear the first three slots, four seats the first one; the
// first refill fills them from what is left of the age-A deck and ends age A.
class RefillOfSeats : public TurnStart, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(RefillOfSeats, NoRefillInRoundOneThenEveryTurnFromRoundTwo) {
    const auto [seats, removed] = GetParam();
    StartFirstTurn({.seats = seats});
    const Row dealt = RowIds();
    for (int k = 1; k < seats; ++k)
        NextTurn();
    EXPECT_EQ(RowIds(), dealt) << "round 1 refills nothing";
    EXPECT_EQ(session->GetCurrentAge(), 0);

    NextTurn();
    ASSERT_EQ(session->GetRound(), 2);
    EXPECT_TRUE(LogHas("Round 2"));
    EXPECT_EQ(session->GetCurrentAge(), 1);
    Row refilled = RowIds();
    for (int slot = 0; slot + removed < VURN::CardRow::GetSlotCount(); ++slot)
        EXPECT_EQ(refilled[(size_t)slot], dealt[(size_t)(slot + removed)]) << slot;
    // The dealt deck of age A holds more cards than the row, so it fills the cleared slots.
    for (int slot = VURN::CardRow::GetSlotCount() - removed; slot < VURN::CardRow::GetSlotCount(); ++slot)
        EXPECT_EQ(RowAge(slot), 0) << slot;
    EXPECT_EQ(session->GetActCivilDeck(), scene->GetCivilDeck(1));

    // The next seat's turn in round 2 refills again.
    NextTurn();
    EXPECT_EQ(session->GetRound(), 2);
    EXPECT_EQ(RowIds()[0], refilled[(size_t)removed]);
    EXPECT_EQ(session->GetCardRow()->GetNumOfEmptySlots(), 0);
}

INSTANTIATE_TEST_SUITE_P(TwoAndFourSeats, RefillOfSeats,
                         ::testing::Values(std::make_pair(2, 3), std::make_pair(4, 1)));

TEST_F(TurnStart, AnAgeTwoDeckRunningOutAtARefillSwitchesToAgeThreeAndFillsFromIt) {
    StartFirstTurn();
    // Three slots are cleared; one age-II card is left for them.
    StandInAge(2, 1);
    Refill();
    EXPECT_EQ(session->GetCurrentAge(), 3);
    EXPECT_EQ(session->GetActCivilDeck(), scene->GetCivilDeck(3));
    EXPECT_EQ(RowAge(10), 2);
    EXPECT_EQ(RowAge(11), 3);
    EXPECT_EQ(RowAge(12), 3);
    EXPECT_FALSE(session->GameEndsAfterRound());
}

// The first refill takes what is left of the age-A deck before age I
// fills the slots still empty; age A ends either way.
TEST_F(TurnStart, TheFirstRefillTakesTheRestOfAgeABeforeAgeI) {
    struct Case {
        int left;
        std::vector<int> ages; // of slots 10, 11 and 12
    };
    for (const Case& c : {Case{0, {1, 1, 1}}, Case{1, {0, 1, 1}}, Case{5, {0, 0, 0}}}) {
        SCOPED_TRACE(c.left);
        StartFirstTurn();
        StandInAge(0, c.left);
        Refill();
        EXPECT_EQ(session->GetCurrentAge(), 1);
        EXPECT_EQ(session->GetActCivilDeck(), scene->GetCivilDeck(1));
        EXPECT_EQ((std::vector<int>{RowAge(10), RowAge(11), RowAge(12)}), c.ages);
        TearDown();
        SetUp();
    }
}

TEST_F(TurnStart, AnAgreementRefillKeepsTheFrontSlotsFromVersion224) {
    for (int version : {223, 224}) {
        SCOPED_TRACE(version);
        StartFirstTurn({.version = version});
        const Row dealt = RowIds();
        session->SetSubState(Brask::Ptr<QOR::State>(new GameSession::ReplenishCards(scene.get(), false)), true);
        ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
        EXPECT_EQ(RowIds() == dealt, version == 224);
        TearDown();
        SetUp();
    }
}

// The last age to play runs out at a refill: "extraRound" rounds are
// counted down first; without a positive value the game ends after the
// current round.
TEST_F(TurnStart, TheEndOfTheLastAgeSetsExtraRoundsOrTheEndMark) {
    struct Case {
        int agesToPlay;
        const char* flags;
        int extraRounds;
        bool endMark;
    };
    const Case cases[] = {
        {1, nullptr, 0, true},
        {1, "{extraRound: 2}", 2, false},
        {1, "{extraRound: 0}", 0, true},
        {1, "{extraRound: -3}", 0, true},
        // The end of age III enters age 4, which has no piles of its own.
        {3, nullptr, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags ? c.flags : "no flag");
        SCOPED_TRACE(c.agesToPlay);
        StartFirstTurn({.agesToPlay = c.agesToPlay, .flags = c.flags});
        StandInAge(c.agesToPlay, 0);
        VURN::Deck* lastDeck = session->GetActCivilDeck();
        const int yellow = Seat(1)->GetPlayerImage()->yellowBank;
        Refill();
        EXPECT_EQ(session->GetCurrentAge(), c.agesToPlay + 1);
        EXPECT_EQ(session->GetExtraRounds(), c.extraRounds);
        EXPECT_EQ(session->GameEndsAfterRound(), c.endMark);
        // The end of the age takes its two yellow tokens, age III's too.
        EXPECT_EQ(Seat(1)->GetPlayerImage()->yellowBank, yellow - 2);
        if (c.agesToPlay == 3) {
            EXPECT_EQ(session->GetActCivilDeck(), lastDeck);
            // The next turn's statistics find no discard pile of age 4.
            session->SetState(Brask::Ptr<QOR::State>(new GameSession::InitPlayerRound(scene.get(), true)), true);
            ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
            const auto& items = session->GetStats()->GetItems();
            auto decks = std::find_if(items.rbegin(), items.rend(), [](const auto& item) {
                return std::string(item->GetText().c_str()).find(" DECKS ") != std::string::npos;
            });
            ASSERT_NE(decks, items.rend());
            EXPECT_TRUE(std::string((*decks)->GetText().c_str()).ends_with(" 0")) << (*decks)->GetText().c_str();
        }
        TearDown();
        SetUp();
    }
}

// The trade-fair demonstration's card set shows its first note once the
// cards are dealt and its second on reaching age II; other card sets none.
TEST_F(TurnStart, TheDemoCardSetShowsItsNotesAtTheDealAndOnReachingAgeTwo) {
    for (int cardSet : {int(GameSession::CS_ESSEN_DEMO), int(GameSession::CS_ORIGINAL)}) {
        SCOPED_TRACE(cardSet);
        const bool demo = cardSet == GameSession::CS_ESSEN_DEMO;
        texts->SetText("dt-essen-info-1", "first demo note");
        texts->SetText("dt-essen-info-2", "second demo note");
        Start({.cardSet = cardSet});
        game->SetHeadless(false);
        std::vector<std::string> shown = DemoNotesUntilActions();
        ASSERT_EQ(shown.size(), demo ? 1u : 0u);
        if (demo) {
            EXPECT_NE(shown[0].find("first demo note"), std::string::npos) << shown[0];
            EXPECT_NE(shown[0].find("<img src='exp_data/img/essen_dialog.png' h='800'/>"), std::string::npos);
        }
        // Age I to II at a refill shows the second; age A to I none.
        StandInAge(1, 0);
        session->SetSubState(Brask::Ptr<QOR::State>(new GameSession::ReplenishCards(scene.get(), true)), true);
        shown = DemoNotesUntilActions();
        EXPECT_EQ(session->GetCurrentAge(), 2);
        ASSERT_EQ(shown.size(), demo ? 1u : 0u);
        if (demo) {
            EXPECT_NE(shown[0].find("second demo note"), std::string::npos) << shown[0];
        }
        TearDown();
        SetUp();
    }
}

TEST_F(TurnStart, OneExtraRoundMarksTheEndThenPlaysTheLastRoundThenEnds) {
    StartFirstTurn({.agesToPlay = 1, .flags = "{extraRound: 1}"});
    StandInAge(1, 0);
    Refill();
    ASSERT_EQ(session->GetExtraRounds(), 1);

    NextTurn();
    NextTurn();
    EXPECT_EQ(session->GetRound(), 2);
    EXPECT_TRUE(session->GameEndsAfterRound()) << "the first new round after the last age";
    EXPECT_FALSE(session->IsLastRound());
    EXPECT_TRUE(session->MayWarsBeDeclared());

    NextTurn();
    NextTurn();
    EXPECT_EQ(session->GetRound(), 3);
    EXPECT_TRUE(session->IsLastRound());
    EXPECT_FALSE(session->GameEndsAfterRound());
    EXPECT_FALSE(session->MayWarsBeDeclared());
    EXPECT_TRUE(Seat(0)->GetPlayerArea()->IsNightSkyShown());
    EXPECT_TRUE(Seat(1)->GetPlayerArea()->IsNightSkyShown());
    EXPECT_TRUE(LogHas("dt_last_turn"));

    NextTurn();
    EndTurn();
    ASSERT_TRUE(RunUntil<GameSession::EndOfGame>(1000));
    EXPECT_EQ(session->GetRound(), 3);
}

TEST_F(TurnStart, ARestartedTurnOfTheStartingSeatCountsNoNewRound) {
    StartFirstTurn();
    const size_t lines = LogLines().size();
    session->SetState(Brask::Ptr<QOR::State>(new GameSession::InitPlayerRound(scene.get(), true)), true);
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    EXPECT_EQ(session->GetRound(), 1);
    const std::vector<std::string> after = LogLines();
    EXPECT_EQ(std::count_if(after.begin() + (long)lines, after.end(),
                            [](const std::string& line) { return line.find("Round") != std::string::npos; }),
              0);
}

} // namespace
