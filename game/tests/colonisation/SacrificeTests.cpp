// The winner's sacrifice for a colony: what it gives up, how much strength
// that is, and the sacrifices the state refuses.
#include "ColonisationWorld.h"

#include "BraskGestureEvent.h"
#include "QORLog.h"
#include "VURNColonisationSacrificeUnitsDialog.h"

namespace ColonisationTest {
namespace {

using Sacrifice = GameSession::ColonisationUnitSacrificingState;

// The seat after the turn player wins the territory for `price` alone, with
// `units` warriors on his board; the result dialog has gone.
class SacrificeTest : public ColonisationWorld {
protected:
    // Gives null when play did not stop in the sacrifice state, so callers assert on the result.
    // With both other seats at zero units, the single bid is enough to end the auction. The check
    // inside is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
    // value.
    Sacrifice* WinAlone(int units, int price) {
        Begin(3);
        winner = After(1);
        SetUnits(After(0), 0);
        SetUnits(After(2), 0);
        GiveWarriors(units);
        Auction();
        Bid(winner, price);
        EXPECT_NE(Current<GameSession::ShowInfoDialogState>(), nullptr);
        // Goes 200 ms past the time at which an unattended result dialog closes by itself, so no
        // tap on it is needed.
        Advance(GameSession::ShowInfoDialogState::kUnattendedCloseMs + 200);
        return Current<Sacrifice>();
    }

    // Workers onto the winner's warriors (new ones from his bank when he
    // has too few free), board and rules alike.
    void GiveWarriors(int units) {
        warriors = VURNTest::CertainCivil(*loader, "WARRIORS");
        VURN::TechSlot* slot = winner->GetPlayerImage()->GetTechSlotForTech(warriors);
        // A failed ASSERT leaves only this helper, not the test that called it. The member
        // warriors is set before it, so later lines can still use that pointer.
        ASSERT_NE(slot, nullptr);
        // The change is relative to what already stands on the slot. For 3 units with 1 on the
        // slot and 1 free worker, more is 2: the population grows by 1, then 2 workers move onto
        // the warriors. A slot that holds too many gives a negative change and skips the growth.
        const int more = units - slot->workers;
        const int freeWorkers = winner->GetPlayerImage()->freeWorkers;
        if (more > freeWorkers)
            winner->DoChangePopulation(more - freeWorkers);
        winner->DoChangeYellowTokens(warriors, more);
        ASSERT_EQ(slot->workers, units);
    }

    // The event names the winner whoever sends it; only the sender can differ. That lets a test
    // forge a sacrifice for the winner from another seat.
    void Give(std::vector<Brask::String> units, std::vector<Brask::String> cards, VURN::Player* sender = nullptr) {
        Deliver(new VURN::EventSacrificeUnits(winner, std::move(units), std::move(cards)), sender ? sender : winner);
    }

    // Entries of the colony list may be null, hence the test before each identifier is read.
    bool HasColony(const char* id) const {
        for (VURN::Military* colony : winner->GetPlayerImage()->colonies)
            if (colony && colony->GetIdentifier() == id)
                return true;
        return false;
    }

