// How a reminder dresses for the decision it stands for, and how its state
// shows, on the card-visual fixture (Noop renderer, the shipped catalogue).
// Every picture is a solid image the test installs under the picture's name,
// so a piece is recognised by the texture it shows.
#include <gtest/gtest.h>

#include "MilitaryFixture.h"
#include "VURNReminder.h"
#include "VURNUnresolvedAction.h"

using Brask::Ptr;
using VURN::Reminder;
using VURN::UnresolvedAction;

namespace {

// Each test builds an UnresolvedAction, wraps it in a Reminder for the viewing seat 0 and reads
// the finished component tree, without drawing it. Named provides the texture for a picture and is
// called before the reminder is built, so the constructor already finds it. Simple kinds show
// their picture on the reminder itself, while attackers, war icons and pacts sit in children that
// ChildShowing finds by texture. The last test changes the state of a finished reminder and looks
// at alpha and visual states.
class ReminderLookTest : public MilitaryTest::Fixture {
protected:
    // The first child area showing the picture, or null.
    static QOR::Area* ChildShowing(const Reminder& reminder, Brask::Texture* picture) {
        // Only direct children are searched, and those that are not areas are skipped. Textures
        // are compared by pointer, so the picture has to be the one Named returned.
        for (const auto& child : reminder.GetChildren()) {
            auto* area = dynamic_cast<QOR::Area*>(child.get());
            if (area && area->GetTexture() == picture)
                return area;
        }
        return nullptr;
    }
    // The fixture keeps ownership of the player; the pointer is valid as long as the test runs.
    VURN::Player* Seat(int index) { return players[(size_t)index].get(); }
};

TEST_F(ReminderLookTest, PictureAndWidthFollowTheKind) {
    struct Case {
        UnresolvedAction::Type kind;
        const char* card;
        const char* picture; // null: none
        float width;
    };
    // The kind alone does not decide: a MilitaryCardDecision shows the event picture with
    // DEVELOPMENT_OF_SCIENCE but none with LEGION. Where no picture applies, the reminder stays a
    // square of 128.
    const Case cases[] = {
        {UnresolvedAction::MilitaryCardDecision, "DEVELOPMENT_OF_SCIENCE", "Remainders/event.png", 95},
        {UnresolvedAction::PopulationGain, "FERTILE_TERRITORY_1", "Remainders/colonization.png", 146},
        {UnresolvedAction::MilitaryCardDecision, "LEGION", nullptr, 128},
        {UnresolvedAction::PopulationLoss, nullptr, "Remainders/pop_loss.png", 108},
        {UnresolvedAction::Shortage, nullptr, "Remainders/blue_shortage.png", 89},
        {UnresolvedAction::WonderBlueShortage, nullptr, "Remainders/blue_shortage.png", 89},
        {UnresolvedAction::EndOfGame, nullptr, "Remainders/game_over.png", 92},
        {UnresolvedAction::TairwenEffect, nullptr, "avatars/common/TAIRWEN.png", 128},
        {UnresolvedAction::SuezDecision, nullptr, "Remainders/colonization.png", 146},
        {UnresolvedAction::UnitedNationsDecision, nullptr, "Remainders/event.png", 95},
        {UnresolvedAction::ZorrickOption, nullptr, "avatars/common/ULVEN_ZORRICK.png", 128},
        {UnresolvedAction::OlympicGames, nullptr, "GameScene/olympic_games_token.png", 128},
        {UnresolvedAction::AutonomousTerritorySuez, nullptr, "Remainders/colonization.png", 146},
        {UnresolvedAction::Type(17), nullptr, nullptr, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " " << (c.card ? c.card : ""));
        Ptr<UnresolvedAction> action(new UnresolvedAction(c.kind, c.card ? Mil(c.card) : nullptr));
        // Without a picture the expected texture is null, so the comparison below also proves that
        // the reminder shows none.
        Brask::Texture* picture = c.picture ? Named(c.picture) : nullptr;
        Ptr<Reminder> reminder(new Reminder(action.get(), Seat(0)));
        EXPECT_EQ(reminder->GetAction(), action.get());
        EXPECT_EQ(reminder->GetTexture(), picture);
        EXPECT_FLOAT_EQ(reminder->GetWidth(), c.width);
        // The height is 128 for every kind; only the width follows the picture.
        EXPECT_FLOAT_EQ(reminder->GetHeight(), 128);
    }
}

TEST_F(ReminderLookTest, AggressionShowsDefenderAndAttackerColours) {
    Brask::Texture* defender = Named("Remainders/aggression/defender_red.png");
    Brask::Texture* attackerPicture = Named("Remainders/aggression/attacker_blue.png");
    // Seat 1 attacks seat 0. The defender's red picture is the reminder's own texture, and the
    // attacker's blue one lies over it as a child of the full width, starting at the left edge.
    Ptr<UnresolvedAction> action(new UnresolvedAction(UnresolvedAction::Aggression, Mil("RAID_1"), Seat(1), Seat(0), 4));
    Ptr<Reminder> reminder(new Reminder(action.get(), Seat(0)));
    EXPECT_EQ(reminder->GetTexture(), defender);
    QOR::Area* attacker = ChildShowing(*reminder, attackerPicture);
    ASSERT_NE(attacker, nullptr);
    EXPECT_FLOAT_EQ(attacker->GetX(), 0);
    EXPECT_FLOAT_EQ(attacker->GetWidth(), 128);
}

TEST_F(ReminderLookTest, WarShowsTheOtherSideAndACornerIconByCard) {
    struct Case {
        const char* card;
        int initiator, target;
        const char* picture;
        const char* icon; // null: none
        float iconWidth, iconHeight, iconY;
    };
    // The science icon is 56 wide and keeps a proportion of 126 to 86, which makes it about 82.05
    // high. Its top then lies at 128 - 0.944 · 82.05, about 50.5, so a little of it reaches below
    // the reminder's edge.
    const float k = 56 * 126.0f / 86.0f;
    const Case cases[] = {
        {"WAR_OVER_TERRITORY", 1, 0, "Remainders/war/war_blue.png", "GameScene/token_yellow_detail.png", 50.4f, 50.4f,
         128 - 50.4f},
        {"WAR_OVER_TECHNOLOGY", 0, 1, "Remainders/war/war_blue.png", "Cards/img/science_small.png", 56, k,
         128 - 0.944f * k},
        {"WAR_OVER_CULTURE", 0, 1, "Remainders/war/war_blue.png", "Cards/img/culture.png", 56, 56 * 110.0f / 95.0f,
         128 - 56 * 110.0f / 95.0f},
        {"WAR_HYBRID", 1, 0, "Remainders/war/war_blue.png", "GameScene/smile_bad.png", 50.4f, 50.4f, 128 - 50.4f},
        {"RAID_1", 1, 0, "Remainders/war/war_blue.png", nullptr, 0, 0, 0},
    };
    // The viewer is seat 0 in every row, once as target and once as initiator. The picture is blue
    // both times, because it takes the colour of the side the viewer is not on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Brask::Texture* picture = Named(c.picture);
        Brask::Texture* iconPicture = c.icon ? Named(c.icon) : nullptr;
        Ptr<UnresolvedAction> war(
            new UnresolvedAction(UnresolvedAction::War, Mil(c.card), Seat(c.initiator), Seat(c.target), 0));
        Ptr<Reminder> reminder(new Reminder(war.get(), Seat(0)));
        EXPECT_EQ(reminder->GetTexture(), picture);
        EXPECT_FLOAT_EQ(reminder->GetWidth(), 112);
        // This case needs its own branch: ChildShowing compares textures, so a null picture would
        // match a child that has no texture. Instead no child may show one.
        if (!c.icon) {
            for (const auto& child : reminder->GetChildren())
                EXPECT_EQ(dynamic_cast<QOR::Area*>(child.get())->GetTexture(), nullptr);
            continue;
        }
        QOR::Area* icon = ChildShowing(*reminder, iconPicture);
        ASSERT_NE(icon, nullptr);
        EXPECT_NEAR(icon->GetWidth(), c.iconWidth, 1e-3);
        EXPECT_NEAR(icon->GetHeight(), c.iconHeight, 1e-3);
        // The icon is flush with the right edge of the 112 wide reminder: a width of 50.4 puts it
        // at 61.6, a width of 56 at 56.
        EXPECT_NEAR(icon->GetX(), 112 - c.iconWidth, 1e-3);
        EXPECT_NEAR(icon->GetY(), c.iconY, 1e-3);
    }
}

