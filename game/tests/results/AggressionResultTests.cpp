// The aggression result dialogs: what each card shows, the building and
// card layouts under the avatars, the explanation while the attacker still
// chooses, and the defence shown when the aggression was repelled.
#include <gtest/gtest.h>

#include "ResultsWorld.h"
#include "QORBMLabel.h"
#include "VURNAggressionDefendedResultDialog.h"
#include "VURNAggressionResultDialog.h"
#include "VURNAvatar.h"
#include "VURNBuildingImageArea.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGameEvent.h"
#include "VURNLootAnimation.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"

#include <string>
#include <vector>

using Brask::Ptr;
using ResultsTest::ChildrenOf;
using ResultsTest::ResultsWorld;

namespace {

// Builds aggression result dialogs on a small world of two seats and reads the outcome back from
// their child components, labels and positions. Seat 0 is passed as the attacker and seat 1 as the
// defender, with the stocks set in the constructor, so the expected numbers in the tests follow
// from those lines. The tests go through Card, Civil and Result to make a dialog, then pick out
// its children by type and compare them with a table of cases. Dialogs of cards outside that
// table, and those of a repelled aggression, are built directly.
class AggressionResult : public ::testing::Test {
protected:
    // The eight stock numbers all differ, so a loot row that reads the wrong seat or the wrong
    // kind of stock shows a number the tables do not expect. Changing one of them means changing
    // the tables of the loot test as well.
    AggressionResult() {
        // Raided buildings: half their cost goes to the raider.
        world.Building("IRON", 5);
        world.Building("IRRIGATION", 4, "farm");
        world.Building("ORGANISED_FAITH", 5, "temple");
        world.Civ("{id: SAVETTE_OF_VELLOR, age: 1, type: P}");
        world.Civ("{id: KREMLIN, age: 2, type: W}");
        world.Image(0).resources = 4;
        world.Image(0).food = 3;
        world.Image(0).sciencePoints = 2;
        world.Image(0).culturePoints = 10;
        world.Image(1).resources = 6;
        // One food is less than the 3 that EXPLOITING takes of each kind, which gives the loot
        // test its case of a stock that runs short.
        world.Image(1).food = 1;
        world.Image(1).sciencePoints = 9;
        world.Image(1).culturePoints = 20;
    }
    VURN::Military* Card(const char* id) { return world.Aggression(id, 1); }
    // Finds a card by its identifier among those the world owns; the pointer returned stays the
    // world's. An identifier not registered gives null, which the tests pass on to the dialog
    // unchecked, so a new card has to be added in the constructor first.
    VURN::Civil* Civil(const char* id) {
        for (const auto& civil : world.civils)
            if (civil->GetIdentifier() == id)
                return civil.get();
        return nullptr;
    }
    // Makes the dialog with a fixed strength of 13, since these tests look at what the card brings
    // and not at the strengths. A true pending stands for an attacker who has still to choose.
    // Civil cards and the colony go in by separate arguments, and a test fills the one its card
    // needs.
    Ptr<VURN::AggressionResultDialog> Result(const char* id, bool pending, int amount1 = 0, int amount2 = 0,
                                             std::vector<VURN::Civil*> civils = {}, VURN::Military* colony = nullptr) {
        return Ptr<VURN::AggressionResultDialog>(new VURN::AggressionResultDialog(
            Card(id), &world.Seat(0), &world.Seat(1), 13, pending, amount1, amount2, civils, colony));
    }
    ResultsWorld world;
};

// Two buildings stand side by side, 160 apart around the defender's x; a third goes 140 below,
// centred between them. A single building keeps the centre to itself.
TEST_F(AggressionResult, RaidBuildingsStandUnderTheDefenderAndTheRaiderGainsHalfTheirCost) {
    const struct {
        const char* name;
        std::vector<const char*> buildings;
        std::vector<std::pair<float, float>> offsets; // from (defender x, content top + 50)
        // The costs are added first and the half is rounded up once: 5 gives 2.5 and so +3, 5 + 4
        // gives 4.5 and so +5, and 5 + 4 + 5 gives exactly +7. Rounding each building by itself
        // would make the last one 3 + 2 + 3 = 8.
        const char* gain;
    } cases[] = {
        {"none", {}, {}, "+0"},
        {"one", {"IRON"}, {{0, 0}}, "+3"},
        {"two", {"IRON", "IRRIGATION"}, {{-80, 0}, {80, 0}}, "+5"},
        {"three", {"IRON", "IRRIGATION", "ORGANISED_FAITH"}, {{-80, 0}, {80, 0}, {0, 140}}, "+7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<VURN::Civil*> civils;
        for (const char* id : c.buildings)
            civils.push_back(Civil(id));
        Ptr<VURN::AggressionResultDialog> dialog = Result("RAID_1", false, 0, 0, civils);
        const std::vector<VURN::BuildingImageArea*> pictures = ChildrenOf<VURN::BuildingImageArea>(*dialog);
        // Stops the test on a wrong count, because the loop below uses the picture's index to read
        // the offsets.
        ASSERT_EQ(pictures.size(), c.offsets.size());
        const float d = dialog->GetDefenderAvatar()->GetX();
        const float y = dialog->GetContentTop() + 50;
        // Pictures are matched to offsets in the order the dialog holds them as children, so
        // adding them in another order fails here even if the same places are filled.
        for (size_t i = 0; i < pictures.size(); ++i) {
            EXPECT_FLOAT_EQ(pictures[i]->GetX(), d + c.offsets[i].first) << i;
            EXPECT_FLOAT_EQ(pictures[i]->GetY(), y + c.offsets[i].second) << i;
            EXPECT_FLOAT_EQ(pictures[i]->GetScaleX(), 0.7f);
            // Crossed out: the cross is the picture's child.
            EXPECT_EQ(pictures[i]->GetChildren().empty(), false);
        }
        ASSERT_NE(dialog->GetGainLabel(), nullptr);
        const std::string gain = dialog->GetGainLabel()->GetText();
        // A search from the end that may start no later than position 0 can match only at the
        // beginning, so this tests the prefix. The label goes on after the number with the picture
        // of the resource, which the next check looks for.
        EXPECT_EQ(gain.rfind(c.gain, 0), 0u) << gain;
        EXPECT_NE(gain.find("resource_small.png"), std::string::npos);
        EXPECT_FLOAT_EQ(dialog->GetGainLabel()->GetX(), dialog->GetAttackerAvatar()->GetX() - 100);
    }
}

// The rows come in the order resources, food, science, culture. PLUNDER_1 moves the two amounts
// handed in, 6 resources and 1 food; SPY moves 5 of the defender's 9 science and
// ARMED_INTERVENTION 7 of his 20 culture, whatever the amounts are.
TEST_F(AggressionResult, LootCardsMoveTheirGoodsFromTheDefendersStocks) {
    const struct {
        const char* id;
        int amount1, amount2;
        std::vector<std::pair<int, int>> stocksAndMoved; // (attacker stock, moved) per animation
    } cases[] = {
        {"PLUNDER_1", 6, 1, {{4, 6}, {3, 1}}},
        {"SPY", 0, 0, {{2, 5}}},
        {"ARMED_INTERVENTION", 0, 0, {{10, 7}}},
        // The defender has only 1 food: only that moves.
        {"EXPLOITING", 0, 0, {{4, 3}, {3, 1}, {2, 3}, {10, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Ptr<VURN::AggressionResultDialog> dialog = Result(c.id, false, c.amount1, c.amount2);
        const std::vector<VURN::LootAnimation*> loots = ChildrenOf<VURN::LootAnimation>(*dialog);
        ASSERT_EQ(loots.size(), c.stocksAndMoved.size());
        for (size_t i = 0; i < loots.size(); ++i) {
            // The attacker's label holds his stock before the loot is added: 4 for the resources
            // of seat 0, not 4 + 6 = 10. Both texts are C strings, so their characters are
            // compared and not their addresses.
            EXPECT_STREQ(loots[i]->GetAttackerLabel()->GetText(), std::to_string(c.stocksAndMoved[i].first).c_str());
            EXPECT_STREQ(loots[i]->GetAmountLabel()->GetText(), std::to_string(c.stocksAndMoved[i].second).c_str());
            EXPECT_FLOAT_EQ(loots[i]->GetX(), dialog->GetContentLeft());
            EXPECT_FLOAT_EQ(loots[i]->GetWidth(), dialog->GetContentRight() - dialog->GetContentLeft());
        }
    }
    // The exploitation's four rows stand 120 apart.
    Ptr<VURN::AggressionResultDialog> exploiting = Result("EXPLOITING", false);
    // The loop above has already checked that these same arguments give four rows; their tops are
    // expected at 0, 120, 240 and 360 below the content top.
    const std::vector<VURN::LootAnimation*> rows = ChildrenOf<VURN::LootAnimation>(*exploiting);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_FLOAT_EQ(rows[i]->GetY(), exploiting->GetContentTop() + 120.0f * float(i));
}

TEST_F(AggressionResult, APendingChoiceIsExplainedOnlyByTheCardsThatAsk) {
    const struct {
        const char* id;
        bool explained;
    } cases[] = {{"PLUNDER_1", true}, {"RAID_2", true},    {"ANNEX", true},
                 {"INFILTRATE", true}, {"KIDNAPPING", true}, {"SPY", false},
                 {"ARMED_INTERVENTION", false}, {"ENSLAVE_1", false}, {"EXPLOITING", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Ptr<VURN::AggressionResultDialog> dialog = Result(c.id, true);
        std::vector<QOR::BMLabel*> texts;
        // The explanation is recognised by its place: a label exactly at the content top that is
        // not the gain label. Moving it in the dialog, even slightly, makes this search come back
        // empty.
        for (QOR::BMLabel* label : ChildrenOf<QOR::BMLabel>(*dialog))
            if (label->GetY() == dialog->GetContentTop() && label != dialog->GetGainLabel())
                texts.push_back(label);
        EXPECT_EQ(texts.size(), c.explained ? 1u : 0u);
        if (c.explained) {
            // The explanation reaches down to the bottom and nothing else is shown.
            EXPECT_FLOAT_EQ(texts[0]->GetHeight(), dialog->GetHeight() - dialog->GetContentTop() - 80);
            EXPECT_TRUE(ChildrenOf<VURN::LootAnimation>(*dialog).empty());
        } else {
            // A card that leaves nothing to choose shows its outcome even with pending set, as a
            // loot animation, a gain label or both.
            EXPECT_FALSE(ChildrenOf<VURN::LootAnimation>(*dialog).empty() && !dialog->GetGainLabel());
        }
    }
}

TEST_F(AggressionResult, TakenCardsStandUnderBothAvatarsTheDefendersCrossedOut) {
    // The lower edge of the room for cards, at 800: the dialog's height of 880 less the 80 kept
    // free at the bottom, the same margin the explanation of a pending choice leaves.
    const float bottom = 880 - 80;
    struct Case {
        const char* name;
        Ptr<VURN::AggressionResultDialog> dialog;
    };
    // The colony reaches the dialog through its own argument with the list of civil cards empty,
    // the leader through that list. Both must end in the same layout, so one loop checks them.
    Case cases[] = {
        {"annexed colony", Result("ANNEX", false, 0, 0, {}, world.Mil("{id: TEST_COLONY, age: 1, type: C}"))},
        {"kidnapped leader", Result("KIDNAPPING", false, 0, 0, {Civil("SAVETTE_OF_VELLOR")})},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<VURN::MyCard*> cards;
        // The picture of the aggression card is of the same type as the taken cards and has to be
        // left out, or the count below would be 3.
        for (VURN::MyCard* card : ChildrenOf<VURN::MyCard>(*c.dialog))
            if (card != c.dialog->GetCardImage())
                cards.push_back(card);
        ASSERT_EQ(cards.size(), 2u);
        // Halfway between the content top and the lower edge: with a content top of 300 it would
        // be 300 + 500 / 2 = 550.
        const float y = c.dialog->GetContentTop() + (bottom - c.dialog->GetContentTop()) / 2;
        EXPECT_FLOAT_EQ(cards[0]->GetX(), c.dialog->GetAttackerAvatar()->GetX());
        EXPECT_FLOAT_EQ(cards[1]->GetX(), c.dialog->GetDefenderAvatar()->GetX());
        for (VURN::MyCard* card : cards) {
            EXPECT_FLOAT_EQ(card->GetY(), y);
            EXPECT_TRUE(card->IsFaceUp());
            // The drawn size, after scaling, must fit a width of 200 and the height of the room;
            // the extra half unit allows for rounding in the scale.
            EXPECT_LE(card->GetWidth() * card->GetScaleX(), 200.5f);
            EXPECT_LE(card->GetHeight() * card->GetScaleY(), bottom - c.dialog->GetContentTop() + 0.5f);
        }
        // The defender's card carries the cross, 200 square in the card's
        // own units and centred on it, so that it shrinks with the card;
        // the attacker's card has none.
        ASSERT_EQ(cards[1]->GetChildren().size(), cards[0]->GetChildren().size() + 1);
        const QOR::Component* cross = cards[1]->GetChildren().back().get();
        EXPECT_EQ(dynamic_cast<const VURN::MyCard*>(cross), nullptr);
        EXPECT_FLOAT_EQ(cross->GetWidth(), 200);
        EXPECT_FLOAT_EQ(cross->GetHeight(), 200);
        EXPECT_FLOAT_EQ(cross->GetX(), cards[1]->GetWidth() / 2);
        EXPECT_FLOAT_EQ(cross->GetY(), cards[1]->GetHeight() / 2);
        // With the pivot in its middle, the cross's position is that of its centre, so half the
        // card's width and height put it in the centre of the card.
        EXPECT_FLOAT_EQ(cross->GetPivot().x, 0.5f);
        EXPECT_FLOAT_EQ(cross->GetPivot().y, 0.5f);
    }
}

TEST_F(AggressionResult, InfiltrationCrossesTheLeaderOrTheUnfinishedWonderAndGivesCulture) {
    Ptr<VURN::AggressionResultDialog> leader = Result("INFILTRATE", false, 0, 0, {Civil("SAVETTE_OF_VELLOR")});
    VURN::Avatar* defender = leader->GetDefenderAvatar();
    ASSERT_FALSE(defender->GetChildren().empty());
    // The cross is expected as the avatar's last child, and with the avatar's full width and
    // height it covers the whole portrait.
    const QOR::Component* cross = defender->GetChildren().back().get();
    EXPECT_FLOAT_EQ(cross->GetWidth(), defender->GetWidth());
    EXPECT_FLOAT_EQ(cross->GetHeight(), defender->GetHeight());
    ASSERT_NE(leader->GetGainLabel(), nullptr);
    // The space after the number belongs to the check: without it "+30" would pass too. The leader
    // of age 1 brings 3 culture, the wonder of age 2 further down brings 6.
    EXPECT_EQ(std::string(leader->GetGainLabel()->GetText()).rfind("+3 ", 0), 0u);

    // The wonder under construction is the one drawn, whatever the list names.
    Ptr<VURN::CivilCard> wonder(new VURN::CivilCard(Ptr<VURN::Civil>(Civil("KREMLIN"))));
    // This has to come before the second dialog is built. The same KREMLIN handed in without a
    // wonder in the defender's area draws nothing, as the test of missing details shows.
    world.Seat(1).GetPlayerArea()->DoAddCivilCard(wonder);
    Ptr<VURN::AggressionResultDialog> built = Result("INFILTRATE", false, 0, 0, {Civil("KREMLIN")});
    const std::vector<VURN::BuildingImageArea*> pictures = ChildrenOf<VURN::BuildingImageArea>(*built);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_FLOAT_EQ(pictures[0]->GetX(), built->GetDefenderAvatar()->GetX());
    // The offset is about 200 / 3, which has no exact binary value, so a small tolerance is
    // allowed.
    EXPECT_NEAR(pictures[0]->GetY(), built->GetContentTop() + 66.666664f, 1e-3);
    EXPECT_FLOAT_EQ(pictures[0]->GetScaleX(), 1);
    EXPECT_EQ(std::string(built->GetGainLabel()->GetText()).rfind("+6 ", 0), 0u);
}

TEST_F(AggressionResult, MissingDetailsShowOnlyTheFrameIconsAndStrengths) {
    // Reference: a card of no case shows the frame, both icons and the strengths.
    Ptr<VURN::AggressionResultDialog> plain(new VURN::AggressionResultDialog(
        world.Aggression("TEST_AGGRESSION"), &world.Seat(0), &world.Seat(1), 13, false, 0, 0, {}, nullptr));
    // Counting the children of a plain dialog gives the measure for the other cases, so a change
    // to the common frame needs no new number here.
    const size_t frame = plain->GetChildren().size();
    const struct {
        const char* name;
        const char* id;
        std::vector<VURN::Civil*> civils;
    } cases[] = {
        {"kidnapping without a leader", "KIDNAPPING", {}},
        {"infiltration of a wonder not under construction", "INFILTRATE", {Civil("KREMLIN")}},
        {"infiltration with nothing", "INFILTRATE", {}},
        {"annexation after the choice", "ANNEX", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<VURN::AggressionResultDialog> dialog = Result(c.id, false, 0, 0, c.civils);
        EXPECT_EQ(dialog->GetChildren().size(), frame);
        EXPECT_EQ(dialog->GetGainLabel(), nullptr);
        EXPECT_TRUE(dialog->GetDefenderAvatar()->GetChildren().size() ==
                    plain->GetDefenderAvatar()->GetChildren().size());
    }
    // A result naming no known card: the frame without card picture and icons.
    Ptr<VURN::AggressionResultDialog> unknown(new VURN::AggressionResultDialog(
        nullptr, &world.Seat(0), &world.Seat(1), 13, false, 0, 0, {Civil("IRON")}, nullptr));
    EXPECT_EQ(unknown->GetCardImage(), nullptr);
    // The three children fewer are the card's picture and the two icons. The building handed in
    // draws no picture either, as no card says what happened to it.
    EXPECT_EQ(unknown->GetChildren().size(), frame - 3);
}

TEST(AggressionDefendedResult, ShowsTheDefenceCardsOrTheSacrificedUnitWithTheRecordedStrengths) {
    ResultsWorld world;
    VURN::Military* bonus = world.Mil("{id: TEST_BONUS, age: 2, type: B, effect: {DF: 4}}");
    VURN::Military* other = world.Mil("{id: TEST_EVENT, age: 1, type: E}");
    // The base class is named because the Aggression of ResultsWorld takes other arguments and
    // hides this one, which returns the unresolved action the dialog reads.
    VURN::UnresolvedAction* action = world.AggressionWorld::Aggression("RAID_I", 0, 1, 9, 5, 2, {});
    action->secondNumber = 7;

    Ptr<VURN::AggressionDefendedResultDialog> cards(
        new VURN::AggressionDefendedResultDialog(action, {bonus, other}, nullptr));
    ASSERT_NE(cards->GetCardsHand(), nullptr);
    const auto& shown = cards->GetCardsHand()->GetCards();
    ASSERT_EQ(shown.size(), 2u);
    // A defence card is shown, any other card stays face down.
    EXPECT_TRUE(shown[0]->IsFaceUp());
    EXPECT_TRUE(shown[1]->IsFaceDown());
    EXPECT_FLOAT_EQ(cards->GetCardsHand()->GetY(), cards->GetDefenceText()->GetBottom() + 20);
    // The last constructor argument decides the layout: without a sacrificed unit the cards lie in
    // a hand, with one the hand is null and a strip takes its place, as the next dialog shows.
    EXPECT_EQ(cards->GetStrip(), nullptr);

    // The strip draws the catalogue's cards.
    Ptr<VURN::AggressionDefendedResultDialog> castle(new VURN::AggressionDefendedResultDialog(
        action, {VURN::BaseGameEvent::GetMilitaryByID("BONUS_I")}, VURN::BaseGameEvent::GetCivilByID("FARM_I")));
    EXPECT_EQ(castle->GetCardsHand(), nullptr);
    ASSERT_NE(castle->GetStrip(), nullptr);
    // The strip holds the unit's picture and the card, under the line that names them.
    EXPECT_EQ(castle->GetStrip()->GetChildren().size(), 2u);
    EXPECT_FLOAT_EQ(castle->GetStrip()->GetY(), castle->GetDefenceText()->GetY() - 20);

    Ptr<VURN::AggressionDefendedResultDialog> none(new VURN::AggressionDefendedResultDialog(action, {}, nullptr));
    // A defence without cards still has a hand, an empty one, so null stands for the strip layout
    // and not for "no cards".
    ASSERT_NE(none->GetCardsHand(), nullptr);
    EXPECT_TRUE(none->GetCardsHand()->GetCards().empty());
}

} // namespace
