// What a change of age does to real seats: leaders, unfinished wonders and
// pacts two ages back leave play, COLOSSUS_2 draws as its rules version says,
// QUOSIMENES tokens turn, the transactions undo and redo, and the revealed
// event grows before its close-up and flies to its reminder. After every
// change each seat's board still shows what its rules model holds.
#include "SeatCivilWorld.h"

#include "QORLogArea.h"
#include "VURNMilitaryCard.h"
#include "VURNSeatBoard.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>
#include <sstream>

namespace {

using Brask::Ptr;
using SeatCivilTest::SeatCivilWorld;
using Ids = std::vector<std::string>;

// The game log's texts.
Ids Log(SeatCivilWorld& w) {
    Ids texts;
    for (const auto& entry : w.scene->GetLogArea()->GetLog()->entries)
        texts.push_back(entry->text.c_str());
    return texts;
}

// Counts entries whose whole text equals the given one; a longer entry that merely contains it
// does not count. The log is read afresh on each call, so a test can compare the count before and
// after a change.
long Count(SeatCivilWorld& w, const char* text) {
    const Ids texts = Log(w);
    return std::count(texts.begin(), texts.end(), std::string(text));
}

// One entry or several give the same answer. A test that must notice a doubled line compares Count
// instead.
bool Logged(SeatCivilWorld& w, const char* text) { return Count(w, text) > 0; }

// The arguments of the statistics lines of the code, in order ("1 117 1").
Ids Stats(SeatCivilWorld& w, const char* code) {
    Ids lines;
    for (const auto& item : w.session->GetStats()->GetItems()) {
        std::istringstream words(item->GetText().c_str());
        std::string word, args;
        // The empty loop steps over the words in front of the code: after five reads, word holds
        // the fifth one, which is compared below.
        for (int i = 0; i < 5 && words >> word; ++i) {
        }
        if (word != code)
            continue;
        // The rest of the line still begins with the blank after the code, so " 1 117 1" becomes
        // "1 117 1". A code without arguments leaves args empty, and that case skips substr(1),
        // which would throw on an empty string.
        std::getline(words, args);
        lines.push_back(args.empty() ? args : args.substr(1));
    }
    return lines;
}

// Each seat's board shows what its rules model holds.
void ExpectBoardsMatchRules(SeatCivilWorld& w) {
    // An empty text from FirstDifference means that the board and the rules agree. EXPECT rather
    // than ASSERT lets one run report both seats and the consistency messages below.
    for (int i = 0; i < 2; ++i)
        EXPECT_STREQ("", w.Image(i).FirstDifference(*w.Seat(i).GetSeatBoard()).c_str()) << "seat " << i;
    EXPECT_EQ(0, w.Reports()) << w.session->GetConsistencyMessageText().c_str();
}

// Builds a new record that holds just these flags, given as YAML text such as "wonderDiscCult: 4".
void SetFlags(VURN::Player& seat, const char* yaml) {
    Ptr<VURN::ConfigPlayer> record(new VURN::ConfigPlayer());
    record->flags = VURNTest::YamlTree(yaml);
    seat.SetConfigPlayer(record);
}

// The card passes through the seat's hand because DoPlayLeader plays the card object that
// GiveToHand returns.
void PlayLeader(SeatCivilWorld& w, const char* id, int seat = 0) {
    Ptr<VURN::CivilCard> card = w.GiveToHand(w.Civ(id), seat);
    w.Seat(seat).DoPlayLeader(card.get());
}

// The wonder from the row under construction with `stages` built.
void StartWonder(SeatCivilWorld& w, const char* id, int stages, int seat = 0) {
    // The card is put at place 0 of the row and DoStartWonder takes from that same place, so the
    // two zeros must stay equal.
    w.PutInRow(w.Civ(id), 0);
    w.Seat(seat).DoStartWonder(0);
    if (stages > 0)
        w.Seat(seat).DoBuildWonderPhases(stages);
}

Ptr<VURN::MilitaryCard> MilCard(SeatCivilWorld& w, const char* id) {
    return Ptr<VURN::MilitaryCard>(new VURN::MilitaryCard(VURNTest::CertainMilitary(*w.loader, id)));
}

// Seat 0 plays the pact of the card with seat 1.
void ConcludePact(SeatCivilWorld& w, const char* id) {
    // Only seat 0 is told to add the pact, with both seats named. That seat 1 holds it too is the
    // work of the code under test.
    w.Seat(0).AddMyPact(MilCard(w, id), &w.Seat(0), &w.Seat(1));
}

// Military cards of ages I to III in every age's deck, so draws find cards.
void FillMilitaryDecks(SeatCivilWorld& w) {
    static const char* const kCards[] = {"RAID_1", "RAID_2", "RAID_3"};
    for (int age = 1; age <= 3; ++age)
        for (int i = 0; i < 6; ++i)
            w.scene->GetMilitaryDeck(age)->AddCardToDeck(MilCard(w, kCards[age - 1]).get(), false);
}

// Moves one age at a time, so the effects of every age in between run as well: from age 1 to 3 it
// switches to 2 and then to 3. When the session is already at that age or past it, nothing
// happens.
void ChangeTo(SeatCivilWorld& w, int age) {
    for (int a = w.session->GetCurrentAge() + 1; a <= age; ++a)
        w.scene->SwitchToNewAge(a);
}

TEST(ChangeOfAgeRules, ALeaderTwoAgesBackLeavesPlayUnlessImmortal) {
    struct Case {
        const char* flags;
        bool stays;
        const char* line;
    };
    for (const Case& c : {Case{nullptr, false, "log-age-leader"}, Case{"immortalLeader: 1", true,
                                                                       "log-age-leader-immortal"}}) {
        SCOPED_TRACE(c.line);
        SeatCivilWorld w;
        // A null flags leaves the seat's record as the world made it, which is the case of the
        // ordinary leader.
        if (c.flags)
            SetFlags(w.Seat(0), c.flags);
        PlayLeader(w, "MENISTRAL");
        ChangeTo(w, 1);
        EXPECT_NE(nullptr, w.Image().leader) << "an age-A leader stays in age I";

        ChangeTo(w, 2);

        // Both the rules model and the seat's area are asked, so a leader removed from just one of
        // them fails here.
        EXPECT_EQ(c.stays, w.Image().leader != nullptr);
        EXPECT_EQ(c.stays, w.Area().GetLeader() != nullptr);
        EXPECT_TRUE(Logged(w, c.line));
        const std::string statId = std::to_string(w.Civ("MENISTRAL")->GetStatId());
        // The first argument is the age that has ended, 1 for the change to age II, and the second
        // is the card's statistics number. A leader that stays writes no such line.
        EXPECT_EQ(c.stays ? Ids{} : Ids{"1 " + statId}, Stats(w, "EOA_LDR"));
        // The end-of-age dialog shows what the log recorded.
        EXPECT_NE(std::string::npos, std::string(w.scene->GetEndOfAgeText().c_str()).find(c.line));
        ExpectBoardsMatchRules(w);
    }
}

TEST(ChangeOfAgeRules, AnUnfinishedWonderTwoAgesBackIsDiscardedWithItsLoss) {
    struct Case {
        const char* wonder;
        int toAge;
        int cultureGain; // what the scenario flag of seat 1 gives for a discarded wonder
    };
    // An age-A wonder brings no loss; an age-I wonder does in a scenario.
    for (const Case& c : {Case{"PYRAMIDS", 2, 0}, Case{"GREAT_WALL", 3, 4}}) {
        SCOPED_TRACE(c.wonder);
        SeatCivilWorld w;
        w.session->GetSessionConfig()->scenario = "lost-wonders";
        SetFlags(w.Seat(1), "wonderDiscCult: 4");
        // The wonder is begun one age before the change under test, so no earlier change can
        // discard it. PYRAMIDS is begun in age 1 and falls at 2; GREAT_WALL is begun in age 2 and
        // falls at 3.
        ChangeTo(w, c.toAge - 1);
        StartWonder(w, c.wonder, 1);
        // Read after the stage is built, when its token has already left the bank. That is why the
        // change must bring the count up by exactly one.
        const int bank = w.Banks().GetBlueTokensCount();
        const int culture = w.Image(1).culturePoints;

        ChangeTo(w, c.toAge);

        EXPECT_EQ(nullptr, w.Image().wonderUnderConstruction);
        EXPECT_EQ(nullptr, w.Area().GetUnfinishedWonder());
        EXPECT_EQ(bank + 1, w.Banks().GetBlueTokensCount()) << "the built stage's token goes back";
        EXPECT_EQ(w.Civ(c.wonder), dynamic_cast<VURN::CivilCard*>(w.scene->GetCivilDiscard()->GetTopCard().get())
                                       ->GetCivil());
        EXPECT_TRUE(Logged(w, "log-age-wonder"));
        // For PYRAMIDS the line starts with 1 and for GREAT_WALL with 2, the age that has ended in
        // each case.
        const std::string line =
            std::to_string(c.toAge - 1) + " " + std::to_string(w.Civ(c.wonder)->GetStatId()) + " 1";
        EXPECT_EQ(Ids{line}, Stats(w, "EOA_WND"));
        // Seat 0 loses the wonder but seat 1 gains the culture. Its flag is set in both cases, yet
        // PYRAMIDS gives 0 and GREAT_WALL gives 4.
        EXPECT_EQ(culture + c.cultureGain, w.Image(1).culturePoints);
        ExpectBoardsMatchRules(w);
    }
}

TEST(ChangeOfAgeRules, APactOfAgeOneEndsOnBothSidesAtAgeThree) {
    SeatCivilWorld w;
    ChangeTo(w, 1);
    ConcludePact(w, "OPEN_BORDERS_AGREEMENT");
    ChangeTo(w, 2);
    EXPECT_EQ(1u, w.Image(0).pacts.size()) << "a pact one age back stays";

    ChangeTo(w, 3);

    EXPECT_TRUE(w.Image(0).pacts.empty());
    EXPECT_TRUE(w.Image(1).pacts.empty());
    EXPECT_EQ(nullptr, w.Area(0).GetPact());
    EXPECT_TRUE(w.Seat(1).GetSeatBoard()->GetPacts().empty());
    EXPECT_TRUE(Logged(w, "log-age-pact"));
    const std::string statId =
        std::to_string(VURNTest::CertainMilitary(*w.loader, "OPEN_BORDERS_AGREEMENT")->GetStatId());
    // The pact is written once for the two seats: a second line, one per side, would make the
    // lists differ.
    EXPECT_EQ(Ids{"2 " + statId + " 1 1"}, Stats(w, "EOA_PACT"));
    ExpectBoardsMatchRules(w);
}

TEST(ChangeOfAgeRules, ColossusTwoDrawsThreeMilitaryCardsAsTheRulesVersionSays) {
    struct Case {
        int version;
        int toAge;
        int drawn;
    };
    // At the change to age III the border lies between versions 285, which draws nothing, and 286,
    // which draws three. Version 300 covers the change to age II.
    for (const Case& c : {Case{300, 2, 3}, Case{285, 3, 0}, Case{286, 3, 3}}) {
        // Joins both numbers into one trace: version 285 and age 3 show as 2853.
        SCOPED_TRACE(c.version * 10 + c.toAge);
        SeatCivilWorld w(c.version);
        // The decks are filled before the first change of age, six cards for each age, so a draw
        // of three cannot run short for want of cards.
        FillMilitaryDecks(w);
        ChangeTo(w, 1);
        StartWonder(w, "COLOSSUS_2", 2);
        w.Seat().DoFinishWonder();
        // For a change to age II this does nothing, as age 1 is already reached. For age III it
        // passes through age II first, and whatever that change draws or logs is already in the
        // counts taken below.
        ChangeTo(w, c.toAge - 1);
        const size_t hand = w.Image().militaryHand.size();
        const size_t otherHand = w.Image(1).militaryHand.size();
        const long lines = Count(w, "log-colossus2-draw");

        ChangeTo(w, c.toAge);

        EXPECT_EQ(hand + (size_t)c.drawn, w.Image().militaryHand.size());
        EXPECT_EQ(otherHand, w.Image(1).militaryHand.size()) << "only the owner draws";
        // A draw of three cards adds one log line, not three.
        EXPECT_EQ(lines + (c.drawn > 0 ? 1 : 0), Count(w, "log-colossus2-draw"));
        ExpectBoardsMatchRules(w);
    }
}

TEST(ChangeOfAgeRules, QuosimenesTokensAreTurnedByTheSeat) {
    SeatCivilWorld w;
    ChangeTo(w, 1);
    w.Seat().AddQuosimenesToken();
    w.Seat().AddQuosimenesToken();
    // Read after both tokens are added, so the sum below holds just what the change itself does. A
    // bank of 18 would end at 17.
    const int yellow = w.Image().yellowBank;

    ChangeTo(w, 2);

    // One token is turned for each change of age, so one of the two remains.
    EXPECT_EQ(1, w.Seat().GetLeaderTokens());
    // Two yellow tokens leave at the end of age I; the turned token comes back as one.
    EXPECT_EQ(yellow - 2 + 1, w.Image().yellowBank);
    EXPECT_EQ(w.Image().yellowBank, w.Banks().GetYellowTokensCount());
    EXPECT_TRUE(Logged(w, "log-quosimenes-spend-token"));
    EXPECT_EQ(0, w.Seat(1).GetLeaderTokens());
    ExpectBoardsMatchRules(w);
}

// What the undo and redo of the change must give back: both seats' boards
// and rules, hands, the discard pile and the statistics log.
struct Snapshot {
    std::vector<std::string> seats;
    int civilDiscard = 0;
    std::string stats;

