// The seat's construction, the components it builds on the board, the
// placing of its token banks, its starting cards and its computer opponent.
#include <gtest/gtest.h>

#include <cmath>

#include "BraskCamera3D.h"
#include "BraskResourceManager.h"
#include "QORArea.h"
#include "SeatWorld.h"
#include "VURNAI.h"
#include "VURNHandManager.h"
#include "VURNTacticToken.h"
#include "VURNTokenBanks.h"

namespace {

using Brask::Ptr;
using SeatTest::SeatWorld;

// Pairs a seat index with the colour and background it must lead to: index 2, for instance, has to
// give COLOR_GREEN and register bg_green.png. The four seats join one shared world, so the check
// after the loop can rely on seat 2 having been built already.
TEST(SeatConstruction, SeatIndexGivesColourAndBackgroundAtlas) {
    struct Case {
        int index;
        Brask::Color colour;
        const char* background;
    };
    const Case cases[] = {{0, Brask::COLOR_RED, "Backgrounds/bg_red.png"},
                          {1, Brask::COLOR_BLUE, "Backgrounds/bg_blue.png"},
                          {2, Brask::COLOR_GREEN, "Backgrounds/bg_green.png"},
                          {3, Brask::COLOR_YELLOW, "Backgrounds/bg_yellow.png"}};
    SeatWorld world;
    for (const Case& c : cases) {
        VURN::Player& seat = world.AddSeat(c.index);
        EXPECT_EQ(seat.GetPlayerColor(), c.colour) << c.index;
        EXPECT_EQ(seat.GetSeatIndex(), c.index);
        // The atlas page is registered under its image even when the art is missing.
        EXPECT_NE(world.resources.Get(Brask::ResourceManager::Hash(c.background), c.background), nullptr)
            << c.background;
    }
    // The missing atlas was reported once already, under its description's name.
    EXPECT_FALSE(Brask::ResourceManager::ReportMissing("atlas", "Backgrounds/bg_green.pack"));
}

// Builds the seat directly from a session instead of through AddSeat, which exposes the defaults.
// Code that uses the seat index to look something up must expect -1 here, and flag queries must
// answer false, 0 or empty text without a configuration to read.
TEST(SeatConstruction, SeatWithoutConfigurationHasNoColourIndexOrFlags) {
    SeatWorld world;
    Ptr<VURN::Player> seat(new VURN::Player(world.session.get()));
    EXPECT_EQ(seat->GetPlayerColor(), Brask::COLOR_NONE);
    EXPECT_EQ(seat->GetSeatIndex(), -1);
    EXPECT_FALSE(seat->HasFlag("bonusStrength"));
    EXPECT_EQ(seat->GetFlagIntValue("bonusStrength"), 0);
    EXPECT_TRUE(seat->GetFlagStringValue("startingLeader").isEmpty());
    EXPECT_FALSE(seat->IsAIA());
    // The tactic token exists from the start and waits for the seat's colour.
    ASSERT_NE(seat->GetTacticToken(), nullptr);
    // A null player is the normal state until the seat is set up. The desk test below finds the
    // token linked to its seat once AddSeat has done its work.
    EXPECT_EQ(seat->GetTacticToken()->GetPlayer(), nullptr);
}

TEST(SeatComponents, DeskHoldsBoardTableauHandsBanksAndReminderBar) {
    SeatWorld world;
    VURN::Player& seat = world.AddSeat(1);
    QOR::Area* desk = seat.GetPlayerDesk();
    ASSERT_NE(desk, nullptr);
    EXPECT_FLOAT_EQ(desk->GetWidth(), 2048);
    EXPECT_FLOAT_EQ(desk->GetHeight(), 1536);
    EXPECT_EQ(desk->GetOwner(), &seat);

    // The board alone is pinned to a fixed index. The +1 and -1 checks allow nothing between
    // tableau and landscape or between banks and hands, while the reminder bar just has to come
    // somewhere before the tableau.
    auto indexOf = [&](const QOR::Component* c) { return desk->GetChildIndex(c); };
    // Board, reminder bar, tableau, landscape, banks in front of the hands.
    EXPECT_EQ(indexOf(seat.GetBoard()), 0);
    EXPECT_LT(indexOf(seat.GetReminderBar()), indexOf(seat.GetPlayerArea()));
    EXPECT_EQ(indexOf(seat.GetBottomLandscape()), indexOf(seat.GetPlayerArea()) + 1);
    EXPECT_EQ(indexOf(seat.GetTokenBanks()), indexOf(seat.GetHandManager()) - 1);

    // The board draws through the seat's 3-D camera, tilted 60 degrees.
    ASSERT_NE(seat.Get3DCam(), nullptr);
    // Compares pointers, so board and seat must share one camera object. A second camera with
    // equal angles would fail here.
    EXPECT_EQ(seat.GetBoard()->GetCamera(), seat.Get3DCam());
    EXPECT_FLOAT_EQ(seat.Get3DCam()->logical.theta, 60);
    EXPECT_FLOAT_EQ(seat.Get3DCam()->logical.phi, 0);

    // The tableau lays the landscape out from there on.
    EXPECT_FLOAT_EQ(seat.GetBottomLandscape()->GetWidth(), 2258);
    EXPECT_FLOAT_EQ(seat.GetBottomLandscape()->GetHeight(), 960);

    // The reminder bar hangs under the card row.
    Ptr<VURN::CardRow> row = world.scene->GetCardRow();
    const float s = world.scene->GetUIScaling();
    // Only the 190 and the bar's height grow with the UI scaling; the margins of 60 and 15 stay
    // fixed. At a scaling of 1 the bar would start 250 to the right of the row's left edge and be
    // 108 high.
    EXPECT_FLOAT_EQ(seat.GetReminderBar()->GetX(), row->GetLeft() + 60 + 190 * s);
    EXPECT_FLOAT_EQ(seat.GetReminderBar()->GetY(), row->GetBottom() + 15);
    EXPECT_FLOAT_EQ(seat.GetReminderBar()->GetHeight(), 108 * s);

    EXPECT_EQ(seat.GetTokenBanks()->GetName(), "_tokenBanks");
    // The tableau has to refer to the seat's own banks object, not to a second set of banks.
    EXPECT_EQ(seat.GetPlayerArea()->GetTokenBanks(), seat.GetTokenBanks());
    EXPECT_EQ(seat.GetTacticToken()->GetPlayer(), &seat);
    ASSERT_NE(seat.GetInfoLabel(), nullptr);
    EXPECT_EQ(seat.GetInfoLabel()->GetParent(), seat.GetInfoPanel());
}

// The hand's width and the banks' place follow the screen's height.
TEST(SeatComponents, HandsAndBanksFollowScreenHeight) {
    // A hot-seat game moves the hand 100 to the right and takes the same 100 off its width, so the
    // right edge stays put: 0 + 1360 equals 100 + 1260, and 0 + 1560 equals 100 + 1460.
    struct Case {
        int height;
        int gameType;
        float handX;
        float handWidth;
        bool wide;
    };
    const Case cases[] = {{1200, VURN::GameSession::GTSinglePlayer, 0, 1360, true},
                          {1200, VURN::GameSession::GTHotSeat, 100, 1260, true},
                          {1536, VURN::GameSession::GTSinglePlayer, 0, 1560, false},
                          {1536, VURN::GameSession::GTHotSeat, 100, 1460, false}};
    for (const Case& c : cases) {
        TableauTest::Options options;
        options.surface = {2048, c.height};
        SeatWorld world(options, c.gameType);
        VURN::Player& seat = world.AddSeat(0);
        // Place and height of the hand are given for a height of 1536 and shrink with the screen.
        // At 1200 the ratio is 0.78125, so the hand starts at 965.625 and is 234.375 high, which
        // ends exactly at 1200, the bottom edge.
        const float r = (float)c.height / 1536.0f;
        const QOR::Component* hand = seat.GetHandManager();
        EXPECT_FLOAT_EQ(hand->GetX(), c.handX) << c.height;
        EXPECT_FLOAT_EQ(hand->GetWidth(), c.handWidth) << c.height;
        EXPECT_FLOAT_EQ(hand->GetY(), r * 1236) << c.height;
        EXPECT_FLOAT_EQ(hand->GetHeight(), r * 300) << c.height;

        const VURN::TokenBanks* banks = seat.GetTokenBanks();
        const float rowLeft = world.scene->GetCardRow()->GetLeft();
        // The 1200-high screen keeps the banks at full size, 20 in from the card row and with a
        // gap of 8 above the hand. The 1536-high one shrinks them, sets them 40 in and leaves no
        // gap.
        if (c.wide) {
            EXPECT_FLOAT_EQ(banks->GetScaleX(), 1) << c.height;
            EXPECT_FLOAT_EQ(banks->GetX(), rowLeft + 20);
            EXPECT_FLOAT_EQ(banks->GetY(), hand->GetTop() - banks->GetHeight() - 8);
        } else {
            const float scale = 0.7f * world.scene->GetTokenBankUIScaling();
            EXPECT_FLOAT_EQ(banks->GetScaleX(), scale) << c.height;
            EXPECT_FLOAT_EQ(banks->GetX(), rowLeft + 40);
            // GetHeight gives the unscaled height, so the scale has to be multiplied in to find
            // where the banks visibly end. At a scale of 0.7, banks 200 high would start 140 above
            // the hand.
            EXPECT_FLOAT_EQ(banks->GetY(), hand->GetTop() - banks->GetHeight() * scale);
        }
    }
}

// The desk covers the canvas, whatever its shape, without a background of
// its own: the scene behind it shows where the tableau does not reach.
TEST(SeatComponents, DeskSpansTheCanvasWithoutBackground) {
    // Takes one height below 1536, 1536 itself and one above it, so that a desk fixed at 1536
    // would fail in two of the three passes.
    for (int height : {1200, 1536, 2300}) {
        TableauTest::Options options;
        options.surface = {2048, height};
        SeatWorld world(options);
        VURN::Player& seat = world.AddSeat(0);
        const QOR::Area* desk = seat.GetPlayerDesk();
        ASSERT_NE(desk, nullptr);
        // The double cast drops the fraction of the canvas height first, because the desk is
        // expected to have a whole number as its height.
        EXPECT_FLOAT_EQ(desk->GetHeight(), (float)(int)world.game->GetVirtualScreen()->canvasHeight) << height;
        EXPECT_EQ(desk->GetBgType(), QOR::Area::BgNone) << height;
        // Laying the desk out again must not bring a background in, so the type is checked both
        // after construction and after this call.
        seat.LayOutDesk();
        EXPECT_EQ(desk->GetBgType(), QOR::Area::BgNone) << height;
    }
}

TEST(SeatComponents, PlacingTokenBanksTwiceKeepsTheFirstPlace) {
    SeatWorld world;
    VURN::Player& seat = world.AddSeat(0);
    // Holds a reference of its own, so the banks stay alive while they move from the desk to the
    // zoom area and back.
    Ptr<VURN::TokenBanks> banks(seat.GetTokenBanks());
    const float x = banks->GetX(), y = banks->GetY();

    // The zoom area borrows the banks; placing them brings them back.
    banks->AddTo(Ptr<QOR::Component>(world.scene->GetZoomArea()), 5, 5);
    seat.PlaceTokenBanks(true);
    ASSERT_EQ(banks->GetParent(), seat.GetPlayerDesk());
    const int index = seat.GetPlayerDesk()->GetChildIndex(banks.get());

    // Once on the desk, a second call changes nothing, even where the banks were moved since.
    banks->SetPosition(x + 33, y - 21);
    seat.PlaceTokenBanks(false);
    EXPECT_FLOAT_EQ(banks->GetX(), x + 33);
    EXPECT_FLOAT_EQ(banks->GetY(), y - 21);
    EXPECT_EQ(seat.GetPlayerDesk()->GetChildIndex(banks.get()), index);
}

// Every starting card is a technology; a tutorial keeps the unit back.
TEST(SeatStartingCards, TutorialPutsNoStartingUnitOnTheBoard) {
    for (bool tutorial : {false, true}) {
        TableauTest::Options options;
        options.tutorial = tutorial;
        SeatWorld world(options);
        VURN::Player& seat = world.AddSeat(0);
        VURN::PlayerArea& area = *seat.GetPlayerArea();
        const VURN::PlayerImage& image = *seat.GetPlayerImage();
        bool unit = false;
        // One unit among the cards is enough to set the flag. The normal game must therefore have
        // at least one, and the tutorial none at all; the WARRIORS check then names the card
        // concerned.
        for (const auto& card : area.GetCivilCards())
            unit = unit || card->GetCivil()->IsUnit();
        EXPECT_EQ(unit, !tutorial);
        EXPECT_EQ(area.GetCardByCivil(world.Civ("WARRIORS")) != nullptr, !tutorial);
        for (const char* id : {"AGRICULTURE", "BRONZE", "PHILOSOPHY", "RELIGION"}) {
            VURN::Civil* civil = world.Civ(id);
            EXPECT_NE(area.GetCardByCivil(civil), nullptr) << id;
            // A starting card is recorded twice, as a card in the tableau and as a developed slot
            // in the player image, found by technology type and age. Both records have to agree,
            // so code that puts a card in play must update the two together.
            EXPECT_TRUE(image.GetSlot(civil->GetTechType(), civil->GetAge()).developed) << id;
        }
        EXPECT_EQ(image.government, world.Civ("DESPOTISM"));
    }
}

TEST(SeatStartingCards, OnlyTechnologiesArePutInPlay) {
    SeatWorld world;
    VURN::Player& seat = world.AddSeat(0);
    // Counted after AddSeat, so the regular starting cards are already included. Neither a card
    // that is no technology nor a null pointer may change this number, and the null call has to
    // return normally.
    const size_t before = seat.GetPlayerArea()->GetCivilCards().size();
    seat.AddStartingCardOnBoard(world.Card("ENGINEERING_GENIUS"));
    seat.AddStartingCardOnBoard(nullptr);
    EXPECT_EQ(seat.GetPlayerArea()->GetCivilCards().size(), before);

    Ptr<VURN::CivilCard> iron = world.Card("IRON");
    seat.AddStartingCardOnBoard(iron);
    // Expects the very card object that was handed in, not a new card made from the same
    // definition.
    EXPECT_EQ(seat.GetPlayerArea()->GetCardByCivil(iron->GetCivil()), iron);
    EXPECT_TRUE(seat.GetPlayerImage()->GetSlot(iron->GetCivil()->GetTechType(), 1).developed);
    // A camera of its own with the board's view.
    auto* camera = dynamic_cast<Brask::Camera3D*>(iron->GetCamera());
    // Stops the test before the casts below are dereferenced, since the result is null when the
    // card has no camera or one of another type.
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera, seat.Get3DCam());
    EXPECT_FLOAT_EQ(camera->logical.theta, seat.Get3DCam()->logical.theta);
    EXPECT_FLOAT_EQ(camera->logical.center[0], seat.Get3DCam()->logical.center[0]);
}

