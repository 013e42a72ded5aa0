// The main menu's news badge, cross-promotion list and problem report
// against vurn-testserver's news, more-games and report endpoints, each
// test below a key of its own: the badge shows the unread count at the news
// button and fades when it drops to 0, the scripted list reaches the
// more-games window, and a report says whether it arrived.
#include "LoopbackMenuWorld.h"

#include "BraskHttpManager.h"
#include "HttpPolling.h"
#include "QORBugReportWindow.h"
#include "QORMoreGamesData.h"
#include "QORNotifCircle.h"
#include "QORUICheckBox.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "QORUIWindowScene.h"
#include "RecordingOpener.h"
#include "TestServerControlTree.h"
#include "VURNButtonRound.h"
#include "netlib.h"
#include "s3eDevice_internal.h"
#include "s3eTimer.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <thread>

namespace {

using TestServerClient::ControlTree;
using TestServerClient::Quoted;

// While it lives the platform's clock runs on from where it stood, ahead
// by `shift` milliseconds.
class ShiftedClock {
public:
    // Both start values are stored before the override is installed, because the override's
    // function reads them. Read afterwards, s3eTimerGetMs would already answer through the
    // override.
    ShiftedClock() {
        atStart = (int64)s3eTimerGetMs();
        startedAt = std::chrono::steady_clock::now();
        // The lambda captures nothing and works on static members, so the state is shared by the
        // whole class: two of these clocks alive at once would overwrite each other's start.
        s3eTimerSetClockOverride_internal([] {
            const auto ran = std::chrono::steady_clock::now() - startedAt;
            // Start plus shift plus the real time since: a clock that stood at 5000, with a shift
            // of 600001 and 20 ms gone by, reads 605021.
            return atStart + shift + (int64)std::chrono::duration_cast<std::chrono::milliseconds>(ran).count();
        });
    }
    ~ShiftedClock() {
        s3eTimerSetClockOverride_internal(nullptr);
        // The shift is static and would outlive the object; set back to 0, the next clock starts
        // without a jump.
        shift = 0;
    }
    // Set by a test while the clock lives. As long as it is 0 the time simply runs on.
    static inline int64 shift = 0;

private:
    static inline int64 atStart = 0;
    static inline std::chrono::steady_clock::time_point startedAt;
};

class NewsOnline : public MenuTest::LoopbackMenuWorld {
protected:
    NewsOnline() : LoopbackMenuWorld("news") {}
    void SetUp() override {
        LoopbackMenuWorld::SetUp();
        // Made after the base's SetUp, which prepares the `root` it is given, and let go before
        // the base's TearDown for the same reason.
        opener = std::make_unique<QORTest::RecordingOpener>(root);
    }
    void TearDown() override {
        opener.reset();
        LoopbackMenuWorld::TearDown();
    }
    // The tests call this before the menu or the data object that sends the request is made, so
    // that the address is there when it is read.
    void Configure(const char* name, const std::string& value) {
        static_cast<Brask::ConfigMapping*>(game->GetConfig())->Set(name, value.c_str());
    }
    // `members` is raw JSON that brings its own leading comma, or is empty. With `,"unread":2` the
    // line ends in the key followed by "unread":2; without the comma the command would not parse.
    Brask::Ptr<Brask::ConfigMapping> Command(const std::string& command, const std::string& members) {
        return ControlTree("{\"command\":\"" + command + "\",\"key\":" + Quoted(key) + members + "}");
    }
    std::unique_ptr<QORTest::RecordingOpener> opener;
};

TEST_F(NewsOnline, TheBadgeShowsTheUnreadCountAtTheNewsButtonAndFadesAtZero) {
    UseSurface(2048, 1536);
    // Scripted before OpenMenu, because the opened menu sends its first news request by itself.
    Command("news_script", ",\"unread\":2");
    Configure("newsCountApi", base + "/news/" + key + "/count");
    OpenMenu();
    ASSERT_TRUE(Until([&] { return !menu->IsNewsRequestPending(); }));
    EXPECT_EQ(menu->GetUnreadNewsCount(), 2);
    ASSERT_NE(menu->GetNewsCircle(), nullptr) << "the badge stands at the extras arrow";
    // The extras arrow tapped, the first frame after.
    const CIwFVec2 arrow = CentreOf(*menu->GetToExtrasButton());
    // Pressed and released by hand, with a single short frame after it, because the badge's fade
    // is examined from its very beginning.
    Button(true, arrow.x, arrow.y);
    Frame(50);
    Button(false, arrow.x, arrow.y);
    Frame(16);
    ASSERT_EQ(menu->GetCurrentPage(), 2);
    // Asked for anew after the change of page: the badge stood at the extras arrow before and
    // belongs to the news button now.
    QOR::NotifCircle* badge = menu->GetNewsCircle();
    ASSERT_NE(badge, nullptr);
    // It waits out the pages' slide transparent, then fades in.
    EXPECT_EQ(badge->GetAnimatedColorInTime(0.25f, false).a, 0);
    // The colour is asked for at times ahead, so no frames need to run: alpha 0 at 0.25, somewhere
    // between at 0.7 and full at 0.9.
    const int fading = badge->GetAnimatedColorInTime(0.7f, false).a;
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 255);
    EXPECT_EQ(badge->GetAnimatedColorInTime(0.9f, false).a, 255);
    Frames(60);
    EXPECT_TRUE(badge->IsVisible());
    EXPECT_EQ(std::string(badge->GetLabel()->GetText().c_str()), "2");
    // At the button's upper right corner on the screen.
    VURN::ButtonRound& button = *menu->GetNewsButton();
    const CIwFVec2 centre = badge->GetWorldPosOfCenter2();
    // The corner as an offset from the button's pivot, with y growing downwards. For a button of
    // 100 by 80 with its pivot in the middle this is (50, -40): half the width to the right, half
    // the height up.
    const CIwFVec2 corner = button.GetWorldPos2(
        CIwFVec2((1 - button.GetPivot().x) * button.GetWidth(), -button.GetPivot().y * button.GetHeight()));
    EXPECT_NEAR(centre.x, corner.x, 40);
    EXPECT_NEAR(centre.y, corner.y, 40);