TEST_F(ReminderLookTest, PactOfferShowsThePactWithAQuestionMark) {
    Brask::Texture* outline = Named("Remainders/pact/outline.png");
    Brask::Texture* question = Named("Remainders/pact/question_mark.png");
    Ptr<UnresolvedAction> offer(new UnresolvedAction(Mil("OPEN_BORDERS_AGREEMENT"), Seat(1), Seat(0), Seat(1)));
    Ptr<Reminder> reminder(new Reminder(offer.get(), Seat(0)));
    // The reminder has no background of its own here; everything visible belongs to the pact
    // child.
    EXPECT_EQ(reminder->GetBgType(), QOR::Area::BgNone);
    QOR::Area* pact = ChildShowing(*reminder, outline);
    ASSERT_NE(pact, nullptr);
    // The pact is scaled to fit the 128 square in both directions, and the small excess allows for
    // rounding.
    EXPECT_LE(pact->GetScaledWidth(), 128.001f);
    EXPECT_LE(pact->GetScaledHeight(), 128.001f);
    bool found = false;
    // The question mark is a child of the pact, one level deeper than ChildShowing looks. Its size
    // equals the pact's unscaled size, so it shrinks together with it.
    for (const auto& child : pact->GetChildren()) {
        auto* area = dynamic_cast<QOR::Area*>(child.get());
        if (area && area->GetTexture() == question) {
            found = true;
            EXPECT_FLOAT_EQ(area->GetWidth(), pact->GetWidth());
            EXPECT_FLOAT_EQ(area->GetHeight(), pact->GetHeight());
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ReminderLookTest, StatesShowAsAlphaAndPulsingIsAVisualState) {
    Ptr<UnresolvedAction> action(new UnresolvedAction(UnresolvedAction::PopulationLoss, nullptr));
    Ptr<Reminder> reminder(new Reminder(action.get(), Seat(0)));
    reminder->SetPushed();
    // Pushed is 60 % of 255, which is 153. Disabled is 30 %, where 76.5 is cut to 76.
    EXPECT_EQ(reminder->GetColor().a, 153);
    reminder->SetDisabled();
    EXPECT_EQ(reminder->GetColor().a, 76);
    reminder->SetNormal();
    EXPECT_EQ(reminder->GetColor().a, 255);
    // The class check answers for the reminder's own class and for the button class as well.
    EXPECT_TRUE(reminder->Is(Reminder::CLASS_NAME));
    EXPECT_TRUE(reminder->Is(VURN::Button::CLASS_NAME));

    // Pulsing is switched apart from the three states, so it can be turned on and off while the
    // reminder stays normal.
    reminder->SetPulsing(true);
    EXPECT_TRUE(reminder->HasVisualState(QOR::Component::Pulsing));
    reminder->SetPulsing(false);
    EXPECT_FALSE(reminder->HasVisualState(QOR::Component::Pulsing));
}

} // namespace
