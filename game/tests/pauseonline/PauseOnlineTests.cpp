// The pause menu of an online game lists the player's other running games,
// against vurn-testserver: A plays X while B, signed in beside, starts Y
// and Z with A and takes turns in them. Everything of A is driven as a
// person drives it, by clicks through the engine's input.
#include "PauseOnlineWorld.h"

#include "QORBMLabel.h"

using PauseOnlineTest::PauseOnline;

// Follows one path through the menu: the list leaves out the played game, B's turn messages raise
// the badge, and the dialog of a tapped row loads that game onto A's board.
TEST_F(PauseOnline, TheOtherGamesAreListedAndOneLoadsFromItsDialog) {
    // A owns X and B owns Y and Z, and Running seats the owner first. A is therefore on turn only
    // in X, which is why the badge starts hidden.
    const int x = Running(true, "game x");
    const int y = Running(false, "game y");
    const int z = Running(false, "game z");
    ASSERT_TRUE(x > 0 && y > 0 && z > 0);
    ASSERT_NO_FATAL_FAILURE(Play(x));
    VURN::PauseScene& pause = *Pause();
    OpenPauseMenu();

    EXPECT_EQ(ListedIds(), (std::set<int>{y, z})) << "the game being played is not listed";
    ASSERT_NE(pause.GetActiveSession(), nullptr);
    EXPECT_EQ(pause.GetActiveSession()->GetSessionId().id, x);
    QOR::Component* item = pause.GetSessionItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetParent(), pause.GetDarkLayer()) << "X's item stands on the separator";
    EXPECT_NEAR(item->GetScaleX(), 8.0f / 7.0f, 1e-4);
    EXPECT_NEAR(item->GetScaleY(), 8.0f / 7.0f, 1e-4);
    EXPECT_FALSE(pause.GetTurnsBadge()->IsVisible()) << "A's turn in X itself is not counted";

    // B hands the turn in Y to A.
    QOR::NotifCircle& badge = *pause.GetTurnsBadge();
    AsB("BRASK_EndTurnMessage", y, std::to_string(b->userId));
    AsB("BRASK_StartTurnMessage", y, std::to_string(userId), ",\"time\":60");
    // AsB only sends through the server's control channel and runs no frame of A's loop, so the
    // badge must still be at 0 here. The rise to 1 then has to come from what A receives during
    // the wait.
    EXPECT_EQ(badge.GetNumber(), 0);
    ASSERT_TRUE(Until([&] { return badge.GetNumber() == 1; })) << "A's turn in Y counts";
    EXPECT_TRUE(badge.IsVisible());
    EXPECT_NE(badge.GetLabel()->GetLongestAnim(), nullptr) << "the badge pops as its number grows";

    ClickRow(y);
    VURN::LoadingSessionDialog* dialog = pause.GetLoadingSessionDialog();
    ASSERT_NE(dialog, nullptr) << "tapping Y opens its dialog";
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetPanel()->GetWidth(), 1000);
    EXPECT_EQ(dialog->GetPanel()->GetHeight(), 900);
    ASSERT_NE(dialog->GetSessionDetail(), nullptr);
    EXPECT_EQ(dialog->GetSessionDetail()->GetSession()->GetSessionId().id, y);
    EXPECT_TRUE(Logged("FSD id=" + std::to_string(y)));

    ASSERT_TRUE(dialog->GetSubmitButton() && dialog->GetSubmitButton()->IsVisible());
    Click(dialog->GetSubmitButton());
    EXPECT_TRUE(Logged("FSDY"));
    // Both conditions matter: the session has to be Y and the current scene has to be a board with
    // its pause scene. Pause() is looked up anew on each check, while pause, badge and dialog were
    // taken before the load and are not used after it.
    ASSERT_TRUE(Until([&] { return PlayedId() == y && Pause(); })) << "A's board shows Y";
}

