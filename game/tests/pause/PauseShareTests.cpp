// The pause menu of an online game: the share button puts the session's
// watching code on the clipboard and says so (or why not) in the share
// dialog, which takes every tap until its OK; the replay button opens the
// replay window over the menu, or, while watching, ends the watching.
#include "PauseWorld.h"

#include "BraskNumberToReadableCodeConvert.h"
#include "VURNReplayWindow.h"

#include <SDL.h>

#include <string>

using PauseTest::PauseWorld;
using VURN::PauseScene;

namespace {

constexpr int kSharedSession = 4242;

class PauseShare : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
            videoStarted = true;
        }
    }
    // The video started here ends here: a later pixel test must open its
    // own offscreen driver, not find the dummy one still running.
    void TearDown() override {
        if (videoStarted)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static void OpenOnline(PauseWorld& world, bool watching = false) {
        world.session->SetOnline(true);
        world.session->SetSessionId(Brask::SessionId(kSharedSession));
        world.session->SetSpectate(watching);
        world.Tap(*world.Pause().GetPauseButton());
        ASSERT_TRUE(world.Pause().IsPauseMenuShown());
    }
    static std::string Clipboard() {
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    }
    static std::string Common(PauseWorld& world, const char* key) {
        return world.App().GetCommonTexts()->GetText(key).c_str();
    }
    PauseTest::CountingSounds sounds;
    bool videoStarted = false;
};

TEST_F(PauseShare, TheCodeIsSharedAsTheSessionAllowsWatching) {
    const std::string code = Brask::NumberToReadableCodeConvert().GetCode(kSharedSession).c_str();
    struct Case {
        const char* name;
        bool running, finished;
        bool copied;
        const char* key;
        const char* expected; // the text before the code, null for the key's own text
        const char* tail;
    } const cases[] = {
        {"watchable while running", true, false, true, "spectate_share_info", "Send ", " to watchers."},
        {"watchable once finished", false, true, true, "spectate_share_only_finished_info", "Send ", " for later."},
        {"not watchable", false, false, false, "spectate_share_denied", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PauseWorld world;
        world.App().GetCommonTexts()->SetText("spectate_share_info", "Send [s] to watchers.");
        world.App().GetCommonTexts()->SetText("spectate_share_only_finished_info", "Send [s] for later.");
        OpenOnline(world);
        world.session->SetSpectatePermissions(c.running, c.finished);
        ASSERT_EQ(0, SDL_SetClipboardText("before"));
        PauseScene& pause = world.Pause();
        ASSERT_TRUE(pause.GetShareButton()->IsVisible());
        world.Tap(*pause.GetShareButton());

        EXPECT_EQ(c.copied ? code : "before", Clipboard());
        VURN::ConfirmDialog* dialog = pause.GetShareDialog();
        ASSERT_NE(nullptr, dialog);
        EXPECT_TRUE(dialog->IsVisible());
        EXPECT_EQ(1400, dialog->GetWidth());
        const std::string shown = dialog->GetMessageLabel()->GetText();
        EXPECT_EQ(c.expected ? std::string(c.expected) + code + c.tail : Common(world, c.key), shown);

        // The menu's buttons do not react until OK.
        world.Tap(*pause.GetResumeButton());
        EXPECT_TRUE(pause.IsPauseMenuShown());
        world.Tap(*dialog->GetYesButton());
        EXPECT_FALSE(dialog->IsVisible());
        world.Tap(*pause.GetResumeButton());
        EXPECT_FALSE(pause.IsPauseMenuShown());
    }
}

TEST_F(PauseShare, ReplayOpensTheReplayWindowOverTheOpenMenu) {
    PauseWorld world;
    OpenOnline(world);
    PauseScene& pause = world.Pause();
    ASSERT_TRUE(pause.GetReplayButton()->IsVisible());
    world.Tap(*pause.GetReplayButton());
    QOR::Component* window = pause.GetRootArea()->GetChildrenByName("replayWindow").get();
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(window->Is(VURN::ReplayWindow::CLASS_NAME));
    EXPECT_TRUE(static_cast<VURN::ReplayWindow*>(window)->IsShown());
    EXPECT_EQ(650, static_cast<VURN::ReplayWindow*>(window)->GetPanel()->GetHeight());
    EXPECT_TRUE(pause.IsPauseMenuShown());
}

TEST_F(PauseShare, ReplayWhileWatchingEndsTheWatchingAndClosesTheMenu) {
    PauseWorld world;
    OpenOnline(world, true);
    PauseScene& pause = world.Pause();
    ASSERT_TRUE(pause.GetReplayButton()->IsVisible());
    EXPECT_EQ(Common(world, "spectate_stop_replay_btn"), pause.GetReplayButton()->GetText().c_str());
    world.Tap(*pause.GetReplayButton());
    EXPECT_FALSE(world.session->IsSpectate());
    EXPECT_FALSE(pause.IsPauseMenuShown());
    EXPECT_EQ(nullptr, pause.GetRootArea()->GetChildrenByName("replayWindow").get());
}

// The resume button says what it resumes: a replay for one who watches a
// turn-based game or replays a game of one's own, the game itself for a
// player and for a watcher of a live game, which has no replay to resume.
TEST_F(PauseShare, AWatcherOfALiveGameResumesTheGameNotAReplay) {
    struct Case {
        const char* name;
        bool watching, ownSeat;
        VURN::GameSession::Speed speed;
        const char* table;
        const char* key;
    } const cases[] = {
        {"a player", false, true, VURN::GameSession::SPEED_LIVE_STANDARD, "gameStrings", "pausemenu-resume"},
        {"a watcher of a live game", true, false, VURN::GameSession::SPEED_LIVE_STANDARD, "gameStrings",
         "pausemenu-resume"},
        {"a watcher of a turn-based game", true, false, VURN::GameSession::SPEED_ASYNC_STANDARD, "common",
         "spectate_resume_replaying_btn"},
        {"a player replaying the live game", true, true, VURN::GameSession::SPEED_LIVE_STANDARD, "common",
         "spectate_resume_replaying_btn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PauseWorld world;
        world.session->SetSpeed(c.speed);
        if (!c.ownSeat)
            world.session->SetThisPlayer(nullptr);
        OpenOnline(world, c.watching);
        QOR::UITextButton* resume = world.Pause().GetResumeButton();
        ASSERT_NE(nullptr, resume);
        EXPECT_EQ(std::string(world.App().GetStringManager(c.table)->GetText(c.key).c_str()),
                  std::string(resume->GetText().c_str()));
    }
}

} // namespace
