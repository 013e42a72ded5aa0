// A seat's avatar filled from the running game: name, computer mark,
// colour, own or leader picture and the game badges, and left alone while a saved
// game replays without animation.
#include "SeatsWorld.h"

#include "QOREventSession.h"

#include <string>

using Brask::Ptr;

namespace {

class SeatAvatarTests : public AvatarTest::SeatsWorld {};

TEST_F(SeatAvatarTests, ASeatFillsItsAvatarExceptDuringAReplayWithoutAnimation) {
    VURN::Player& seat = *seats[1];
    seat.SetPlayerColor(Brask::COLOR_YELLOW);
    seat.toBeReplacedByAI = true;
    seat.SetStrengthBonus(3);
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    image.strengthRating = 12;
    image.explorationBonus = 2;
    image.kalvirandusValue = 2;

    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    session->SetLoadingState(QOR::EventSession::LOADING_REPLAY);
    avatar->SetFromPlayer(&seat, true);
    EXPECT_STREQ(avatar->GetLoginName(), "") << "nothing during the replay";
    EXPECT_EQ(avatar->GetAvatarColor(), Brask::COLOR_GREEN);
    avatar->SetFromPlayer(&seat, false);
    session->SetLoadingState(QOR::EventSession::LOADING_NONE);

    EXPECT_STREQ(avatar->GetLoginName(), "Bo");
    EXPECT_TRUE(avatar->IsShownAsAI());
    EXPECT_EQ(std::string(avatar->GetNameLabel()->GetText()),
              "<img src='avatars/replaced_by_ai.png' h='55' valign='b' /> Bo");
    EXPECT_EQ(avatar->GetAvatarColor(), Brask::COLOR_YELLOW);
    EXPECT_EQ(avatar->GetFrame()->GetTexture(), Picture("avatars/frame_yellow.png"));
    EXPECT_EQ(std::string(avatar->GetAvatarFile().c_str()), "avatars/void_avatar.png") << "a seat without a leader";
    EXPECT_GT(avatar->GetStrengthBadge()->GetChildren().size(), 0u);
    ASSERT_NE(avatar->GetStrengthBonusBadge(), nullptr);
    EXPECT_EQ(avatar->GetStrengthBonusBadge()->GetTexture(), Picture("Cards/img/kalvirandus_plus2.png"))
        << "the leader's bonus; the seat's own is already in the rating";
    EXPECT_TRUE(avatar->GetColonizationBadge()->IsVisible());
    EXPECT_FALSE(avatar->GetStrengthBadge()->IsVisible()) << "screens show it where it matters";

    // Without the leader's bonus no badge, whatever the seat's own bonus.
    image.kalvirandusValue = 0;
    avatar->SetFromPlayer(&seat, false);
    EXPECT_EQ(avatar->GetStrengthBonusBadge(), nullptr);

    // Without a seat only the plate is placed.
    avatar->SetFromPlayer(nullptr, false);
    EXPECT_STREQ(avatar->GetLoginName(), "Bo");
}

// The computer mark follows the flag the event session sets when the server
// gives the seat to the computer, not the one of a user who handed the seat
// to another user.
TEST_F(SeatAvatarTests, TheComputerMarkShowsOnceTheComputerTakesTheSeat) {
    struct Row {
        const char* name;
        bool replacedByUser;
        bool takenByComputer;
        bool withAI;
        bool marked;
    };
    const Row rows[] = {
        {"a person's seat", false, false, false, false},
        {"handed to another user", true, false, false, false},
        {"taken by the computer, its opponent still to come", false, true, false, true},
        {"taken by the computer, which plays it", false, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ptr<VURN::Player> seat(new VURN::Player(session.get()));
        seat->SetName("Di");
        seat->replaced = row.replacedByUser;
        seat->toBeReplacedByAI = row.takenByComputer;
        if (row.withAI)
            seat->CreateAI(0);
        Ptr<VURN::Avatar> avatar(new VURN::Avatar());
        avatar->SetFromPlayer(seat.get(), false);
        EXPECT_EQ(row.marked, avatar->IsShownAsAI());
        const std::string name = avatar->GetNameLabel()->GetText();
        EXPECT_EQ(row.marked, name.rfind("<img src='avatars/replaced_by_ai.png'", 0) == 0) << name;
    }
}

// A seat shows the picture it was given (a profile's or a computer's); the
// leader's picture (or the empty one) only when it has none that may be used.
TEST_F(SeatAvatarTests, ASeatShowsItsOwnPictureElseItsLeaders) {
    struct Row {
        const char* own;
        const char* shown;
    };
    const Row rows[] = {
        {"avatars/user/female3.png", "avatars/user/female3.png"},
        {"avatars/ai/aif2.png", "avatars/ai/aif2.png"},
        {"", "avatars/void_avatar.png"},
        {"avatars/void_avatar.png", "avatars/void_avatar.png"},
        {"avatars/../../secret.png", "avatars/void_avatar.png"},
        {"cards/back.png", "avatars/void_avatar.png"},
    };
    VURN::Player& seat = *seats[0];
    for (const Row& row : rows) {
        SCOPED_TRACE(row.own);
        seat.SetAvatar(row.own);
        Ptr<VURN::Avatar> avatar(new VURN::Avatar());
        avatar->SetFromPlayer(&seat, false);
        EXPECT_STREQ(row.shown, avatar->GetAvatarFile().c_str());
    }
}

} // namespace
