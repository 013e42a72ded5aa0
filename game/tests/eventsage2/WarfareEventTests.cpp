// Age II warfare events on a game of the shipped catalogue: the tactic that
// "REVOLUTION_IN_WARFARE" brings into the common pool (and the dialog the
// evaluation waits for), the draws and decisions of
// "REVOLUTION_IN_WARFARE_2", and the resources of "ARMS_INDUSTRY".
#include "AgeIIWorld.h"

#include "VURNBasicInfoDialog.h"
#include "VURNGameScene.h"

#include <sstream>

using namespace AgeIITest;

namespace {

// Fixture for the warfare events. Each test fixes what the piles, hands and boards hold before it
// applies the event, then compares the game state with the number lines the event leaves in Stats,
// so a result is checked both by its effect and by its record.
class AgeIIWarfare : public AgeIIWorld {
protected:
    VURN::Deck* Deck() const { return scene->GetActMilitaryDeck(); }
    QOR::CardDeck* Discard() const { return scene->GetMilitaryDiscard(2); }
    // The act deck and the age's discard pile hold exactly these cards.
    void Piles(const Ids& deck, const Ids& discard) {
        Clear(Deck());
        // The pile is emptied from the top until its size is 0, so cards the new game left there
        // can't add to the counts the tests expect.
        while (Discard()->GetDeckSize() > 0)
            Discard()->RemoveCardFromDeck(Discard()->GetTopCard().get(), false);
        for (const std::string& id : deck)
            Put(Deck(), id.c_str());
        // A new card object is made for each id, so a repeated id gives separate cards that count
        // one by one.
        for (const std::string& id : discard)
            Discard()->AddCardToDeck(Brask::Ptr<VURN::MilitaryCard>(new VURN::MilitaryCard(Mil(id.c_str()))).get(),
                                     false);
    }
    bool InCommonPool(const char* id) const {
        for (const auto& tactic : session->GetCommonTactics())
            if (tactic->GetMilitary()->GetIdentifier() == id)
                return true;
        return false;
    }
    // Reads whole numbers up to the first text that isn't one; an empty line gives an empty
    // vector, so callers check the size before they index.
    static std::vector<int> Numbers(const std::string& line) {
        std::istringstream in(line);
        std::vector<int> values;
        for (int v; in >> v;)
            values.push_back(v);
        return values;
    }
};

TEST_F(AgeIIWarfare, RevolutionInWarfareRefillsTheDeckAndTheEvaluationWaitsForTheTacticsDialog) {
    BeginAgeII({.seats = 2});
    // LINE_INFANTRY is the only card here that ends in the common pool. Five cards in all, three
    // in the deck and two discarded, less that one leave the four expected in the deck below, with
    // the discard pile empty.
    Piles({"RAID_2", "RAID_2", "LINE_INFANTRY"}, {"RAID_2", "RAID_2"});

    Put(CurrentEvents(), "REVOLUTION_IN_WARFARE");
    Reveal();
    RunToStep(EE::STEP_WAIT_FOR_CLOSE);
    ASSERT_EQ(scene->GetShownDialogs().size(), 1u);
    // The cast gives null for a dialog of another type. The pointer is borrowed from the scene's
    // list, which is empty after Finish, so it is used only before that.
    auto* dialog = dynamic_cast<VURN::BasicInfoDialog*>(scene->GetShownDialogs().back().get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(state->IsDialogShown());
    RunToStep(EE::STEP_WAIT_FOR_DIALOG);
    EXPECT_EQ(state->step, EE::STEP_WAIT_FOR_DIALOG) << "the evaluation waits while the dialog is up";
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(scene->GetShownDialogs().empty()) << "a game without people hides it in the end";

    EXPECT_TRUE(InCommonPool("LINE_INFANTRY"));
    EXPECT_EQ(Deck()->GetDeckSize(), 4);
    EXPECT_EQ(Discard()->GetDeckSize(), 0);
    const std::vector<int> item = Numbers(Stats("E2_RIWF").at(0));
    ASSERT_EQ(item.size(), 5u);
    EXPECT_EQ(item[0], (int)Mil("LINE_INFANTRY")->GetStatId());
    // The shuffle decides this number, so only its range is fixed: the two piles together hold
    // five cards.
    EXPECT_GE(item[1], 1);
    EXPECT_LE(item[1], 5);
    // Deck size before the event, discard size before it, and 1 because the tactic is new to the
    // pool.
    EXPECT_EQ((std::vector<int>{item[2], item[3], item[4]}), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(LogHas("log-rev-warfare-shuffle"));
}

TEST_F(AgeIIWarfare, RevolutionInWarfareWithoutANewTactic) {
    struct Case {
        const char* name;
        int agesToPlay;
        Ids deck;
        const char* line;
        const char* item; // null: checked below
    };
    // In the first case no tactic turns up, so all three cards are gone through: "0 3 2 1 0" is no
    // tactic, 3 cards, 2 from the deck, 1 from the discard pile, nothing new.
    const Case cases[] = {
        {"no tactic in the piles", 3, {"RAID_2", "RAID_2"}, "log-rev-warfare-none", "0 3 2 1 0"},
        {"tactic already common", 3, {"LINE_INFANTRY"}, "log-rev-warfare-in-play", nullptr},
        {"past the last age", 1, {"LINE_INFANTRY"}, "log-rev-warfare-age4", "0 -1 0 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeginAgeII({.seats = 2, .agesToPlay = c.agesToPlay});
        Piles(c.deck, {"RAID_2"});
        Brask::Ptr<VURN::MilitaryCard> common(new VURN::MilitaryCard(Mil("LINE_INFANTRY")));
        // The case is picked by its name, so a changed name in the table must be changed here too,
        // or the pool is never seeded.
        if (std::string(c.name) == "tactic already common")
            session->PutTacticCardToCommonPool(common);

        Apply("REVOLUTION_IN_WARFARE");

        EXPECT_TRUE(LogHas(c.line));
        if (c.item) {
            EXPECT_EQ(Stats("E2_RIWF"), Ids{c.item});
        } else {
            // How many of the two cards come up before LINE_INFANTRY depends on the shuffle, so
            // only the last number is compared.
            EXPECT_EQ(Numbers(Stats("E2_RIWF").at(0)).back(), 0) << "not newly in the pool";
        }
        // Every case needs a fresh game. SetUp follows even after the last case, because the test
        // framework calls TearDown once more when the test ends.
        TearDown();
        SetUp();
    }
}

TEST_F(AgeIIWarfare, RevolutionInWarfare2ServesTheStrongestHolderOfEachTactic) {
    struct Case {
        const char* name;
        int strength2;
        int holder;
        int takeovers;
    };
    // The last number counts the first holder too. At 3 against 3 seat 1 keeps the tactic, giving
    // 1; at 3 against 4 seat 2 replaces seat 1, giving 2.
    const Case cases[] = {
        {"tie: earlier in turn order", 3, 1, 1},
        {"stronger later player takes over", 4, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeginAgeII({.seats = 3});
        Image(1).tactic = Image(2).tactic = Mil("LEGION");
        Image(1).strengthRating = 3;
        Image(2).strengthRating = c.strength2;
        Deal(1, {"RAID_2"});
        Deal(2, {"RAID_2"});
        // Taken after the deals and before the event, so the difference is the event's draw alone.
        const size_t before[] = {Image(0).militaryHand.size(), Image(1).militaryHand.size(),
                                 Image(2).militaryHand.size()};

        const std::string info = Apply("REVOLUTION_IN_WARFARE_2");

        // Read from the card itself, so the expected draw follows the catalogue.
        const int draw = Mil("REVOLUTION_IN_WARFARE_2")->GetGenericEffect(0);
        for (int seat = 1; seat <= 2; ++seat)
            EXPECT_EQ(Image(seat).militaryHand.size(), before[seat] + (size_t)(seat == c.holder ? draw : 0));
        const std::string legion = std::to_string(Mil("LEGION")->GetStatId());
        EXPECT_EQ(Stats("E2_RIW_D"), (Ids{"0 0 0", std::to_string(draw) + " " + legion + " " +
                                                       std::to_string(c.takeovers)}));
        EXPECT_EQ(info, "einfo-rev-warfare-best-tactic");
        // Seat 0 has no military card; the others each get an action of their own.
        EXPECT_TRUE(EventActions(0, "REVOLUTION_IN_WARFARE_2").empty());
        EXPECT_EQ(Stats("E2_RIW_P"), Ids{"0 0 0"});
        ASSERT_EQ(EventActions(1, "REVOLUTION_IN_WARFARE_2").size(), 1u);
        ASSERT_EQ(EventActions(2, "REVOLUTION_IN_WARFARE_2").size(), 1u);
        EXPECT_NE(EventActions(1, "REVOLUTION_IN_WARFARE_2")[0], EventActions(2, "REVOLUTION_IN_WARFARE_2")[0]);
        TearDown();
        SetUp();
    }
}

TEST_F(AgeIIWarfare, RevolutionInWarfare2PastTheLastAgeDrawsNothingButStillGivesActions) {
    BeginAgeII({.seats = 2, .agesToPlay = 1});
    // Seat 0 is the sole holder of a tactic, so an unchanged hand comes from the age limit and not
    // from a lack of holders.
    Image(0).tactic = Mil("LEGION");
    Deal(1, {"RAID_2"});
    const size_t hand0 = Image(0).militaryHand.size();

    EXPECT_EQ(Apply("REVOLUTION_IN_WARFARE_2"), "log-rev-warfare-no-draw");

    EXPECT_EQ(Image(0).militaryHand.size(), hand0);
    EXPECT_TRUE(Stats("E2_RIW_D").empty());
    EXPECT_EQ(EventActions(1, "REVOLUTION_IN_WARFARE_2").size(), 1u);
}

TEST_F(AgeIIWarfare, ArmsIndustryPaysTheLeadersOfEachUnitTechnology) {
    BeginAgeII({.seats = 3});
    // Sets the flag directly on the board image, so no cost touches the resources noted below.
    auto develop = [&](int seat, int type, int age) { Image(seat).GetSlot(type, age).developed = true; };
    develop(0, VURN::PlayerImage::TT_ARTILLERY, 2);
    develop(1, VURN::PlayerImage::TT_ARTILLERY, 2);
    develop(1, VURN::PlayerImage::TT_INFANTRY, 2);
    const int resources[] = {Image(0).resources, Image(1).resources, Image(2).resources};

    const std::string info = Apply("ARMS_INDUSTRY");

    // Seats 0 and 1 tie in artillery and each gain the full 2, not a share. Seat 1 also leads
    // infantry alone, which makes 2 + 2 = 4.
    EXPECT_EQ(Image(0).resources - resources[0], 2);
    EXPECT_EQ(Image(1).resources - resources[1], 4);
    EXPECT_EQ(Image(2).resources, resources[2]);
    // One line per unit type with its number of leaders: one for infantry, none for the type
    // nobody developed, two for artillery. The three info lines below follow the same order.
    EXPECT_EQ(Stats("E2_ARMS_T"), (Ids{"0 1", "1 0", "2 2"}));
    EXPECT_EQ(Stats("E2_ARMS_P"), (Ids{"2 2", "4 4", "0 0"}));
    EXPECT_EQ(info, "einfo-arms-industry\neinfo-arms-industry-none\neinfo-arms-industry");
}

} // namespace
