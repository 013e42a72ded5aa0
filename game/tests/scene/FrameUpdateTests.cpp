// The board's frame update and its own gestures: notifications one at a
// time, the face of the top event, the card detail, keeping awake.
#include "SceneWorld.h"

#include "BraskGestureEvent.h"
#include "BraskNetMessageConfig.h"
#include "VURNMilitaryCard.h"
#include "VURNMyCard.h"

using SceneTest::SceneWorld;

namespace {

TEST(Notifications, TheSecondShowsOnlyAfterTheFirstWasClosed) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    // Adding a dialog only queues it; the frame update moves the next one onto the board when none
    // is current. The test holds both in pointers of its own, so it can still ask about them after
    // the board has let go of them.
    Brask::Ptr<VURN::NotificationDialog> first = scene.AddNotificationDialog("first");
    Brask::Ptr<VURN::NotificationDialog> second = scene.AddNotificationDialog("second");
    EXPECT_EQ(nullptr, first->GetParent()) << "queued, not yet on the board";
    EXPECT_EQ(7, first->GetDrawLayer(-1));

    // A single frame takes the first dialog from the queue and leaves one waiting. Its place, 1024
    // by 748, is the middle of a 2048 by 1536 canvas raised by 20.
    world.Frame(16);
    ASSERT_EQ(first.get(), scene.GetCurrentNotification());
    EXPECT_EQ(scene.GetRootArea(), first->GetParent());
    EXPECT_FLOAT_EQ(1024.0f, first->GetX());
    EXPECT_FLOAT_EQ(768.0f - 20, first->GetY());
    EXPECT_EQ(1u, scene.GetQueuedNotificationsCount());
    // Ten more frames must change nothing: time alone neither closes a notification nor brings up
    // the next.
    for (int i = 0; i < 10; ++i)
        world.Frame(100);
    EXPECT_EQ(first.get(), scene.GetCurrentNotification()) << "it stays until a state closes it";

    // Closing clears the current notification at once, but the second dialog has no parent until
    // the next frame runs the queue again.
    scene.CloseCurrentNotification();
    EXPECT_EQ(nullptr, scene.GetCurrentNotification());
    EXPECT_EQ(nullptr, second->GetParent());
    world.Frame(16);
    EXPECT_EQ(second.get(), scene.GetCurrentNotification());
    // The closed dialog stays on the board while it shrinks, so its parent becomes null only after
    // the animation has had time to run out; six frames of 100 are enough.
    for (int i = 0; i < 6; ++i)
        world.Frame(100);
    EXPECT_EQ(nullptr, first->GetParent()) << "the closed one leaves after shrinking";
}

TEST(Notifications, GrowFromNothingAfterAPauseAndReachEveryTap) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    Brask::Ptr<VURN::NotificationDialog> note =
        scene.AddNotificationDialog("A long message that has to be shrunk to fit its box rather than overflow it, "
                                    "however many words it takes to say so");
    EXPECT_FLOAT_EQ(600.0f, note->GetWidth());
    EXPECT_FLOAT_EQ(400.0f, note->GetTextLabel()->GetWidth());
    EXPECT_TRUE(note->GetTextLabel()->IsTextAutoresizing());
    EXPECT_FLOAT_EQ(300.0f, note->GetOkButton()->GetX());
    EXPECT_FLOAT_EQ(500.0f, note->GetOkButton()->GetY());
    // The touch area reaches 2000 beyond the dialog. On a canvas 2048 wide with the dialog in its
    // middle, a tap at the far edge still lands on it.
    EXPECT_FLOAT_EQ(2000.0f, note->touchExtension[0]);

    // A frame of zero length puts the dialog on the board without using up any of its animation,
    // so the two times below count from its start: at 0.1 it is still in the pause with scale 0,
    // at 0.6 it has grown to full size.
    world.Frame(0);
    EXPECT_FLOAT_EQ(0.0f, note->GetAnimatedScaleXInTime(0.1f, true));
    EXPECT_NEAR(1.0f, note->GetAnimatedScaleXInTime(0.6f, true), 1e-4f);
}