TEST_F(PauseOnline, ALockedGameShowsItsNoticeOverHalfTheScreen) {
    const int x = Running(true, "game x");
    const int z = Running(false, "game z");
    ASSERT_TRUE(x > 0 && z > 0);
    ASSERT_NO_FATAL_FAILURE(Play(x));
    TestServerClient::Control("{\"command\":\"lobby_script\",\"step\":\"status\",\"session\":" + std::to_string(z) +
                              ",\"status\":6}");
    // The lock has to reach A's own lobby data before the menu opens, or the click on Load could
    // find Z still unlocked.
    ASSERT_TRUE(Until([&] { return lobbyData->GetSession(z) && lobbyData->GetSession(z)->IsInLockedState(); }));
    VURN::PauseScene& pause = *Pause();
    OpenPauseMenu();

    ClickRow(z);
    VURN::LoadingSessionDialog* dialog = pause.GetLoadingSessionDialog();
    ASSERT_NE(dialog, nullptr);
    VURN::VURNTextNotif* first = nullptr;
    // The second pass repeats the click after the notice was closed. The dialog stays open beneath
    // it, so its button can be clicked again, and the pointer kept in first must come back.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        Click(dialog->GetSubmitButton());
        VURN::VURNTextNotif* notice = pause.GetLockedSessionNotice();
        ASSERT_NE(notice, nullptr) << "a locked game is not loaded";
        if (!first)
            first = notice;
        EXPECT_EQ(notice, first) << "the same notice again";
        EXPECT_TRUE(notice->IsShown());
        EXPECT_EQ(notice->GetMessage()->GetText(), "lobby_locked_session_info");
        EXPECT_EQ(notice->GetPanel()->GetWidth(), 1024);
        EXPECT_EQ(notice->GetPanel()->GetHeight(), 768);
        EXPECT_EQ(pause.GetMenuLayer()->GetChildren().back().get(), notice) << "on top of the menu";
        EXPECT_EQ(PlayedId(), x);
        EXPECT_TRUE(dialog->IsShown());
        // A tap on the backdrop below the notice closes it (the top-left corner holds the friends button).
        Act();
        // The point must miss the panel: 1024 by 768 centred on a 2048 by 1536 screen spans x 512
        // to 1536 and y 384 to 1152, and (40, 1400) lies outside both.
        Tap(40, 1400);
        for (int i = 0; i < 10; ++i)
            LoopFrame();
        EXPECT_FALSE(notice->IsShown());
    }
}

TEST_F(PauseOnline, AClosedMenuCountsTurnsOnlyWhenTheListComes) {
    const int x = Running(true, "game x");
    const int y = Running(false, "game y");
    ASSERT_TRUE(x > 0 && y > 0);
    ASSERT_NO_FATAL_FAILURE(Play(x));
    QOR::NotifCircle& badge = *Pause()->GetTurnsBadge();
    ASSERT_FALSE(Pause()->IsPauseMenuShown());
    EXPECT_EQ(badge.GetNumber(), 0);

    AsB("BRASK_EndTurnMessage", y, std::to_string(b->userId));
    AsB("BRASK_StartTurnMessage", y, std::to_string(userId), ",\"time\":60");
    // A is on turn in X as well, as its owner, so a count of 1 is Y alone with X left out.
    ASSERT_TRUE(Until([&] { return lobbyData->GetMyTurnsCount(x) == 1; })) << "the lobby heard of A's turn in Y";
    // These frames give the badge time to change; without them the check for 0 would pass before
    // anything could have reached it.
    Frames(20);
    EXPECT_EQ(badge.GetNumber(), 0) << "a turn change waits for the next list while the menu is closed";

    // The lobby's lists again, as after a reconnection: the badge counts
    // once they have come.
    lobbyData->SendAskForSessionLists(true);
    // Asking again must clear the received flag at once, otherwise the wait below would end on the
    // earlier lists.
    ASSERT_FALSE(lobbyData->AreListsReceived());
    ASSERT_TRUE(Until([&] { return lobbyData->AreListsReceived(); })) << "the lists come";
    Frames();
    EXPECT_EQ(badge.GetNumber(), 1);
    EXPECT_TRUE(badge.IsVisible());
}

TEST_F(PauseOnline, TheWayToTheLobbyIsCaptionedAsLargeAsTheOtherEntries) {
    const int x = Running(true, "game x");
    ASSERT_GT(x, 0);
    ASSERT_NO_FATAL_FAILURE(Play(x));
    VURN::PauseScene& pause = *Pause();
    OpenPauseMenu();
    QOR::BMLabel* lobby = pause.GetLeaveButton()->GetTextLabel();
    QOR::BMLabel* resume = pause.GetResumeButton()->GetTextLabel();
    ASSERT_TRUE(lobby && resume);
    EXPECT_TRUE(pause.GetLeaveButton()->IsVisible());
    // Compares the label boxes' height and vertical position, not the drawn letters, with the
    // resume entry standing for the other entries.
    EXPECT_FLOAT_EQ(resume->GetHeight(), lobby->GetHeight()) << "the captions' boxes";
    EXPECT_FLOAT_EQ(resume->GetY(), lobby->GetY());
}