    Brask::Ptr<Brask::ConfigMapping> asked = Command("news_queries", "");
    ASSERT_TRUE(asked->HasSeq("queries"));
    ASSERT_GE(asked->GetValue("queries")->GetSize(), 1);
    // The server keeps the query strings it was asked with; the first must be exactly what the
    // menu's own parameter builder gives.
    EXPECT_EQ(std::string((*asked->GetValue("queries"))[0].AsString().c_str()),
              VURN::MenuScene1::GetNewsParams().c_str());

    // The next poll comes ten minutes on by the clock, not by the menu's
    // own frames (which stand still while another screen pauses it).
    Command("news_script", ",\"unread\":0");
    // One frame of more than ten minutes moves the menu's own time far on while the platform's
    // clock hardly moves. A timer that summed up frame times would send a request here.
    Frame(600001);
    EXPECT_FALSE(menu->IsNewsRequestPending()) << "the clock has not moved on";
    ShiftedClock clock;
    // One millisecond more than ten minutes (600000 ms), so the next frame finds the interval
    // passed.
    ShiftedClock::shift = 600001;
    Frame();
    EXPECT_TRUE(menu->IsNewsRequestPending()) << "asked as the time has passed";
    // It hears 0: the badge fades out.
    ASSERT_TRUE(Until([&] { return !menu->IsNewsRequestPending(); }));
    Frames(60);
    EXPECT_EQ(menu->GetUnreadNewsCount(), 0);
    // The badge object is still there after the fade; it is its alpha that has gone to 0.
    EXPECT_EQ(badge->GetColor().a, 0);
}

// The failed reply carries a count of 5 on purpose: if the body were read in spite of the status
// 500, the menu would show 5 and not 0, and there would be a badge.
TEST_F(NewsOnline, AFailedCountChangesNothing) {
    Command("news_script", ",\"unread\":5,\"status\":500");
    Configure("newsCountApi", base + "/news/" + key + "/count");
    OpenMenu();
    ASSERT_TRUE(Until([&] { return !menu->IsNewsRequestPending(); }));
    EXPECT_EQ(menu->GetUnreadNewsCount(), 0);
    EXPECT_EQ(menu->GetNewsCircle(), nullptr);
}

TEST_F(NewsOnline, TheScriptedListReachesTheMoreGamesWindow) {
    // Two sections with one game each. The window is expected to show the game of section 2 alone,
    // so an item from section 0 would make the count below 2.
    Command("moregames_script", R"(,"answer":{"uptodate":false,"ts":9,"sections":[
        {"section_id":0,"games":[{"image":"MenuScene/box.png","width":400,"height":300,"titleHeight":40,"url":"https://games.example.org/hidden"}]},
        {"section_id":2,"games":[{"image":"MenuScene/box.png","width":400,"height":300,"titleHeight":40,"title":"Board one","url":"https://games.example.org/board"}]}]})");
    Configure("moreGamesApi", base + "/moregames/" + key);
    Brask::Ptr<QOR::MoreGamesData> data(new QOR::MoreGamesData());
    // The object sends its request when it is made, so the address is configured before it and the
    // answer is awaited before the menu opens.
    ASSERT_TRUE(Until([&] { return !data->IsRequestInFlight(); }));
    EXPECT_EQ(QOR::MoreGamesData::GetTimestamp(), 9);

    OpenMenu();
    TapOn(menu->GetToExtrasButton());
    TapOn(menu->GetMoreGamesBox());
    ASSERT_NE(menu->GetMoreGamesWindow(), nullptr);
    std::vector<Brask::Ptr<QOR::Component>> items;
    menu->GetMoreGamesWindow()->GetScrollArea()->GetChildrenByType(QOR::MoreGamesWindow::Item::CLASS_NAME, items,
                                                                   true);
    ASSERT_EQ(items.size(), 1u);
    TapOn(items[0].get());
    // The opened address tells which of the two games the item stands for: the one ending in
    // "board", not the one ending in "hidden".
    EXPECT_EQ(opener->Opened(1), std::vector<std::string>{"https://games.example.org/board"});
}