    // Null until WinAlone or the test itself sets it. GiveWarriors, Give and HasColony all need it
    // set first.
    VURN::Player* winner = nullptr;
    VURN::Civil* warriors = nullptr;
};

TEST_F(SacrificeTest, UnitsAndADefenceCardPayForTheColony) {
    Sacrifice* state = WinAlone(2, 2);
    ASSERT_NE(state, nullptr);
    VURN::Military* defence = Card("DEFENCE_COLONISATION_1");
    winner->CreateMilitaryCardInHand(defence);
    VURN::PlayerImage* image = winner->GetPlayerImage();
    // Bank, bonus and strength are read before the sacrifice, because handling it moves tokens and
    // adds a colony.
    const int bank = image->yellowBank;
    const int bonus = image->explorationBonus;
    const int strength = warriors->GetStrength();

    Give({"WARRIORS", "WARRIORS"}, {"DEFENCE_COLONISATION_1"});

    // The third number is the whole strength: both warriors, 1 for the card and the exploration
    // bonus. The bonus and the units' share follow on their own. At strength 1 and no bonus the
    // line reads seat, 1071, 3, 0, 2, 0, 1.
    EXPECT_EQ(Stats("SEND"), (std::vector<std::string>{SeatNo(winner) + " 1071 " + std::to_string(2 * strength + 1 + bonus) +
                                                       " " + std::to_string(bonus) + " " + std::to_string(2 * strength) +
                                                       " 0 1"}));
    EXPECT_EQ(Stats("SEND_U").size(), 1u);
    EXPECT_TRUE(HasColony("FERTILE_TERRITORY_1"));
    // The two sacrificed workers return to the bank as yellow tokens, which leaves the slot empty.
    EXPECT_EQ(image->yellowBank, bank + 2);
    EXPECT_EQ(image->GetTechSlotForTech(warriors)->workers, 0);
    EXPECT_FALSE(image->HasMilInHand(defence));
    EXPECT_TRUE(Logged("log-colonization-units"));
    EXPECT_TRUE(Logged("log-colonization-bonus-cards"));
    EXPECT_EQ(session->GetConsistencyFailureCount(), 0);
    // Won by another device's seat: the result is shown before play goes on.
    auto* result = Current<GameSession::ShowInfoDialogState>();
    ASSERT_NE(result, nullptr);
    // The auction's result is shown through the same state class, so the dialog's own type has to
    // be checked to tell the two apart.
    EXPECT_NE(dynamic_cast<VURN::ColonisationResultDialog*>(result->GetDialog()), nullptr);
}

TEST_F(SacrificeTest, TooLittleIsRecordedAndTheColonyStillGiven) {
    // Three warriors stand ready for a bid of 3, but only one is given. At strength 1 and no
    // bonus, the message must name a total of 1 against that bid.
    ASSERT_NE(WinAlone(3, 3), nullptr);
    Give({"WARRIORS"}, {});
    const int total = warriors->GetStrength() + winner->GetPlayerImage()->explorationBonus;
    EXPECT_EQ(session->GetConsistencyFailureCount(), 1) << session->GetConsistencyMessageText().c_str();
    EXPECT_NE(std::string(session->GetConsistencyMessageText().c_str())
                  .find("Total strength of sacrificed units (" + std::to_string(total) +
                        ") in colonization is lower than the bid (3)!"),
              std::string::npos);
    EXPECT_TRUE(HasColony("FERTILE_TERRITORY_1"));
}

// Only the winner gives, from his own device, and only what he holds.
TEST_F(SacrificeTest, RefusedSacrificesLeaveTheChoiceOpen) {
    Sacrifice* state = WinAlone(1, 1);
    ASSERT_NE(state, nullptr);
    // Each row breaks one rule only. The winner has a single warrior and no cards, so two warriors
    // is already one too many, while one warrior alone would be valid.
    const struct {
        const char* what;
        std::vector<Brask::String> units;
        std::vector<Brask::String> cards;
        bool otherSender;
    } refused[] = {
        {"from another device", {"WARRIORS"}, {}, true},
        {"more units than on the slot", {"WARRIORS", "WARRIORS"}, {}, false},
        {"a unit he has not developed", {"SWORDSMEN"}, {}, false},
        {"a card not in his hand", {"WARRIORS"}, {"DEFENCE_COLONISATION_1"}, false},
        {"a leader he has not", {"WARRIORS", "KORDANNE"}, {}, false},
    };
    After(2)->local = false; // a seat of another device
    int failures = 0;
    for (const auto& r : refused) {
        Give(r.units, r.cards, r.otherSender ? After(2) : nullptr);
        // Each refusal must add exactly one failure, so the expected count rises with every row.
        EXPECT_EQ(session->GetConsistencyFailureCount(), ++failures) << r.what;
        // Compares the pointer, not just the type: the same state object must still be waiting,
        // not a new one entered after the refusal.
        EXPECT_EQ(Current<Sacrifice>(), state) << r.what;
    }
    EXPECT_FALSE(HasColony("FERTILE_TERRITORY_1"));
    // Another seat's sacrifice, and any other event, are dropped silently.
    Deliver(new VURN::EventSacrificeUnits(After(2), {"WARRIORS"}, {}), After(2));
    EXPECT_EQ(Current<Sacrifice>(), state);
    // The same lone warrior now pays. This works only if none of the refusals above took him off
    // the slot.
    Give({"WARRIORS"}, {});
    EXPECT_TRUE(HasColony("FERTILE_TERRITORY_1"));
}

// This device's winner chooses in the dialog; the game goes straight on.
// Cards given through the leader who gives any card are told in the reveal
// log as in the game log: the same line, made with the same numbers.
TEST_F(SacrificeTest, TheRevealLogTellsTheLeadersCardsAsTheGameLogDoes) {
    ASSERT_NE(WinAlone(1, 1), nullptr);
    // The two texts differ only in their first word, so a line shows which key made it while the
    // rest can be compared directly.
    texts->SetText("log-colonization-vosker-same", "same [n] [s] [s1]");
    texts->SetText("log-colonization-vosker-same-zorrick", "spied [n] [s] [s1]");
    winner->GetPlayerImage()->leader = VURNTest::CertainCivil(*loader, "TRAVO_VOSKER");
    winner->CreateMilitaryCardInHand(Card("RAID_1"));
    winner->CreateMilitaryCardInHand(Card("RAID_1"));
    // The log has to exist before the sacrifice, since the entries read below are made while it is
    // handled.
    winner->CreateZorrickLog();

    Give({"WARRIORS"}, {"RAID_1", "RAID_1"});

    ASSERT_TRUE(HasColony("FERTILE_TERRITORY_1"));
    std::string told;
    for (const std::string& line : LogLines())
        if (line.rfind("same ", 0) == 0)
            told = line;
    // Two equal cards were given, so the first number in the line is 2.
    ASSERT_EQ(told.rfind("same 2 ", 0), 0u) << told;
    std::vector<std::string> spied;
    for (const auto& entry : winner->GetZorrickLog()->entries)
        if (std::string(entry->text.c_str()).rfind("spied", 0) == 0)
            spied.push_back(entry->text.c_str());
    // Cutting the four letters of "same" leaves the numbers and names, which must follow "spied"
    // unchanged. Comparing whole vectors also demands that there is exactly one such entry.
    EXPECT_EQ(spied, std::vector<std::string>{"spied" + told.substr(4)}) << "no defence card: the spied key";
}

TEST_F(SacrificeTest, ThisDevicesWinnerChoosesInTheDialog) {
    Begin(2);
    winner = session->GetThisVURNPlayer();
    SetUnits(session->GetNextPlayer(winner), 0);
    GiveWarriors(2);
    // Two warriors alone fall short of the bid of 4: at strength 1 and no bonus they give 2, so
    // the card has to supply the rest.
    VURN::Military* defence = Card("DEFENCE_COLONISATION_2");
    winner->CreateMilitaryCardInHand(defence);
    Auction();
    Bid(winner, 4);
    Advance(GameSession::ShowInfoDialogState::kUnattendedCloseMs + 200);
    Sacrifice* state = Current<Sacrifice>();
    ASSERT_NE(state, nullptr);
    VURN::ColonisationSacrificeUnitsDialog* dialog = state->GetDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());

