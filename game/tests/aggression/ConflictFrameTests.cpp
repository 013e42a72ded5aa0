// The frame of the aggression and war result dialogs: the loot animation's
// clamped amounts, arrow and counting; the info text's colour darkening;
// the conflict icon's colour table; the war frame's recorded strengths.
#include <gtest/gtest.h>

#include "MilitaryVisWorld.h"
#include "VURNAvatar.h"
#include "VURNBaseWarDialog.h"
#include "VURNLootAnimation.h"
#include "VURNMilitary.h"
#include "VURNUnresolvedAction.h"

#include <string>

using Brask::Ptr;
using MilitaryVisTest::MilitaryVisWorld;

namespace {

// One loot to show: the stocks before, the amount asked for, the text and arrow expected in the
// middle, and the stocks after counting. A positive amount goes from the defender to the attacker,
// a negative one goes back.
struct LootCase {
    const char* name;
    int attacker, defender, amount;
    float delay;
    const char* middle;
    bool arrow, mirrored;
    int attackerAfter, defenderAfter;
};

// The giver's stock limits the amount. Asking 5 of a defender with 2 moves 2, giving 4 + 2 = 6 and
// 0; returning 3 from an attacker with 1 moves 1, giving 0 and 5 + 1 = 6. When nothing moves, a
// dash replaces the number and there is no arrow. A delay of -1 shows the 3 and the arrow but
// leaves the stocks at 4 and 5.
const LootCase kLoot[] = {
    {"nothing", 4, 5, 0, 0, "-", false, false, 4, 5},
    {"defender has nothing", 4, 0, 3, 0, "-", false, false, 4, 0},
    {"within the stock", 4, 5, 3, 0, "3", true, true, 7, 2},
    {"above the defender's stock", 4, 2, 5, 0, "2", true, true, 6, 0},
    {"back to the defender", 4, 5, -3, 0, "3", true, false, 1, 8},
    {"back above the attacker's stock", 1, 5, -3, 0, "1", true, false, 0, 6},
    {"numbers stay with delay -1", 4, 5, 3, -1, "3", true, true, 4, 5},
};

TEST(LootAnimation, ClampsTheAmountPointsTheArrowAndCountsToTheNewStocks) {
    MilitaryVisWorld world;
    for (const LootCase& c : kLoot) {
        SCOPED_TRACE(c.name);
        Ptr<VURN::LootAnimation> loot(
            new VURN::LootAnimation("Cards/img/resource.png", c.attacker, c.defender, c.amount, 600, c.delay));
        world.scene->GetRootArea()->Add(loot);
        EXPECT_STREQ(loot->GetAmountLabel()->GetText(), c.middle);
        // This has to be an assertion that stops the test, because the next check reads the arrow
        // through the pointer.
        ASSERT_EQ(loot->GetArrow() != nullptr, c.arrow);
        if (c.arrow) {
            // The direction is shown by a negative horizontal scale: mirrored for loot going to
            // the attacker, plain for loot going back.
            EXPECT_EQ(loot->GetArrow()->GetScaleX() < 0, c.mirrored);
        }
        // Both numbers start at the stocks and reach the new ones in about a second.
        EXPECT_STREQ(loot->GetAttackerLabel()->GetText(), std::to_string(c.attacker).c_str());
        // 80 ticks of 20 ms are 1.6 s, enough for the count of about a second to finish.
        world.Ticks(80, 20);
        EXPECT_STREQ(loot->GetAttackerLabel()->GetText(), std::to_string(c.attackerAfter).c_str());
        EXPECT_STREQ(loot->GetDefenderLabel()->GetText(), std::to_string(c.defenderAfter).c_str());
        loot->RemoveFromParent();
    }
}

TEST(LootAnimation, WaitsForItsDelayBeforeCounting) {
    MilitaryVisWorld world;
    Ptr<VURN::LootAnimation> loot(new VURN::LootAnimation("Cards/img/food.png", 0, 9, 9, 600, 2));
    world.scene->GetRootArea()->Add(loot);
    // The delay is 2 s, so at 1.5 s the attacker's number must still be 0. The next 100 ticks
    // bring the time to 3.5 s, past the delay and the count together.
    world.Ticks(75, 20); // 1.5 s
    EXPECT_STREQ(loot->GetAttackerLabel()->GetText(), "0");
    world.Ticks(100, 20);
    EXPECT_STREQ(loot->GetAttackerLabel()->GetText(), "9");
    // The middle number can also be replaced from outside, and the label follows at once without a
    // tick.
    loot->SetValueTaken(0);
    EXPECT_STREQ(loot->GetAmountLabel()->GetText(), "0");
}

TEST(DarkenColourAttributes, DarkensOnlyTheColoursTheMarkupWrote) {
    // A player called like a colour keeps his name; only attributes change.
    Brask::String text("<div color='f06040'>f06040</div> and <span c='60a0f0'>x</span> <img src='c='/>");
    // The image source is a trap twice over: its attribute name ends in c, and its value looks
    // like the start of a colour attribute. A plain search for the attribute's letters would
    // damage it. The two colours also rule out one fixed change per byte, since f0 becomes 90 in
    // the first and 80 in the second.
    VURN::DarkenColourAttributes(text);
    EXPECT_STREQ(text.c_str(), "<div color='902010'>f06040</div> and <span c='0a5080'>x</span> <img src='c='/>");
    Brask::String broken("<div color='f06040");
    // The closing quote is missing, so there is no complete attribute; the text must come back
    // unchanged.
    VURN::DarkenColourAttributes(broken);
    EXPECT_STREQ(broken.c_str(), "<div color='f06040");
}

class ConflictFrame : public ::testing::Test {
protected:
    VURN::Military* Card(const char* id) { return VURN::BaseGameEvent::GetMilitaryByID(id); }
    // Three seats, so that the icon test can recolour a seat outside the conflict and the war test
    // can use sides that don't include seat 0.
    MilitaryVisWorld world{3};
};

TEST_F(ConflictFrame, InfoTextIsAHundredHighOrReachesTheBottomAndIsDarkened) {
    Ptr<VURN::BaseAggressionOrWarDialog> dialog(
        new VURN::BaseAggressionOrWarDialog(Card("RAID_I"), &world.Seat(0), &world.Seat(1), "title"));
    // The content column is measured from the card picture's right edge, with 80 kept free on both
    // sides.
    const float left = dialog->GetCardImage()->GetRight() + 80;
    EXPECT_FLOAT_EQ(dialog->GetContentLeft(), left);
    EXPECT_FLOAT_EQ(dialog->GetContentRight(), dialog->GetWidth() - 80);
    EXPECT_GT(dialog->GetContentTop(), dialog->GetDefenderAvatar()->GetY());
    QOR::BMLabel* line = dialog->AddInfoText(300, "<div color='f06040'>Ann</div> took a lot", false);
    EXPECT_FLOAT_EQ(line->GetHeight(), 100);
    EXPECT_FLOAT_EQ(line->GetX(), left);
    EXPECT_FLOAT_EQ(line->GetWidth(), dialog->GetWidth() - 80 - left);
    // AddInfoText darkens the markup itself: the caller passed f06040 and the label holds 902010.
    EXPECT_NE(std::string(line->GetText()).find("902010"), std::string::npos);
    QOR::BMLabel* rest = dialog->AddInfoText(300, "more", true);
    // With the last argument true the text fills the space down to the lower margin: 880 - 300 -
    // 80 = 500, instead of the fixed 100.
    EXPECT_FLOAT_EQ(rest->GetHeight(), 880 - 300 - 80);
}

TEST_F(ConflictFrame, ConflictIconsComeOnlyFromTheFourColours) {
    Ptr<VURN::BaseAggressionOrWarDialog> dialog(
        new VURN::BaseAggressionOrWarDialog(Card("RAID_I"), &world.Seat(0), &world.Seat(1), "title"));
    // A null name marks a colour that has no icon; for the others the name only labels a failure.
    const struct {
        Brask::Color colour;
        const char* expected;
    } cases[] = {{Brask::COLOR_RED, "red"},
                 {Brask::COLOR_BLUE, "blue"},
                 {Brask::COLOR_GREEN, "green"},
                 {Brask::COLOR_YELLOW, "yellow"},
                 {Brask::COLOR_ORANGE, nullptr}};
    for (const auto& c : cases) {
        world.Seat(2).SetPlayerColor(c.colour);
        // The same dialog serves all the colours and keeps the icons already placed, so the
        // children are counted anew on each turn.
        const size_t before = dialog->GetChildren().size();
        QOR::Area* icon = dialog->PlaceConflictIcon("Remainders/aggression/attacker_", &world.Seat(2));
        if (!c.expected) {
            // An unknown colour must give null and also leave no empty picture behind in the
            // dialog.
            EXPECT_EQ(icon, nullptr);
            EXPECT_EQ(dialog->GetChildren().size(), before);
            continue;
        }
        ASSERT_NE(icon, nullptr) << c.expected;
        EXPECT_FLOAT_EQ(icon->GetHeight(), 200);
        // The icon stands midway between the two avatars, whichever seat it was made for.
        const float middle = (dialog->GetAttackerAvatar()->GetX() + dialog->GetDefenderAvatar()->GetX()) / 2;
        EXPECT_FLOAT_EQ(icon->GetX(), middle);
    }
    // Without a seat the name has no colour.
    EXPECT_NE(dialog->PlaceConflictIcon("Remainders/war/war_", nullptr), nullptr);
}

TEST_F(ConflictFrame, AWarBeingResolvedTakesItsSidesFromTheAction) {
    Ptr<VURN::UnresolvedAction> war(new VURN::UnresolvedAction(VURN::UnresolvedAction::War, Card("WAR_OVER_CULTURE"),
                                                               &world.Seat(1), &world.Seat(2), 11));
    war->firstNumber = 11;
    war->secondNumber = 7;
    Ptr<VURN::BaseWarDialog> dialog(new VURN::BaseWarDialog(war.get(), "dt_war_declared"));
    // Only the action is passed to the dialog, so both seats must come out of it. Seats 1 and 2
    // are used so that a fallback to the first seat would fail.
    EXPECT_EQ(dialog->GetAttacker(), &world.Seat(1));
    EXPECT_EQ(dialog->GetDefender(), &world.Seat(2));
    // The type check must also answer to the names of the base classes, not just to the dialog's
    // own.
    EXPECT_TRUE(dialog->Is("BaseAggressionOrWarDialog"));
    EXPECT_TRUE(dialog->Is("BasicInfoDialog"));
}

} // namespace