TEST_F(NewsOnline, AReportSaysWhetherItArrived) {
    Brask::Ptr<Brask::ConfigMapping> report(new Brask::ConfigMapping());
    report->Set("url", (base + "/crashreport/" + key).c_str());
    report->Set("gameID", "vurn");
    // Has to be in the configuration before the next call, which builds the uploader from it.
    static_cast<Brask::ConfigMapping*>(game->GetConfig())->Add("crashReport", report.get());
    game->CreateCrashReportUploader(); // as the game object makes it from its configuration
    ASSERT_EQ(QOR::BugReportWindow::GetUploader(), game->GetCrashReportUploader()) << "the game's own uploader";
    std::ofstream(saves / "g1.events") << "some events";

    struct Case {
        int status;
        const char* result;
        const char* tag;
    } cases[] = {{200, "bug_report_result_success", "BRXS SA=Y"}, {500, "bug_report_result_fail", "BRXC"}};
    // The success runs first and needs no script. The failing case scripts one 500 for its own
    // report. The two tags differ, so the event logged by the first round cannot pass for that of
    // the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        if (c.status != 200)
            Command("report_script", ",\"status\":500,\"times\":1");
        OpenMenu();
        TapOn(menu->GetToExtrasButton());
        TapOn(menu->GetBugReportButton());
        // Guards the index below: with no scene on the stack, count - 1 would not name one.
        ASSERT_GT(game->GetScenesCount(), 0u);
        Brask::BaseScene* top = game->GetScene(game->GetScenesCount() - 1);
        ASSERT_TRUE(top->Is(QOR::UIWindowScene::CLASS_NAME));
        QOR::UIWindow* shown = static_cast<QOR::UIWindowScene*>(top)->GetWindow();
        ASSERT_TRUE(shown && shown->Is(QOR::BugReportWindow::CLASS_NAME));
        // Holds the window while its parts and its sending state are asked for; given up after OK,
        // before the frame in which the window's scene leaves the stack.
        Brask::Ptr<QOR::BugReportWindow> window(static_cast<QOR::BugReportWindow*>(shown));
        Frames(30);
        static_cast<QOR::UIInputBox*>(window->GetPart("emailInput"))->SetText("kit@example.org");
        static_cast<QOR::UIInputBox*>(window->GetPart("reportInput"))->SetText("it froze");
        auto* box = static_cast<QOR::UICheckBox*>(window->GetPart("localFilesChB"));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(window->GetPart("sendBtn"), nullptr);
        // A tap toggles the box, so it is tapped only when unticked; otherwise the tap would take
        // the tick away and no archive would be sent.
        if (!box->IsChecked())
            TapOn(box);
        ASSERT_TRUE(box->IsChecked());
        TapOn(window->GetPart("sendBtn"));
        ASSERT_TRUE(Until([&] { return !window->IsSending(); }));
        EXPECT_EQ(std::string(static_cast<QOR::UITextArea*>(window->GetPart("dialog_text"))->GetText().c_str()),
                  c.result);

        Brask::Ptr<Brask::ConfigMapping> last = Command("report_last", "");
        // The server remembers the last report together with the status it gave, so the content
        // can be checked for the refused report too.
        EXPECT_EQ(last->GetValueAsInt("status", 0), c.status);
        const std::string info = last->GetValueAsString("info", "").c_str();
        EXPECT_NE(info.find("\n===== Report =====\nit froze\n"), std::string::npos) << info;
        EXPECT_NE(info.find("Email: kit@example.org\n"), std::string::npos) << info;
        EXPECT_EQ(std::string(last->GetValueAsString("gameID", "").c_str()), "vurn");
        EXPECT_TRUE(last->GetValueAsBool("dataIsZip", false)) << "the ticked box sends the archive";

        TapOn(window->GetPart("okBtn"));
        window = nullptr;
        game->update(16); // the closed window's scene leaves the stack
        Frames(5);
        EXPECT_TRUE(Logged(c.tag));
    }
}

} // namespace