    Brask::TapGestureEvent tap;
    const Brask::Ptr<QOR::Component> confirm(dialog->GetConfirmButton());
    dialog->AddColonisingUnitAndCheckAndResolveArmies(warriors);
    dialog->AddColonisingUnitAndCheckAndResolveArmies(warriors);
    // Choosing a unit only marks its worker; the sacrifice itself waits for the confirming tap.
    EXPECT_EQ(winner->GetPlayerImage()->GetTechSlotForTech(warriors)->markedWorkers, 2);
    EXPECT_EQ(dialog->GetSacrificedStrength(),
              2 * warriors->GetStrength() + winner->GetPlayerImage()->explorationBonus);
    // Too little: the tap changes nothing.
    EXPECT_TRUE(state->ProcessStateSpecificGestures(confirm, &tap));
    // A frame runs before the check, so that an event wrongly sent by the tap would have had its
    // chance to change the state. The tap counts as handled even though it is refused.
    Frame();
    EXPECT_EQ(Current<Sacrifice>(), state);
    VURN::MilitaryCard* offered = nullptr;
    for (const auto& card : dialog->GetMyHand()->GetCards())
        if (static_cast<VURN::MilitaryCard*>(card.get())->GetMilitary() == defence)
            offered = static_cast<VURN::MilitaryCard*>(card.get());
    ASSERT_NE(offered, nullptr) << "a defence card is offered";
    ASSERT_TRUE(dialog->CanCardBeChosen(defence));
    // The card changes hands first, because the index passed to the dialog on the next line is
    // looked up after the move.
    dialog->PutCardToDifferentHand(offered, dialog->GetChosenHand(), dialog->GetMyHand());
    dialog->OnChosenCardAdded(defence, dialog->GetHandIndex(offered));
    EXPECT_GE(dialog->GetSacrificedStrength(), 4);
    // Watched by a spectator, the tap sends nothing.
    const int events = session->GetEventsNum();
    session->SetSpectate(true);
    EXPECT_TRUE(state->ProcessStateSpecificGestures(confirm, &tap));
    Frame();
    EXPECT_EQ(session->GetEventsNum(), events);
    EXPECT_EQ(Current<Sacrifice>(), state);
    // The choice made before spectating is still in place, so the same tap now goes through
    // without choosing again.
    session->SetSpectate(false);
    EXPECT_TRUE(state->ProcessStateSpecificGestures(confirm, &tap));
    // The event may need some frames to take effect. The limit of 5 turns a missing colony into a
    // failed check instead of an endless loop.
    for (int i = 0; i < 5 && !HasColony("FERTILE_TERRITORY_1"); ++i)
        Frame();
    EXPECT_TRUE(HasColony("FERTILE_TERRITORY_1"));
    EXPECT_EQ(Stats("SEND_C"), (std::vector<std::string>{SeatNo(winner) + " 1071 1083 0"}));
    EXPECT_NE(Current<GameSession::PoliticsAndActions>(), nullptr) << "no result dialog for this device's winner";
}

// A game loaded while this device's winner still has to pay: the sacrifice
// dialog is open once the load ends, and the units he confirms in it pay for
// the colony.
TEST_F(SacrificeTest, AWinReplayedWhileAGameLoadsIsPaidInTheDialogOnceLoaded) {
    Begin(2);
    winner = session->GetThisVURNPlayer();
    SetUnits(session->GetNextPlayer(winner), 0);
    GiveWarriors(2);
    // Set before the auction starts, so the bid, the win and the entry into the sacrifice state
    // all happen while loading.
    session->SetIsLoading(true);
    Auction();
    Bid(winner, 2);
    Advance(GameSession::ShowInfoDialogState::kUnattendedCloseMs + 200);
    Sacrifice* state = Current<Sacrifice>();
    ASSERT_NE(state, nullptr) << "the replay stops where the winner chooses";
    session->SetIsLoading(false);
    // Asked for only after loading has been switched off, since that is when the dialog must be
    // there.
    VURN::ColonisationSacrificeUnitsDialog* dialog = state->GetDialog();
    ASSERT_NE(dialog, nullptr) << "the winner has a dialog to pay in";
    EXPECT_TRUE(dialog->IsShown());
    dialog->AddColonisingUnitAndCheckAndResolveArmies(warriors);
    dialog->AddColonisingUnitAndCheckAndResolveArmies(warriors);
    ASSERT_GE(dialog->GetSacrificedStrength(), 2);
    Brask::TapGestureEvent tap;
    EXPECT_TRUE(state->ProcessStateSpecificGestures(Brask::Ptr<QOR::Component>(dialog->GetConfirmButton()), &tap));
    for (int i = 0; i < 5 && !HasColony("FERTILE_TERRITORY_1"); ++i)
        Frame();
    EXPECT_TRUE(HasColony("FERTILE_TERRITORY_1"));
    // The colony alone would not prove payment; the empty slot shows that both marked warriors
    // were really spent.
    EXPECT_EQ(winner->GetPlayerImage()->GetTechSlotForTech(warriors)->workers, 0);
}

} // namespace
} // namespace ColonisationTest
