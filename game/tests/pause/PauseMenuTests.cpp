// The pause menu over a game scene, driven by taps through the gesture
// engine and the back key: which buttons each kind of game offers, what
// leaving and the shortcuts ask of the next frame, the challenge's rules
// window and the rulebook page, the version line and the developer buttons.
#include "PauseWorld.h"

#include "VURNSettingsScene.h"

#include "BraskOptions.h"
#include "BraskResourceManager.h"
#include "EngineDriveFixture.h"
#include "QORProfile.h"
#include "QORProfiles.h"
#include "QORUIEvents.h"
#include "RecordingOpener.h"
#include "VURNActionMenu.h"
#include "VURNGameConfirmDialog.h"
#include "VURNMenuScene1.h"
#include "s3eFile.h"

#include <utime.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Brask::Ptr;
using PauseTest::PauseWorld;
using VURN::Game;
using VURN::GameSession;
using VURN::PauseScene;
using VURN::SettingsButton;

namespace {

// Copies the text into a std::string, so that comparisons go by content and failures print it. The
// expected captions are text keys such as "pausemenu-rulebook".
std::string Caption(const SettingsButton* button) { return button->GetText().c_str(); }

// Placed in the menu's panel and shown.
bool Offered(PauseScene& pause, const QOR::Component* button) {
    // Both halves are needed: a button can be visible without lying in the panel, or lie there
    // hidden, and neither counts as offered.
    return button->GetParent() == pause.GetButtonPanel() && button->IsVisible();
}

// A failed ASSERT leaves only this helper, not the test that called it. The failure is recorded,
// but the caller runs on with a menu that may be closed.
void Open(PauseWorld& world) {
    world.Tap(*world.Pause().GetPauseButton());
    ASSERT_TRUE(world.Pause().IsPauseMenuShown());
}

// A comparison of addresses that never looks into the scene, so it can also be asked about a
// window that has been replaced.
bool OnStack(PauseWorld& world, const Brask::BaseScene* scene) {
    for (unsigned i = 0; i < world.App().GetScenesCount(); ++i)
        if (world.App().GetScene(i) == scene)
            return true;
    return false;
}

class PauseMenu : public ::testing::Test {
protected:
    PauseTest::CountingSounds sounds; // before the game, which keeps it
};

TEST_F(PauseMenu, EachKindOfGameOffersItsButtons) {
    enum Turn { Mine, Theirs };
    // One row is one game. The captions are expected for the buttons even where the row says they
    // are not offered, because a button keeps its caption while it stays out of the panel.
    struct Case {
        const char* name;
        int type;
        const char* scenario;
        int phase; // 0: no state
        Turn turn;
        bool resign;
        const char* resignCaption;
        bool toChallenges;
        const char* rulebookCaption;
    };
    // The three pass-and-play rows differ in one thing at a time: resigning needs the politics
    // phase and the player's own turn. My politics offers it, my actions fails on the phase, their
    // politics fails on the turn.
    const Case cases[] = {
        {"single player", GameSession::GTSinglePlayer, "", 0, Mine, true, "pausemenu-custom-resign", false,
         "pausemenu-rulebook"},
        {"pass-and-play, my politics", GameSession::GTHotSeat, "", PauseTest::kPoliticsPhase, Mine, true,
         "pausemenu-forfeit", false, "pausemenu-rulebook"},
        {"pass-and-play, my actions", GameSession::GTHotSeat, "", PauseTest::kActionsPhase, Mine, false,
         "pausemenu-forfeit", false, "pausemenu-rulebook"},
        {"pass-and-play, their politics", GameSession::GTHotSeat, "", PauseTest::kPoliticsPhase, Theirs, false,
         "pausemenu-forfeit", false, "pausemenu-rulebook"},
        {"challenge", GameSession::GTCampaign, "zz", 0, Mine, false, "pausemenu-forfeit", true,
         "pausemenu-conditions"},
        {"tutorial", GameSession::GTTutorial, "", 0, Mine, false, "pausemenu-forfeit", false, "pausemenu-rulebook"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PauseWorld world(
            [&](VURN::SessionConfig& config) {
                config.gameType = c.type;
                config.scenario = c.scenario;
            },
            c.type == GameSession::GTTutorial);
        // A phase of 0 means the game is left without a state, so the menu must also open when
        // there is none to ask.
        if (c.phase)
            world.SetPhase(c.phase);
        // Phase and turn are in place before the menu is opened, since the offers are checked
        // right after it.
        world.session->SetTurnPlayer(world.players[c.turn == Mine ? 0 : 1].get());
        Open(world);
        PauseScene& pause = world.Pause();
        EXPECT_EQ(c.resign, Offered(pause, pause.GetResignButton()));
        EXPECT_EQ(c.resignCaption, Caption(pause.GetResignButton()));
        EXPECT_EQ(c.toChallenges, Offered(pause, pause.GetToChallengesButton()));
        EXPECT_EQ(c.rulebookCaption, Caption(pause.GetRulebookButton()));
        EXPECT_TRUE(Offered(pause, pause.GetRulebookButton()));
        EXPECT_TRUE(Offered(pause, pause.GetOptionsButton()));
        EXPECT_TRUE(Offered(pause, pause.GetResumeButton()));
        EXPECT_TRUE(Offered(pause, pause.GetLeaveButton()));
        EXPECT_EQ("pausemenu-to-menu", Caption(pause.GetLeaveButton()));
        // Online-only buttons stay away offline.
        EXPECT_FALSE(pause.GetShareButton()->IsVisible());
        EXPECT_FALSE(pause.GetReplayButton()->IsVisible());
        EXPECT_FALSE(Offered(pause, pause.GetLastSingleplayerButton()));
        EXPECT_FALSE(Offered(pause, pause.GetLastChallengeGameButton()));
        // The right column: resume above leave.
        EXPECT_LT(pause.GetResumeButton()->GetY(), pause.GetLeaveButton()->GetY());
        // X grows to the right and Y downwards, so the greater X puts resume in the column right
        // of the rulebook button.
        EXPECT_GT(pause.GetResumeButton()->GetX(), pause.GetRulebookButton()->GetX());
        EXPECT_EQ(nullptr, pause.GetEditModeButton()) << "no developer buttons outside developer mode";
        // The turns badge sits on the pause button's lower right corner and
        // stays hidden: an offline game has no other games on turn.
        QOR::NotifCircle* badge = pause.GetTurnsBadge();
        ASSERT_NE(nullptr, badge);
        // As a child of the pause button the badge is placed in that button's own coordinates, so
        // the numbers below do not depend on the size of the screen.
        EXPECT_EQ(pause.GetPauseButton(), badge->GetParent());
        EXPECT_FLOAT_EQ(100, badge->GetX());
        EXPECT_FLOAT_EQ(110, badge->GetY());
        EXPECT_FLOAT_EQ(50, badge->GetWidth());
        EXPECT_FALSE(badge->IsVisible());
    }
}

TEST_F(PauseMenu, TheDimLayerCoversTheBoardAndResumeClosesTheMenu) {
    PauseWorld world;
    PauseScene& pause = world.Pause();
    // Taken before Open because opening the menu is a tap with a click of its own. The counts then
    // run +1 for opening and +2 after resuming.
    const int clicks = sounds.clicks;
    Open(world);
    EXPECT_EQ(clicks + 1, sounds.clicks);
    EXPECT_TRUE(world.scene->IsPaused()) << "the board waits under the menu";
    const CIwColour dim = pause.GetDimBackground()->GetBgColor();
    // Compared as vectors so that a failure prints all four channels at once. The layer is black
    // at 120 of 255, a little under half opaque, so the board stays visible beneath it.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 120}), (std::vector<int>{dim.r, dim.g, dim.b, dim.a}));
    // The whole list is compared, not searched, so an event sent twice or an extra one fails as
    // well. After resuming, the same list must have grown by exactly one entry.
    EXPECT_EQ(std::vector<std::string>{"PMS"}, world.analytics.events);

    world.Tap(*pause.GetResumeButton());
    EXPECT_FALSE(pause.IsPauseMenuShown());
    EXPECT_FALSE(world.scene->IsPaused());
    EXPECT_EQ(clicks + 2, sounds.clicks);
    EXPECT_EQ((std::vector<std::string>{"PMS", "PMR"}), world.analytics.events);
}

TEST_F(PauseMenu, LeavingOfflineEndsTheGameForTheMainMenuOnTheNextFrame) {
    PauseWorld world;
    Open(world);
    // Click is used here and not Tap, because the request has to be seen while it is still
    // pending. Frames running after the tap would already have carried it out.
    world.Click(*world.Pause().GetLeaveButton());
    EXPECT_EQ(Game::CST_MAIN_MENU, world.App().GetPendingSceneChange()) << "asked for, not done, in the tap";
    EXPECT_FALSE(world.Pause().IsPauseMenuShown());
    // The session is still alive although the menu has closed. The tick below drops it, and from
    // then on the test looks only at the app, no longer at this game's pause scene.
    EXPECT_TRUE(world.App().GetVURNGameSession());
    world.Tick();
    EXPECT_FALSE(world.App().GetVURNGameSession());
    ASSERT_TRUE(world.App().getCurrentScene());
    EXPECT_STREQ(VURN::MenuScene1::CLASS_NAME, world.App().getCurrentScene()->GetQORClassName());
}

TEST_F(PauseMenu, TheBoardTagsComingInWithTheGameAndGoingOutOnceItIsReleased) {
    PauseWorld world([](VURN::SessionConfig& config) { config.gameType = GameSession::GTSinglePlayer; });
    // The entry tags are kept in a list of their own in the world, apart from the analytics events
    // searched below for the way out.
    EXPECT_EQ((std::vector<std::string>{"IG GT=CG ID=0"}), world.boardEntryTags) << "an offline game keeps the id 0 of a new session";
    Open(world);
    world.Click(*world.Pause().GetLeaveButton());
    EXPECT_TRUE(std::find(world.analytics.events.begin(), world.analytics.events.end(), "IGX") ==
                world.analytics.events.end())
        << "the board is still up until the next frame";
    world.Tick();
    // Counted, not just found: leaving must be tagged once, neither missing nor repeated when the
    // session and its scenes go.
    EXPECT_EQ(1, std::count(world.analytics.events.begin(), world.analytics.events.end(), "IGX"));
}

TEST_F(PauseMenu, ToTheChallengesOfTheGamesCardSet) {
    // Four card sets lead to three destinations. Rebalanced and original share the plain challenge
    // list, while expansion and mix each have their own.
    const struct {
        int cardSet;
        Game::ChangeSceneType change;
    } cases[] = {
        {GameSession::CS_EXPANSION, Game::CST_CHALLENGES_EXP},
        {GameSession::CS_MIX, Game::CST_CHALLENGES_MIX},
        {GameSession::CS_REBALANCED, Game::CST_CHALLENGES},
        {GameSession::CS_ORIGINAL, Game::CST_CHALLENGES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardSet);
        PauseWorld world([&](VURN::SessionConfig& config) {
            // Both the campaign type and a scenario are set, as in the challenge row of the button
            // table, where the way to the challenges is offered.
            config.gameType = GameSession::GTCampaign;
            config.scenario = "zz";
            // The configuration stores the card set in a uint8_t, hence the cast from the table's
            // int.
            config.cardSet = (uint8_t)c.cardSet;
        });
        Open(world);
        world.Click(*world.Pause().GetToChallengesButton());
        // Only the request is checked. No frame follows, so the challenge list itself is never
        // loaded in this test.
        EXPECT_EQ(c.change, world.App().GetPendingSceneChange());
        EXPECT_FALSE(world.Pause().IsPauseMenuShown());
    }
}

// The build's rom tree (pictures, sized by their files, and the rulebook
// page) as "rom://", a fresh "ram://", and the system's opener recording
// instead of opening.
class RomDrive : public EngineDriveTest {
protected:
    void SetUp() override {
        // The base goes first because root, which the opener needs below, has to be set up before
        // it is used.
        EngineDriveTest::SetUp();
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
        // The opener records under the fixture's root. A test that opens pages twice clears the
        // record by removing the file "opened" there.
        opener = std::make_unique<QORTest::RecordingOpener>(root);
        resources = std::make_unique<Brask::ResourceManager>();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the resources and the opener go while the drives
        // of the base fixture still exist. If SetUp stopped early, the pointers are null and reset
        // does nothing.
        resources.reset();
        opener.reset();
        EngineDriveTest::TearDown();
    }

    PauseTest::CountingSounds sounds; // before the game, which keeps it
    std::unique_ptr<QORTest::RecordingOpener> opener;
    std::unique_ptr<Brask::ResourceManager> resources;
};

// A challenge game with texts for its rules window.
class Rules : public RomDrive {
protected:
    static void ChallengeTexts(PauseWorld& world) {
        Ptr<QOR::StringManager> texts = world.App().GetChTexts();
        // The numbering has gaps on purpose: there is no desc2 and no rules1. The texts after the
        // gaps, desc3 and rules2, must therefore never show up in the window.
        const char* const keys[][2] = {{"sc-zz-name", "Zz"},          {"sc-zz-desc0", "First"},
                                       {"sc-zz-desc1", "Second"},     {"sc-zz-desc3", "Past a gap"},
                                       {"sc-zz-rules0", "Only rule"}, {"sc-zz-rules2", "Past a gap"}};
        for (const auto& key : keys)
            texts->SetText(key[0], key[1]);
    }
    // The scenario "zz" has to match the keys "sc-zz-..." in ChallengeTexts, or the window would
    // find none of its paragraphs.
    static std::function<void(VURN::SessionConfig&)> Challenge() {
        return [](VURN::SessionConfig& config) {
            config.gameType = GameSession::GTCampaign;
            config.scenario = "zz";
        };
    }

};

TEST_F(Rules, AChallengesParagraphsStopAtTheFirstGapInTheirColours) {
    PauseWorld world(Challenge());
    // The texts go in before the rules button is tapped, because the window's text is read as soon
    // as it is open.
    ChallengeTexts(world);
    Open(world);
    world.Tap(*world.Pause().GetRulebookButton());
    VURN::BaseScene* window = world.Pause().GetChallengeRulesWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(window->IsActive());
    EXPECT_TRUE(OnStack(world, window));
    ASSERT_NE(nullptr, world.Pause().GetChallengeRulesText());
    // Traced from the texts: First and Second each bring two breaks and share the first colour,
    // then the lone rule follows in the second colour with its two breaks and two more at the end.
    // Neither "Past a gap" appears, since desc2 and rules1 end their lists.
    EXPECT_STREQ("<br /><div color='864c1c'>First<br /><br />Second<br /><br /></div>"
                 "<div color='604010'>Only rule<br /><br /><br /><br /></div>",
                 world.Pause().GetChallengeRulesText()->GetText());
    EXPECT_EQ(nullptr, world.Pause().GetRulebookWeb()) << "the rulebook waits for its own button";
}

TEST_F(Rules, AShippedChallengeShowsItsPictureAboveTheText) {
    struct Row {
        const char* scenario;
        bool picture;
    };
    // The second row is the counterpart: a scenario without a picture has to give a null picture
    // and a text that moves up, not an empty space.
    for (const Row& row : {Row{"raiders", true}, Row{"zz", false}}) {
        SCOPED_TRACE(row.scenario);
        PauseWorld world([&](VURN::SessionConfig& config) {
            config.gameType = GameSession::GTCampaign;
            config.scenario = row.scenario;
            config.cardSet = 0;
        });
        Open(world);
        world.Tap(*world.Pause().GetRulebookButton());
        QOR::Area* picture = world.Pause().GetChallengeRulesPicture();
        ASSERT_EQ(row.picture, picture != nullptr);
        QOR::BMLabel* text = world.Pause().GetChallengeRulesText();
        ASSERT_NE(nullptr, text);
        // The scroll area holding the text, a child of the window's content.
        QOR::Component* content = world.Pause().GetChallengeRulesWindow()->GetContentArea();
        QOR::Component* scroll = text;
        // Climbs from the label until the next parent is the content area, which gives the
        // content's direct child. If the label were not inside the content at all, the climb would
        // end in null and the ASSERT below would stop the test.
        while (scroll && scroll->GetParent() != content)
            scroll = scroll->GetParent();
        ASSERT_NE(nullptr, scroll);
        const float textTop = scroll->GetY();
        if (!row.picture) {
            // The sum is 50 + 135 = 185. The integer division loses nothing because 270 is even.
            EXPECT_FLOAT_EQ(50 + 270 / 2, textTop) << "right below the title";
            continue;
        }
        EXPECT_NEAR(300, picture->GetWidth() * picture->GetScaleX(), 0.5f);
        // The picture's Y is its centre, so half the scaled height leads to its lower edge. For
        // example, a centre at 200 with a height of 400 at scale 0.5 ends at 200 + 100 = 300,
        // where the text must begin.
        const float bottom = picture->GetY() + picture->GetHeight() * picture->GetScaleY() / 2;
        EXPECT_NEAR(bottom, textTop, 0.5f) << "the text starts under the picture";
    }
}

TEST_F(Rules, TheBackKeyClosesTheRulesWindowThenTheMenuThenPassesOn) {
    PauseWorld world(Challenge());
    ChallengeTexts(world);
    Open(world);
    PauseScene& pause = world.Pause();
    world.Tap(*pause.GetRulebookButton());
    ASSERT_TRUE(pause.GetChallengeRulesWindow()->IsActive());

    // The rules window lies on top and takes the first press. The menu beneath must still be shown
    // after it, so one press closes one layer.
    world.BackKey();
    EXPECT_FALSE(pause.GetChallengeRulesWindow()->IsActive());
    EXPECT_TRUE(pause.IsPauseMenuShown());
    world.BackKey();
    // The menu is given some frames to go away before it is checked, unlike the rules window,
    // which is inactive right after the key.
    world.Ticks(30);
    EXPECT_FALSE(pause.IsPauseMenuShown());
    // Called directly and not through the key, because the return value is what matters: false
    // says the press was not used up here and others may handle it.
    EXPECT_FALSE(pause.OnBackButtonTapped()) << "with nothing open the key is not the menu's";

    // A window opened again replaces the old one on the scene stack.
    VURN::BaseScene* first = pause.GetChallengeRulesWindow();
    Open(world);
    world.Tap(*pause.GetRulebookButton());
    ASSERT_NE(first, pause.GetChallengeRulesWindow());
    // The old window may need a frame to leave the stack, so the stack is checked only after this
    // tick.
    world.Tick();
    EXPECT_TRUE(OnStack(world, pause.GetChallengeRulesWindow()));
    // From the reopening on, first serves only as an address to compare and is never dereferenced,
    // so the check does not need the old window to exist.
    EXPECT_FALSE(OnStack(world, first));
}

TEST_F(Rules, TheRulebookPageOpensFromTheMenuOrFromTheChallengesWindow) {
    const std::string page =
        "file://" + std::filesystem::canonical(std::string(VURN_ROM_DIR) + "/rulebook/manual_en/index.html").string();
    {
        SCOPED_TRACE("a custom game");
        PauseWorld world;
        Open(world);
        world.Tap(*world.Pause().GetRulebookButton());
        // Without a scenario there are no rules to show first, so the same button goes straight to
        // the page.
        EXPECT_EQ(nullptr, world.Pause().GetChallengeRulesWindow());
        ASSERT_NE(nullptr, world.Pause().GetRulebookWeb());
        EXPECT_EQ(std::vector<std::string>{page}, opener->Opened(1));
    }
    // Both blocks expect the same page. Without removing the record, the second would find the
    // entry of the first and pass without opening anything.
    std::filesystem::remove(root / "opened");
    {
        SCOPED_TRACE("a challenge");
        PauseWorld world(Challenge());
        ChallengeTexts(world);
        Open(world);
        world.Tap(*world.Pause().GetRulebookButton());
        ASSERT_NE(nullptr, world.Pause().GetMoreRulesButton());
        world.Tap(*world.Pause().GetMoreRulesButton());
        // Going on to the full rulebook closes the window it was opened from, so the player does
        // not return to a stale layer.
        EXPECT_FALSE(world.Pause().GetChallengeRulesWindow()->IsActive());
        EXPECT_EQ(std::vector<std::string>{page}, opener->Opened(1));
        // Searched for in the list, since opening the menu and the window add events of their own
        // before this one.
        EXPECT_NE(std::find(world.analytics.events.begin(), world.analytics.events.end(), "PMMRL"),
                  world.analytics.events.end());
    }
}

TEST_F(PauseMenu, TheVersionLineStaysOnScreenWhileTheGameLogShows) {
    PauseWorld world;
    PauseScene& pause = world.Pause();
    QOR::Component* line = pause.GetVersionInfo();
    // The line starts as a child of the menu layer. Moving it to the root frees it from that
    // layer, and the later checks follow it by its parent alone.
    ASSERT_EQ(pause.GetMenuLayer(), line->GetParent());
    EXPECT_NE(std::string::npos, std::string(pause.GetVersionInfo()->GetText().c_str()).find("Session ID:"));
    pause.DisplayVersionInfo(true);
    EXPECT_EQ(pause.GetRootArea(), line->GetParent());
    // Asked for a second time on purpose: showing an already shown line must leave it on the root,
    // and a single call with false must still bring it back.
    pause.DisplayVersionInfo(true);
    EXPECT_EQ(pause.GetRootArea(), line->GetParent());
    pause.DisplayVersionInfo(false);
    EXPECT_EQ(pause.GetMenuLayer(), line->GetParent());
}

// An online game's menu at the shapes of common windows, for a player (three
// rows of buttons on the left) and for a watcher: the session and version box
// lies over no button, inside the window, at its full height, and the
// watcher's header bar holds the watched game's title.
TEST_F(PauseMenu, OnlineNothingLiesOverAButtonAndAWatchersHeaderHasItsTitle) {
    struct Case {
        const char* name;
        SceneTest::Surface surface;
        bool watching;
    } const cases[] = {
        {"player 1280 x 800", {1280, 800}, false}, {"watcher 1280 x 800", {1280, 800}, true},
        {"player 2048 x 1536", {2048, 1536}, false}, {"player 700 x 780", {700, 780}, false},
    };
    struct Rect {
        float x0, y0, x1, y1;
    };
    // Turns the two opposite corners of a component into screen positions. Taking the smaller and
    // larger of each coordinate keeps x0 <= x1 and y0 <= y1 even if a transform swaps the corners,
    // which overlap relies on.
    auto rectOf = [](QOR::Component& c) {
        const CIwFVec2 a = c.GetWorldPosCenter2(CIwFVec2(0, 0));
        const CIwFVec2 b = c.GetWorldPosCenter2(CIwFVec2(c.GetWidth(), c.GetHeight()));
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    // Edges that touch or cross by up to one unit do not count, which absorbs rounding. With spans
    // 0 to 100 and 99.5 to 200 the test 99.5 < 99 is false, so they are apart; starting at 98 they
    // overlap.
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.x0 < b.x1 - 1 && b.x0 < a.x1 - 1 && a.y0 < b.y1 - 1 && b.y0 < a.y1 - 1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PauseWorld world({}, false, c.surface);
        // The politics phase brings the resign button and with it the fullest left column, the
        // hardest case for placing the box.
        world.SetPhase(PauseTest::kPoliticsPhase);
        world.session->SetOnline(true);
        world.session->SetSessionId(Brask::SessionId(4243));
        world.session->SetSessionName("Gate live");
        world.session->SetSpectate(c.watching);
        // A watcher has no seat in the game, so besides the spectate flag the session's own player
        // is set to null before the menu opens.
        if (c.watching)
            world.session->SetThisPlayer(nullptr);
        Open(world);
        PauseScene& pause = world.Pause();
        if (!c.watching) {
            // Guards the test itself: with the third row missing, there would be fewer buttons to
            // cover and the overlap checks would pass too easily.
            ASSERT_TRUE(Offered(pause, pause.GetResignButton())) << "the third row on the left";
        }
        const Rect screen{0, 0, pause.GetRootArea()->GetWidth(), pause.GetRootArea()->GetHeight()};
        // Collects the parts that must stay clear of the buttons. The box is always in it; the
        // title joins only for a watcher.
        std::vector<QOR::Component*> over{pause.GetVersionInfo()};
        if (c.watching) {
            QOR::UITextArea* title = pause.GetSessionLabel();
            ASSERT_NE(nullptr, title) << "the header bar holds a title";
            EXPECT_TRUE(title->IsVisible());
            // The expected title is built from the same text key and session name, so the test
            // does not depend on the wording of the text.
            EXPECT_EQ(std::string(world.App().GetCommonTexts()->Msg("spectate_pause_title", "Gate live").c_str()),
                      std::string(title->GetText().c_str()));
            const Rect bar = rectOf(*pause.GetSeparator()), label = rectOf(*title);
            EXPECT_TRUE(label.y0 >= bar.y0 && label.y1 <= bar.y1) << "on the header bar";
            over.push_back(title);
        }
        // Its three lines keep their size: the corner with room for the box whole.
        EXPECT_NEAR(130, pause.GetVersionInfo()->GetHeight(), 0.5f) << "the box's full height";
        for (QOR::Component* part : over) {
            ASSERT_NE(nullptr, part);
            const Rect r = rectOf(*part);
            // One unit of slack on each side, as in overlap, so a part lying exactly on the
            // window's edge is not refused for rounding.
            EXPECT_TRUE(r.x0 >= screen.x0 - 1 && r.y0 >= screen.y0 - 1 && r.x1 <= screen.x1 + 1 &&
                        r.y1 <= screen.y1 + 1)
                << part->GetQORClassName() << " inside the window";
            for (const auto& button : pause.GetButtonPanel()->GetChildren()) {
                // Hidden buttons keep their place in the panel but cannot be tapped, so a part may
                // lie over them.
                if (!button->IsVisible())
                    continue;
                const Rect b = rectOf(*button);
                // The message is built only when the check fails. Its cast is not verified at run
                // time and holds as long as the visible children of the panel are SettingsButtons.
                EXPECT_FALSE(overlap(r, b)) << part->GetQORClassName() << " (" << r.x0 << ", " << r.y0 << ", "
                                            << r.x1 << ", " << r.y1 << ") over the button "
                                            << static_cast<SettingsButton*>(button.get())->GetText().c_str() << " ("
                                            << b.x0 << ", " << b.y0 << ", " << b.x1 << ", " << b.y1 << ")";
            }
        }
    }
}

// An online game's menu offers a way back to the newest game saved on this
// device that is no online game: the single-player autosave, or the active
// challenge of the game's card set. Only the newest such save counts.
TEST_F(RomDrive, AnOnlineGameOffersTheNewestOfflineSave) {
    struct Save {
        const char* name;
        // An offset added to a fixed base time, so only the order within one case matters: 300 is
        // newer than 200.
        long long seconds;
    };
    struct Case {
        const char* name;
        bool online;
        const char* activeChallenge; // of the base card set's progress; "" none
        std::vector<Save> saves;
        // The two shortcuts expected, never both. In the pass-and-play row the hot-seat save at
        // 300 is the newest and has no shortcut, so neither is offered although older saves of
        // both kinds exist. In the row with the online autosave, 400 is passed over and the
        // challenge at 200 wins.
        bool single, challenge;
    } const cases[] = {
        {"single player newest", true, "zz", {{"autosavesingleplayer.events", 300}, {"zz.events", 200}}, true, false},
        {"challenge newest", true, "zz", {{"autosavesingleplayer.events", 200}, {"zz.events", 300}}, false, true},
        {"online autosave newer, skipped", true, "zz",
         {{"zz.events", 200}, {"autosavemultiplayer.events", 400}}, false, true},
        {"a challenge that is not the active one", true, "yy", {{"zz.events", 300}}, false, false},
        {"no challenge progress", true, "", {{"zz.events", 300}}, false, false},
        {"pass-and-play newest", true, "zz",
         {{"autosavesingleplayer.events", 200}, {"zz.events", 250}, {"autosavehotseat.events", 300}}, false, false},
        {"offline game", false, "zz", {{"autosavesingleplayer.events", 300}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one ram drive, so the files of the case before are cleared first. A
        // newer save left behind would decide the next case.
        std::filesystem::remove_all(host("ram/profiles"));
        const std::filesystem::path saves = host("ram/profiles/ada/saves");
        std::filesystem::create_directories(saves);
        for (const Save& save : c.saves) {
            // The temporary stream is closed at the end of this statement, before utime sets the
            // time. A stream still open could write later and stamp the file with the present.
            std::ofstream(saves / save.name) << "x";
            // Sets access and modification time alike. An offset of 300 gives 1,700,000,300, so
            // the order comes from the table and not from how fast the files were written.
            const utimbuf times{time_t(1'700'000'000 + save.seconds), time_t(1'700'000'000 + save.seconds)};
            ASSERT_EQ(0, utime((saves / save.name).c_str(), &times));
        }
        // An empty name writes no progress file at all, which is a different case from a file
        // naming another challenge.
        if (*c.activeChallenge)
            std::ofstream(saves / "challenges_state.yaml") << "activeChallenge: " << c.activeChallenge << "\n";
        // The card set chosen here goes with the progress file written above, so the active
        // challenge is looked up for this game's own set.
        PauseWorld world([](VURN::SessionConfig& config) { config.cardSet = GameSession::CS_REBALANCED; });
        Ptr<QOR::Profile> profile(new QOR::Profile());
        // The name must equal the directory "ada" under profiles, or the menu would look for the
        // saves in another place.
        profile->name = "ada";
        Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(profile.get(), true);
        world.App().SetProfiles(profiles);
        world.session->SetOnline(c.online);
        Open(world);
        PauseScene& pause = world.Pause();
        EXPECT_EQ(c.single, Offered(pause, pause.GetLastSingleplayerButton()));
        EXPECT_EQ(c.challenge, Offered(pause, pause.GetLastChallengeGameButton()));
        // Only a shortcut that is offered has to keep its place, so the others are skipped. A
        // greater Y is lower on the screen.
        for (const SettingsButton* shortcut : {pause.GetLastSingleplayerButton(), pause.GetLastChallengeGameButton()})
            if (Offered(pause, shortcut)) {
                EXPECT_GT(shortcut->GetY(), pause.GetLeaveButton()->GetY()) << "under the way to the lobby";
            }
    }
}

TEST_F(RomDrive, DeveloperButtonsToggleEditModeAndTheSavedSwitchOption) {
    PauseWorld world;
    world.App().SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
    // Stored before the scene is loaded, because the button takes its first state from the option
    // at that time.
    world.App().GetOptions()->SetBool(PauseScene::SWITCH_PLAYER_OPTION, true);
    // Developer mode is switched on after the world's own pause scene was loaded, so that one has
    // no such buttons. That is why the test adds a scene of its own.
    world.App().SetDebugMode(true);
    // A pause scene loaded in developer mode.
    Ptr<PauseScene> pause(new PauseScene());
    world.App().AddScene(pause.get());
    ASSERT_NE(nullptr, pause->GetEditModeButton());
    ASSERT_NE(nullptr, pause->GetSwitchPlayerButton());
    EXPECT_EQ(VURN::Button::Pushed, pause->GetSwitchPlayerButton()->GetState()) << "from the option";
    world.Tap(*pause->GetPauseButton());
    ASSERT_TRUE(pause->IsPauseMenuShown());

    world.Tap(*pause->GetEditModeButton());
    EXPECT_TRUE(world.App().GetEditMode());
    EXPECT_EQ(VURN::Button::Pushed, pause->GetEditModeButton()->GetState());
    // A second tap must take back both the app's mode and the look of the button, so the two
    // cannot drift apart.
    world.Tap(*pause->GetEditModeButton());
    EXPECT_FALSE(world.App().GetEditMode());
    EXPECT_EQ(VURN::Button::Normal, pause->GetEditModeButton()->GetState());

    world.Tap(*pause->GetSwitchPlayerButton());
    // The default passed is the opposite of the expected value. Were the option missing, true
    // would come back and the check would fail, so false proves that it was stored. The online
    // part does the same with the default false.
    EXPECT_FALSE(world.App().GetOptions()->GetBool(PauseScene::SWITCH_PLAYER_OPTION, true));
    EXPECT_EQ(VURN::Button::Normal, pause->GetSwitchPlayerButton()->GetState());
    // Copied by value, since the scene with this button is taken off the stack before the position
    // is compared.
    const CIwFVec2 switchAt(pause->GetSwitchPlayerButton()->GetX(), pause->GetSwitchPlayerButton()->GetY());
    world.App().RemoveScene(pause.get(), false);

    // An online game's board is shared: edit mode never exists there; the
    // switch-player option is this device's own and is offered in its place.
    world.session->SetOnline(true);
    // A new scene is needed because the developer buttons are decided when a pause scene loads.
    // The first one already has its edit mode button.
    Ptr<PauseScene> online(new PauseScene());
    world.App().AddScene(online.get());
    EXPECT_EQ(nullptr, online->GetEditModeButton());
    ASSERT_NE(nullptr, online->GetSwitchPlayerButton());
    EXPECT_EQ(switchAt.x, online->GetSwitchPlayerButton()->GetX());
    EXPECT_EQ(switchAt.y, online->GetSwitchPlayerButton()->GetY());
    // The tap on the first scene stored false, so the new scene starts with the button up. This
    // shows that the option carries over from scene to scene.
    EXPECT_EQ(VURN::Button::Normal, online->GetSwitchPlayerButton()->GetState()) << "from the option";
    world.Tap(*online->GetPauseButton());
    ASSERT_TRUE(online->IsPauseMenuShown());
    world.Tap(*online->GetSwitchPlayerButton());
    EXPECT_TRUE(world.App().GetOptions()->GetBool(PauseScene::SWITCH_PLAYER_OPTION, false));
    EXPECT_EQ(VURN::Button::Pushed, online->GetSwitchPlayerButton()->GetState());
    world.App().RemoveScene(online.get(), false);
    // Put back to offline, as the world was built, before it is taken down at the end of the test.
    world.session->SetOnline(false);
}

// Resigning asks its question on the board; while that question is open
// the reopened menu offers no second resign.
TEST_F(PauseMenu, ResignIsNotOfferedWhileItsQuestionIsOpenOnTheBoard) {
    struct Case {
        const char* name;
        int type;
        bool online;
    } const cases[] = {
        {"online: the forfeiting decision menu", GameSession::GTMultiPlayer, true},
        {"pass-and-play: the confirmation window", GameSession::GTHotSeat, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PauseWorld world([&](VURN::SessionConfig& config) { config.gameType = c.type; });
        // Phase and turn meet the conditions for resigning in pass-and-play, so the button is
        // there at first in both cases.
        world.SetPhase(PauseTest::kPoliticsPhase);
        world.session->SetOnline(c.online);
        world.session->SetTurnPlayer(world.players[0].get());
        PauseScene& pause = world.Pause();
        Open(world);
        // Checked before the question is asked, so its absence at the end can only come from the
        // open question and not from a game that never offered it.
        ASSERT_TRUE(Offered(pause, pause.GetResignButton()));
        world.Tap(*pause.GetResignButton());
        ASSERT_FALSE(pause.IsPauseMenuShown());
        // The two kinds of game ask in different places, and either object may be null. The
        // decision menu counts as open while it has a parent, the forfeit window while it is
        // shown.
        const bool asked = (world.scene->GetDecisionMenu() && world.scene->GetDecisionMenu()->GetParent()) ||
                           (world.scene->GetForfeitWindow() && world.scene->GetForfeitWindow()->IsShown());
        ASSERT_TRUE(asked) << "the question is on the board";
        Open(world);
        EXPECT_FALSE(Offered(pause, pause.GetResignButton()));
    }
}

TEST_F(PauseMenu, OptionsOpenTheSettingsWithoutLanguagesAndResignWaitsForItsMenu) {
    PauseWorld world([](VURN::SessionConfig& config) { config.gameType = GameSession::GTSinglePlayer; });
    PauseScene& pause = world.Pause();
    Open(world);
    // Taken with the menu open, so the difference of one is the settings scene alone.
    const unsigned scenesBefore = world.App().GetScenesCount();
    world.Tap(*pause.GetOptionsButton());
    // The notice may never have been created, so null is accepted as well as one that is hidden.
    EXPECT_TRUE(pause.GetNotice() == nullptr || !pause.GetNotice()->IsShown());
    ASSERT_EQ(scenesBefore + 1, world.App().GetScenesCount());
    Brask::BaseScene* top = world.App().GetScene(world.App().GetScenesCount() - 1);
    // The class is checked before the static_cast below, which does no check of its own.
    ASSERT_TRUE(top && top->Is(VURN::SettingsScene::CLASS_NAME));
    const auto* settings = static_cast<VURN::SettingsScene*>(top);
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_EQ(3u, settings->GetTabs().size()) << "no language tab over a running game";
    // Removed directly, so the pause menu is uncovered and its buttons can be tapped again.
    world.App().RemoveScene(top, false);

    int opened = 0;
    // From here the tap is counted by this handler. It refers to a local counter, so it may run
    // only within this test.
    pause.onOptions = [&] { ++opened; };
    world.Tap(*pause.GetOptionsButton());
    EXPECT_EQ(1, opened) << "the settings screen's opener";

    int forfeits = 0;
    pause.onForfeit = [&] { ++forfeits; };
    // The counter shows that the handler was called once; the checks below add that the menu has
    // closed and the board is running when the question is due.
    world.Tap(*pause.GetResignButton());
    EXPECT_EQ(1, forfeits);
    EXPECT_FALSE(pause.IsPauseMenuShown()) << "the forfeit menu opens over the board";
    EXPECT_FALSE(world.scene->IsPaused());
}

} // namespace

namespace {

// The two narrow buttons of the top row keep one caption size however often
// they are laid out again: after the settings opened from "Options" and
// closed, "Options" reads as large as "Rulebook", not as large as its button.
TEST_F(PauseMenu, OptionsAndRulebookKeepOneCaptionSizeAfterTheSettings) {
    PauseWorld world([](VURN::SessionConfig& config) { config.gameType = GameSession::GTSinglePlayer; });
    PauseScene& pause = world.Pause();
    // Reads the size scale of the caption's font, not the size of the button, so a text fitted
    // anew to its button shows up as another number.
    auto size = [](SettingsButton* button) { return button->GetTextLabel()->GetFontSize2Scale(); };
    Open(world);
    // Read once at the first opening and used for every later comparison. Comparing only with the
    // previous round could miss a size that creeps up little by little.
    const int rulebookSize = size(pause.GetRulebookButton());
    EXPECT_EQ(rulebookSize, size(pause.GetOptionsButton())) << "as the menu first opens";
    // Two rounds, because a size that is derived from the last one may still be right after one
    // layout and off after the next.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        world.Tap(*pause.GetOptionsButton());
        // The settings need frames to open and, further down, to close. Checked too early, the
        // scene on top or its open state could still be in between.
        world.Ticks(40);
        Brask::BaseScene* top = world.App().GetScene(world.App().GetScenesCount() - 1);
        ASSERT_TRUE(top && top->Is(VURN::SettingsScene::CLASS_NAME));
        ASSERT_TRUE(static_cast<VURN::SettingsScene*>(top)->IsOpen()) << "the settings opened";
        // The key goes to the settings on top. The menu must stay open under them, or the sizes
        // below would be read from a closed menu.
        world.BackKey();
        world.Ticks(40);
        ASSERT_TRUE(pause.IsPauseMenuShown());
        EXPECT_EQ(rulebookSize, size(pause.GetOptionsButton()));
        EXPECT_EQ(rulebookSize, size(pause.GetRulebookButton()));
    }
    // A new layout of the whole menu keeps them too.
    pause.Resize(1.0f);
    // Some frames for the new layout to settle. The captions are then compared with each other and
    // with the first size, so both growing together would fail too.
    world.Ticks(5);
    EXPECT_EQ(size(pause.GetRulebookButton()), size(pause.GetOptionsButton()));
    EXPECT_EQ(rulebookSize, size(pause.GetOptionsButton()));
}

} // namespace