TEST(SeatStartingCards, AirForcesFlagPutsTheCardInPlay) {
    SeatWorld world;
    VURN::Player& plain = world.AddSeat(0);
    // Both seats share a world but only this one carries the flag, which shows that the flag acts
    // on its own seat and leaves the neighbour's tableau alone.
    VURN::Player& flagged = world.AddSeat(1, "{startingAirForces: 1}");
    VURN::Civil* airForces = world.Civ("AIR_FORCES");
    EXPECT_EQ(plain.GetPlayerArea()->GetCardByCivil(airForces), nullptr);
    EXPECT_NE(flagged.GetPlayerArea()->GetCardByCivil(airForces), nullptr);
    EXPECT_TRUE(flagged.GetPlayerImage()->GetSlot(airForces->GetTechType(), airForces->GetAge()).developed);
}

TEST(SeatComponents, TrainingOpponentStartsWithThreeCivilActions) {
    SeatWorld world;
    VURN::Player& plain = world.AddSeat(0);
    // Passing false holds back the components, so the training record can be set before
    // CreateComponents runs. The plain seat beside it gives the usual 4 civil actions to compare
    // with the 3 expected here.
    VURN::Player& training = world.AddSeat(1, nullptr, false);
    Ptr<VURN::ConfigPlayer> trainingRecord(new VURN::ConfigPlayer());
    trainingRecord->isTrainingAI = true;
    training.SetConfigPlayer(trainingRecord);
    training.CreateComponents();
    EXPECT_TRUE(training.IsAIA());
    EXPECT_EQ(training.GetPlayerImage()->GetCivilActions(), 3);
    EXPECT_EQ(plain.GetPlayerImage()->GetCivilActions(), 4);
}

