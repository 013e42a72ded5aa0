// The board's consistency check: when it fails (hands or the rules' count
// above the tolerated one), what it reports to the loopback endpoint, when
// it reloads the online game, locks the session and covers the board, and
// that offline and while loading nothing leaves the device.
#include "ConsistencyWorld.h"

#include "BraskGestureEvent.h"

#include <filesystem>
#include <fstream>

using ConsistencyTest::World;

namespace {

using Fields = std::map<std::string, std::string>;

class ConsistencyCheck : public World {
protected:
    // The rules found `count` events that did not fit.
    void RulesFail(int count, const char* message = "bad event") {
        for (int i = 0; i < count; ++i)
            Session().ConsistencyCheck(false, message);
    }
    bool LabelShown() { return Scene().GetErrorLabel() && Scene().GetErrorLabel()->IsVisible(); }
    bool ButtonShown() { return Scene().GetBugReportButton() && Scene().GetBugReportButton()->IsVisible(); }
    // What takes a tap, or the press of a drag, at a point of the board.
    Brask::GestureAccepter* TakerAt(float x, float y, const char* gesture) {
        QOR::Component::EventAccepterQueryResult result;
        Scene().GetRootArea()->GetEventAccepter(x, y, gesture, result);
        return result.accepter;
    }
    Brask::GestureAccepter* TapTakerAt(float x, float y) { return TakerAt(x, y, Brask::TapGestureEvent_ClassName); }
    Brask::GestureAccepter* PressTakerAt(float x, float y) {
        return TakerAt(x, y, Brask::DragGestureEvent_ClassName);
    }
    std::string ListFile() {
        std::ifstream in(ram.root / "ram" / "reload_attemps.yaml");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// The server's count as it is, but a negative one tolerates nothing rather
// than failing a game that has no inconsistency at all.
TEST_F(ConsistencyCheck, TheRulesCountFailsOnlyAboveTheToleratedCount) {
    struct Case {
        int ignore;
        int inconsistencies;
        bool fails;
    };
    const Case cases[] = {{0, 0, false},   {2, 2, false},   {2, 3, true},   {50, 11, false},
                          {50, 50, false}, {50, 51, true},  {-3, 0, false}, {-3, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ignore " << c.ignore << ", inconsistencies " << c.inconsistencies);
        sessionId = 0;
        MakeBoard();
        GoOnline();
        Session().SetIgnoreCount(c.ignore);
        RulesFail(c.inconsistencies);
        Scene().CheckForConsistency();
        EXPECT_EQ(ReloadAsked(), c.fails);
        EXPECT_EQ(Listed(), c.fails);
        EXPECT_EQ(Scene().GetConsistencyCounter() >= 0, c.fails) << "a passing first run reports nothing";
    }
    const std::vector<Fields> reports = Reports(3);
    ASSERT_EQ(reports.size(), 3u) << "one report per failing case, none for a passing one";
    for (const Fields& report : reports)
        EXPECT_EQ(report.at("Status"), "ABOUT_TO_RELOAD");
}

TEST_F(ConsistencyCheck, AFirstFailureOnlineIsReportedListedAndReloadedWithNothingShown) {
    GoOnline();
    ApplyEvents(4);
    RulesFail(1, "the first <b>odd</b> event");
    ApplyEvents(2);
    RulesFail(1, "the second");
    ShowStrayCard();
    Scene().CheckForConsistency();

    EXPECT_TRUE(ReloadAsked());
    EXPECT_NE(ListFile().find(std::to_string(sessionId)), std::string::npos) << ListFile();
    EXPECT_FALSE(LabelShown());
    EXPECT_FALSE(ButtonShown());
    ASSERT_NE(Scene().GetBugReportButton(), nullptr);
    EXPECT_TRUE(Scene().GetBugReportButton()->IsEnabled()) << "enabled, ready for a later show";
    EXPECT_EQ(LockMessagesTried(), 0);

    // The same scene again with nothing new: no second report.
    Scene().CheckForConsistency();
    const std::vector<Fields> reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    const Fields& report = reports[0];
    EXPECT_EQ(report.at("Status"), "ABOUT_TO_RELOAD");
    EXPECT_EQ(report.at("SessionID"), std::to_string(sessionId));
    EXPECT_EQ(report.at("LastErrorEventID"), "6") << "the events applied when the rules last failed";
    EXPECT_EQ(report.at("ErrorMsg"), "the first <b>odd</b> event<br />the second");
    EXPECT_NE(report.at("HandErrorMsg").find("P1 - civil hand size inconsistency (1 vs 0)"), std::string::npos)
        << report.at("HandErrorMsg");
}

TEST_F(ConsistencyCheck, AfterTheReloadAFailureGoneIsFixedAndOneThatPersistsLocksTheBoard) {
    struct Case {
        const char* what;
        bool persists;
    };
    for (const Case c : {Case{"gone", false}, Case{"persists", true}}) {
        SCOPED_TRACE(c.what);
        sessionId = 0;
        MakeBoard();
        GoOnline();
        RulesFail(1);
        Scene().CheckForConsistency();
        ASSERT_TRUE(ReloadAsked());

        MakeBoard(); // the reloaded game: a new scene and session
        GoOnline();
        ApplyEvents(3);
        if (c.persists)
            RulesFail(1);
        Scene().CheckForConsistency();
        EXPECT_FALSE(ReloadAsked()) << "one reload per failure";
        EXPECT_EQ(Listed(), c.persists);
        EXPECT_EQ(LabelShown(), c.persists);
        EXPECT_EQ(ButtonShown(), c.persists);
        EXPECT_EQ(LockMessagesTried(), c.persists ? 1 : 0);
        if (c.persists) {
            EXPECT_TRUE(Scene().GetBugReportButton()->IsEnabled());
        }
        console().clear();
    }
    const std::vector<Fields> reports = Reports(4);
    ASSERT_EQ(reports.size(), 4u);
    std::vector<std::string> statuses;
    for (const Fields& report : reports)
        statuses.push_back(report.at("Status"));
    std::sort(statuses.begin(), statuses.end());
    EXPECT_EQ(statuses, (std::vector<std::string>{"ABOUT_TO_RELOAD", "ABOUT_TO_RELOAD", "FIXED_BY_RELOAD", "PERSISTENT"}));
    for (const Fields& report : reports) {
        if (report.at("Status") == "FIXED_BY_RELOAD") {
            EXPECT_EQ(report.count("ErrorMsg") + report.count("HandErrorMsg") + report.count("LastErrorEventID"), 0u);
        } else if (report.at("Status") == "PERSISTENT") {
            EXPECT_EQ(report.at("LastErrorEventID"), "3");
        }
    }
}

TEST_F(ConsistencyCheck, ThePersistentErrorCoversTheBoardTakingEveryTapButItsButtonsAndHidesTheTimer) {
    GoOnline();
    RulesFail(1);
    Scene().CheckForConsistency();
    MakeBoard();
    GoOnline();
    ShowStrayCard(0);
    QOR::Area* timer = Scene().GetTimerArea();
    if (timer)
        timer->SetVisible(true);
    Scene().CheckForConsistency();

    ASSERT_TRUE(LabelShown());
    Scene().update(16); // a frame lays the new components out
    QOR::BMLabel* label = Scene().GetErrorLabel();
    QOR::UITextButton* button = Scene().GetBugReportButton();
    EXPECT_TRUE(label->IsBlockingEvent(Brask::DragStartGestureEvent_ClassName));
    const std::pair<float, float> corners[] = {{5, 5}, {2040, 5}, {5, 1530}, {2040, 1530}, {1024, 300}};
    for (auto [x, y] : corners)
        EXPECT_EQ(TapTakerAt(x, y), label) << x << ", " << y;
    // The button is pushed by a press (it takes no taps as gestures).
    const CIwFVec2 centre = button->GetWorldPosOfCenter2();
    EXPECT_EQ(PressTakerAt(centre.x, centre.y), button);
    if (timer) {
        EXPECT_FALSE(timer->IsVisible());
    }
}

TEST_F(ConsistencyCheck, OfflineAFailureShowsTheErrorAndSendsAndReloadsNothing) {
    RulesFail(1);
    Scene().CheckForConsistency();
    EXPECT_TRUE(LabelShown());
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(ReloadAsked());
    EXPECT_FALSE(std::filesystem::exists(ram.root / "ram" / "reload_attemps.yaml"));
    EXPECT_EQ(LockMessagesTried(), 0);
    EXPECT_EQ(Brask::HttpManager::GetInstance()->GetQueuedCount(), 0u);
    EXPECT_TRUE(Reports(0).empty());
}

// The covered board follows the window's shape: made at one shape, the
// message stands 400 units down, centred across, at each later one, its
// button 30 under it (both higher only where the button would leave a low
// screen), the shade spans the new screen and the corners' taps still go to
// the label, whose reach grows beyond 1000 only where the screen is taller.
TEST_F(ConsistencyCheck, TheErrorStaysOverTheBoardWhenTheWindowChangesShape) {
    RulesFail(1);
    Scene().CheckForConsistency();
    ASSERT_TRUE(LabelShown());
    struct Shape {
        int width, height;
        float labelY;
        float reach;
    };
    // 1280 x 560 gives a canvas 896 high: the button's bottom at 930 would
    // leave it. The portrait canvas is 2730 high.
    const Shape shapes[] = {{2436, 1125, 400, 1000}, {1280, 560, 896 - 530, 1000},
                            {1536, 2048, 400, 2730 - 800}, {2048, 1536, 400, 1000}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        board->game->UseSurface(shape.width, shape.height);
        Scene().update(16);
        const QOR::Area& root = *Scene().GetRootArea();
        const float w = root.GetWidth(), h = root.GetHeight();
        QOR::BMLabel* label = Scene().GetErrorLabel();
        QOR::UITextButton* button = Scene().GetBugReportButton();
        EXPECT_FLOAT_EQ(274, label->GetX());
        EXPECT_NEAR(shape.labelY, label->GetY(), 0.5f);
        EXPECT_FLOAT_EQ(shape.reach, label->touchExtension[0]);
        EXPECT_FLOAT_EQ(w / 2, button->GetX() + button->GetWidth() / 2);
        EXPECT_FLOAT_EQ(label->GetBottom() + 30, button->GetY());
        EXPECT_LE(button->GetBottom(), h + 0.5f) << "the button stays on the screen";
        const Brask::Ptr<QOR::Component> shade = label->GetChildrenByName("error_shade");
        ASSERT_NE(shade, nullptr);
        EXPECT_FLOAT_EQ(-label->GetX(), shade->GetX());
        EXPECT_FLOAT_EQ(-label->GetY(), shade->GetY());
        EXPECT_FLOAT_EQ(w, shade->GetWidth());
        EXPECT_FLOAT_EQ(h, shade->GetHeight());
        const std::pair<float, float> corners[] = {{5, 5}, {w - 5, 5}, {5, h - 5}, {w - 5, h - 5}};
        for (auto [x, y] : corners)
            EXPECT_EQ(TapTakerAt(x, y), label) << x << ", " << y;
        EXPECT_EQ(PressTakerAt(w / 2, button->GetY() + button->GetHeight() / 2), button);
    }
}

TEST_F(ConsistencyCheck, WhileTheSessionLoadsNothingIsComparedShownOrSent) {
    GoOnline();
    RulesFail(2);
    ShowStrayCard();
    Session().SetLoadingState(QOR::EventSession::LOADING_REPLAY);
    Scene().CheckForConsistency();
    EXPECT_FALSE(ReloadAsked());
    EXPECT_FALSE(Listed());
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(std::string(Scene().GetErrorLabel()->GetText()), " ") << "no message set";
    EXPECT_EQ(Scene().GetConsistencyCounter(), -1);
    EXPECT_TRUE(Reports(0).empty());
}

// The rules saw nothing: the report points at the last inconsistency the
// rules recorded (none: 0), however many events were applied. The same scene
// sends nothing more; the reloaded board that still differs reports and locks.
TEST_F(ConsistencyCheck, AFailureOnlyInTheHandsIsMarkedWithTheLastInconsistencyEvent) {
    GoOnline();
    ApplyEvents(7);
    ShowStrayCard();
    Scene().CheckForConsistency();
    EXPECT_TRUE(ReloadAsked());
    ApplyEvents(2);
    Scene().CheckForConsistency();
    EXPECT_EQ(LockMessagesTried(), 0) << "no second report from the same scene";
    EXPECT_FALSE(LabelShown());
    MakeBoard();
    GoOnline();
    ApplyEvents(9);
    ShowStrayCard();
    Scene().CheckForConsistency();
    EXPECT_TRUE(LabelShown());

    const std::vector<Fields> reports = Reports(2);
    ASSERT_EQ(reports.size(), 2u);
    for (const Fields& report : reports) {
        EXPECT_EQ(report.at("ErrorMsg"), "");
        EXPECT_FALSE(report.at("HandErrorMsg").empty());
        EXPECT_EQ(report.at("LastErrorEventID"), "0") << report.at("Status");
    }
    std::vector<std::string> statuses;
    for (const Fields& report : reports)
        statuses.push_back(report.at("Status"));
    std::sort(statuses.begin(), statuses.end());
    EXPECT_EQ(statuses, (std::vector<std::string>{"ABOUT_TO_RELOAD", "PERSISTENT"}));
}

TEST_F(ConsistencyCheck, AListThatCannotBeSavedStillReloadsOnlyOnce) {
    std::filesystem::create_directories(ram.root / "ram" / "reload_attemps.yaml");
    GoOnline();
    RulesFail(1);
    Scene().CheckForConsistency();
    EXPECT_TRUE(ReloadAsked());

    MakeBoard();
    GoOnline();
    RulesFail(1);
    Scene().CheckForConsistency();
    EXPECT_FALSE(ReloadAsked()) << "the process remembers the reload";
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(LockMessagesTried(), 1);
}

// The rules' messages go out whole, however long.
TEST_F(ConsistencyCheck, LongReportFieldsAreSentWhole) {
    GoOnline();
    std::string message = "a";
    for (int i = 0; i < 10000; ++i)
        message += "\xc3\xa9"; // e acute, two bytes
    RulesFail(1, message.c_str());
    Scene().CheckForConsistency();
    const std::vector<Fields> reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].at("ErrorMsg").size(), message.size());
    EXPECT_EQ(reports[0].at("ErrorMsg"), message);
}

} // namespace