    static Snapshot Of(SeatCivilWorld& w) {
        Snapshot s;
        for (int i = 0; i < 2; ++i) {
            const VURN::SeatBoard& board = *w.Seat(i).GetSeatBoard();
            const VURN::PlayerImage& image = w.Image(i);
            std::ostringstream seat;
            // Board and rules values are written side by side, as in "pacts 1/1", so that a side
            // which undo or redo forgot shows up in the text. Leaders go in by identifier, with
            // "-" where there is none; pacts and hands go in by their number.
            seat << (board.GetLeader() ? board.GetLeader()->GetIdentifier().c_str() : "-") << " "
                 << (image.leader ? image.leader->GetIdentifier().c_str() : "-") << " pacts "
                 << board.GetPacts().size() << "/" << image.pacts.size() << " hand "
                 << board.GetCivilHand().size() << "/" << image.civilHand.size() << " "
                 << board.GetMilitaryHand().size() << "/" << image.militaryHand.size() << " culture "
                 << image.culturePoints << " yellow " << image.yellowBank;
            s.seats.push_back(seat.str());
        }
        s.civilDiscard = w.scene->GetCivilDiscard()->GetDeckSize();
        s.stats = w.StatsLog();
        return s;
    }
    bool operator==(const Snapshot& o) const {
        return seats == o.seats && civilDiscard == o.civilDiscard && stats == o.stats;
    }
};

// GoogleTest finds this function by the type's namespace and uses it in failure messages. The
// statistics log is compared but not printed, so two snapshots that print alike can still differ
// there.
void PrintTo(const Snapshot& s, std::ostream* out) {
    for (const std::string& seat : s.seats)
        *out << seat << "; ";
    *out << "discard " << s.civilDiscard;
}

TEST(ChangeOfAgeRules, TheTransactionsOfTheChangeUndoAndRedoLikeAnyOther) {
    SeatCivilWorld w;
    ChangeTo(w, 1);
    PlayLeader(w, "MENISTRAL");
    ConcludePact(w, "OPEN_BORDERS_AGREEMENT");
    ChangeTo(w, 2);
    PlayLeader(w, "KALVIRANDUS", 1);
    // Sets the age alone, without SwitchToNewAge, so that the effects can be run by themselves
    // below.
    w.session->SetCurrentAge(3);
    // Empties the lists of what the setup did, so the single undo per seat below can reach nothing
    // but the effects.
    for (int i = 0; i < 2; ++i)
        w.Seat(i).ClearTransactionsForUndoRedo();
    const Snapshot before = Snapshot::Of(w);

    // The effects alone: the change itself clears the undo lists afterwards.
    w.scene->ApplyEndOfAgeEffects(3);
    const Snapshot after = Snapshot::Of(w);
    // Without a visible change, the undo and redo checks below would pass and prove nothing.
    ASSERT_FALSE(before == after);
    EXPECT_EQ(nullptr, w.Image(1).leader);
    EXPECT_TRUE(w.Image(0).pacts.empty());

    // Seat 1 lost its leader, seat 0 its pact: one transaction each.
    for (int i : {1, 0}) {
        ASSERT_TRUE(w.Seat(i).CanUndo()) << "seat " << i;
        w.Seat(i).UndoLastTransaction();
    }
    EXPECT_EQ(w.Civ("KALVIRANDUS"), w.Image(1).leader);
    EXPECT_EQ(1u, w.Image(0).pacts.size());
    ExpectBoardsMatchRules(w);
    // The seats redo in the reverse order of their undo, and the result must still equal the first
    // run, statistics included.
    for (int i : {0, 1})
        w.Seat(i).RedoTransaction();
    EXPECT_EQ(after, Snapshot::Of(w));
    ExpectBoardsMatchRules(w);
}

TEST(ChangeOfAgeRules, TheRevealedEventIsBigBeforeItsCloseUp) {
    SeatCivilWorld w;
    Ptr<VURN::MilitaryCard> card = MilCard(w, "DEVELOPMENT_OF_SCIENCE");
    // Starts the card small, so that the reveal itself has to make it big.
    card->SetSmall();
    w.scene->GetEventBoard()->GetCurrentEvents()->AddCardToDeck(card.get(), true);

    ASSERT_EQ(card, w.scene->RevealTopEvent());

    EXPECT_FALSE(card->IsSmall());
    // The close-up scales the big card to 800 units high.
    EXPECT_NEAR(800.0f * w.scene->GetUIScaling(), card->GetHeight() * card->GetScaleY(), 0.01f);
}

TEST(ChangeOfAgeRules, ADiscardedEventFliesToTheZoomedPlayersReminderOrOffTheLeftEdge) {
    for (bool reminder : {true, false}) {
        SCOPED_TRACE(reminder);
        SeatCivilWorld w;
        Ptr<VURN::MilitaryCard> card = MilCard(w, "DEVELOPMENT_OF_SCIENCE");
        w.scene->GetEventBoard()->GetCurrentEvents()->AddCardToDeck(card.get(), true);
        // The action is made in both cases but given to the seat in just one. It carries the
        // card's military data, by which the reminder is looked up later.
        Ptr<VURN::UnresolvedAction> action(
            new VURN::UnresolvedAction(VURN::UnresolvedAction::PopulationLoss, card->GetMilitary()));
        if (reminder)
            w.Seat(0).AddUnresolvedAction(action.get(), false);
        w.scene->RevealTopEvent();

        w.scene->DiscardRevealedEvent(card.get());

        if (reminder) {
            VURN::Reminder* target = w.Seat(0).FindReminderByMilitary(card->GetMilitary());
            ASSERT_NE(nullptr, target);
            // Centres are compared in world coordinates, as the card and the reminder need not
            // share a parent. No ticks are run after the discard, so the card must already be at
            // its goal when the call returns.
            const CIwFVec2 aim = target->GetWorldPosOfCenter2();
            const CIwFVec2 centre = card->GetWorldPosOfCenter2();
            EXPECT_NEAR(aim.x, centre.x, 0.5f);
            EXPECT_NEAR(aim.y, centre.y, 0.5f);
        } else {
            EXPECT_FLOAT_EQ(-100.0f, card->GetX());
            EXPECT_FLOAT_EQ(200.0f, card->GetY());
        }
        // Whichever way it flies, the card ends fully transparent.
        EXPECT_EQ(0, card->GetColor().a);
    }
}

} // namespace