TEST(SeatOpponent, TrainingLevelPlaysAsLevelZeroAndRemovalLeavesNoLink) {
    SeatWorld world;
    Ptr<VURN::AI> opponent;
    {
        Ptr<VURN::Player> seat(new VURN::Player(0, nullptr, world.session.get()));
        // Level 3 is turned into difficulty 0 for the opponent itself, while the seat goes on
        // reporting the 3 it was asked for. Level 2 below passes through unchanged and takes the
        // place of the earlier opponent.
        seat->CreateAI(3);
        ASSERT_TRUE(seat->HasAI());
        EXPECT_EQ(seat->GetAI()->GetDifficulty(), 0);
        EXPECT_EQ(seat->GetAILevel(), 3);
        seat->CreateAI(2);
        EXPECT_EQ(seat->GetAI()->GetDifficulty(), 2);

        // This second reference outlives both RemoveAI and the seat, which makes the opponent's
        // link back to its player observable after each of them.
        opponent = seat->GetAI();
        EXPECT_FALSE(seat->aiRemoved);
        seat->RemoveAI();
        EXPECT_FALSE(seat->HasAI());
        EXPECT_EQ(seat->GetAI(), nullptr);
        EXPECT_EQ(seat->GetAILevel(), -1);
        EXPECT_TRUE(seat->aiRemoved);
        // RemoveAI lets go of the opponent but leaves its link back in place. The link does not
        // keep the seat alive, so it has to be cleared when the seat is destroyed at the end of
        // this block.
        EXPECT_EQ(opponent->GetPlayer(), seat.get());
    }
    // The seat is gone: the opponent someone still holds links to nothing.
    EXPECT_EQ(opponent->GetPlayer(), nullptr);
}

} // namespace