TEST(FrameUpdate, TheTopEventShowsOnlyToAPlayerWhoKnowsItAndIsOnTurnInPassAndPlay) {
    struct Case {
        const char* name;
        int gameType;
        bool onTurn, knows;
        // The facing the top event must have after one frame. Online, knowing the event decides
        // alone and the turn does not matter; in pass-and-play both are needed, since the seats
        // share one screen.
        QOR::Card::Facing facing;
    };
    const Case cases[] = {
        {"online, knows", VURN::GameSession::GTMultiPlayer, false, true, QOR::Card::FACE_UP},
        {"online, knows nothing", VURN::GameSession::GTMultiPlayer, true, false, QOR::Card::FACE_DOWN},
        {"pass-and-play, on turn", VURN::GameSession::GTHotSeat, true, true, QOR::Card::FACE_UP},
        {"pass-and-play, another seat on turn", VURN::GameSession::GTHotSeat, false, true, QOR::Card::FACE_DOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneWorld world;
        VURN::GameScene& scene = *world.scene;
        scene.PrepareOnScreenCardDeck(scene.GetMilitaryDeck(1), VURN::GameScene::DT_CURRENT_EVENTS);
        Brask::Ptr<QOR::Card> top = scene.GetMilitaryDeck(1)->GetTopCard();
        ASSERT_TRUE(top);
        // The card starts with the opposite of the expected facing, so a case passes only if the
        // frame update really turned it.
        top->SetFacing(c.facing == QOR::Card::FACE_UP ? QOR::Card::FACE_DOWN : QOR::Card::FACE_UP);
        world.session->GetSessionConfig()->gameType = c.gameType;
        world.session->SetThisPlayer(world.players[0].get());
        // This player remains seat 0 in all cases; being off turn is made by giving the turn to
        // seat 1.
        world.session->SetTurnPlayer(world.players[c.onTurn ? 0 : 1].get());
        // Knowing the event means that sureEvent is set, whatever the card holds; this one carries
        // no military data. The world is new for each case, so the knowledge does not leak into
        // the next.
        if (c.knows)
            world.players[0]->sureEvent = new VURN::MilitaryCard(nullptr);
        world.Frame(16);
        EXPECT_EQ(c.facing, top->GetFacing());
    }
}

TEST(FrameUpdate, EveryGestureKeepsTheScreenAwake) {
    SceneWorld world;
    Brask::TapGestureEvent tap;
    // The awake time is brought down to 0 first, so that the 300 or more read afterwards can come
    // only from the gesture.
    world.game->ForceScreenAwake(0);
    world.scene->ProcessGesture(world.scene->GetTopBar(), &tap);
    EXPECT_GE(world.game->GetScreenAwakeTime(), 300.0f);
    Brask::Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig());
    // The board answers false to an empty configuration message on both ways in, the general one
    // and the one for configuration messages.
    EXPECT_FALSE(world.scene->ProcessNetMessage(*message));
    EXPECT_FALSE(world.scene->ProcessConfigMessage(message.get()));
}

TEST(FrameUpdate, ACardShownAgainClosesTheDetailAndTheMedalTogglesIt) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    Brask::Ptr<VURN::MyCard> one(new VURN::MyCard()), other(new VURN::MyCard());
    scene.ShowCardDetail(one);
    EXPECT_EQ(one.get(), scene.GetCardDetailArea()->GetCard());
    // Three outcomes of one call: a first card opens the detail, a different card replaces it
    // without closing, and the card already shown closes it.
    scene.ShowCardDetail(other);
    EXPECT_EQ(other.get(), scene.GetCardDetailArea()->GetCard());
    scene.ShowCardDetail(other);
    EXPECT_FALSE(scene.GetCardDetailArea()->IsShown());

    Brask::Ptr<QOR::Area> medal(new QOR::Area());
    // The medal is tied to its card here, and a tap on it goes through the same toggle. The third
    // tap shows that closing by the medal leaves the tie in place, so the detail opens again.
    scene.SetVorneskMedal(medal, one);
    Brask::TapGestureEvent tap;
    scene.ProcessGesture(medal.get(), &tap);
    EXPECT_EQ(one.get(), scene.GetCardDetailArea()->GetCard());
    scene.ProcessGesture(medal.get(), &tap);
    EXPECT_FALSE(scene.GetCardDetailArea()->IsShown());
    scene.ProcessGesture(medal.get(), &tap);
    EXPECT_TRUE(scene.GetCardDetailArea()->IsShown());
}

} // namespace
