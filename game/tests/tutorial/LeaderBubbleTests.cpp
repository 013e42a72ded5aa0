// The new leader speaks from the player's avatar: the leader's place stands
// on the avatar, so the leader's lines point there and leave the card row
// and the instruction bar under it uncovered.
#include "EngineDriveFixture.h"
#include "ChapterTables.h"
#include "ProfileSaves.h"
#include "ShippedTutorial.h"
#include "TutorialDriver.h"
#include "VURNAvatar.h"
#include "VURNGameScene.h"
#include "VURNPlayerArea.h"
#include "VURNTutorialSpeakingBubble.h"

#include <string>

namespace {

// Plays the shipped tutorial from its deal until the new leader's first line heads the queue, then
// measures where things stand on the scene. Sign-in, the chapter tables and the deal come first,
// because the driver plays its way to that line. The checks use world coordinates alone and read
// no pixels.
class LeaderBubble : public EngineDriveTest {};

TEST_F(LeaderBubble, TheNewLeadersLinesPointAtTheAvatarBelowTheCardRow) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    TutorialTest::SignIn(*world.game, {"Player"});
    TutorialTest::TutorialDriver driver(world);
    for (const auto* table : TutorialTest::AllChapters())
        driver.Add(*table);
    ASSERT_TRUE(world.Deal());
    VURN::Tutorial* tutorial = world.tutorial();
    // Kept as a std::string so that the == below compares characters, not pointers. The wording
    // comes from the tutorial itself, so a changed text does not break the match.
    const std::string first = tutorial->FormatText("tut-round9-leader-played").c_str();
    ASSERT_TRUE(driver.PlayUntil(
        [&] { return !tutorial->GetItems().empty() && tutorial->GetItems().front()->text.c_str() == first; }, 200000))
        << driver.Head();
    // The wait above ends as soon as the line is at the front, so positions are read sixty frames
    // later and not in that same frame.
    for (int i = 0; i < 60; ++i)
        world.Frame();

    VURN::Player* me = world.session->GetVURNPlayer(0);
    VURN::PlayerArea* area = me->GetPlayerArea();
    ASSERT_NE(area->GetLeader(), nullptr);
    const CIwFVec2 avatar = me->GetPlayerAvatar()->GetWorldPosOfCenter2();
    const CIwFVec2 place = area->GetLeaderMapObject()->GetWorldPosOfCenter2();
    EXPECT_NEAR(place.x, avatar.x, 1.0f);
    EXPECT_NEAR(place.y, avatar.y, 1.0f);

    VURN::TutorialTools::SpeakingBubble* bubble = tutorial->GetBubble();
    ASSERT_NE(bubble, nullptr);
    // The body's position is relative to the bubble, so both are added: a bubble at 500 with its
    // body at 40 has its top at 540.
    const float bodyTop = bubble->GetY() + bubble->GetBody()->GetY();
    const float bodyBottom = bodyTop + bubble->GetBody()->GetHeight();
    const float bodyLeft = bubble->GetX() + bubble->GetBody()->GetX();
    const float bodyRight = bodyLeft + bubble->GetBody()->GetWidth();
    EXPECT_GE(bodyTop, world.scene->GetCardRowBottom()) << "the body covers the card row";
    QOR::Area* bar = world.scene->GetHintBar();
    ASSERT_NE(bar, nullptr);
    // The two rectangles overlap only if they do so on both axes. The comparisons are strict, so a
    // body ending at 900 above a bar starting at 900 does not count as covering it.
    const bool overBar = bodyLeft < bar->GetX() + bar->GetWidth() && bodyRight > bar->GetX() &&
                         bodyTop < bar->GetY() + bar->GetHeight() && bodyBottom > bar->GetY();
    EXPECT_FALSE(overBar) << "the body covers the instruction bar";
    // The arrow shows and its tip reaches the avatar.
    QOR::Area* arrow = bubble->GetArrow();
    ASSERT_TRUE(arrow && arrow->IsVisible());
    // The tip is taken as the arrow's right edge. The tolerance is one avatar width, so for an
    // avatar 120 wide the tip may lie up to 120 to either side of its centre.
    const float tipX = bubble->GetX() + arrow->GetX() + arrow->GetWidth();
    EXPECT_NEAR(tipX, avatar.x, me->GetPlayerAvatar()->GetWidth());
}

} // namespace
