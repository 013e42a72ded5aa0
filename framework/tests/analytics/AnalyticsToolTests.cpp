// The analytics client without a server: nothing without consent, the
// event files and their numbers, the session marks, the off switches and
// the send ticks as far as the HTTP queue.
#include "AnalyticsTestSupport.h"

#include "BraskConsoleLog.h"
#include "BraskGameStateLogger.h"
#include "BraskHttpManager.h"
#include "QORFlurry.h"
#include "s3eTimer.h"

#include <fstream>

namespace AnalyticsTest {

namespace {

// The endpoint is never answered: the queue is not updated in these tests.
class AnalyticsToolTest : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        config->Set(QOR::AnalyticsTool::ENDPOINT_KEY, "https://127.0.0.1:9/aevent.php");
        Brask::HttpManager::CreateInstance();
    }
    // The tool goes while the HTTP manager holding its requests still exists, and the base fixture
    // comes last, the reverse of SetUp.
    void TearDown() override {
        tool.reset();
        Brask::HttpManager::DestroyInstance();
        AnalyticsFixture::TearDown();
    }
    static size_t Queued() { return Brask::HttpManager::GetInstance()->GetQueuedCount(); }
};

TEST_F(AnalyticsToolTest, WithoutConsentNothingIsTaggedStoredOrSent) {
    MakeTool().StartSession(false);
    tool->TagEvent("MM");
    tool->EndSession(true);
    // Long enough for three send ticks of 3000 ms, so an empty queue is no matter of timing.
    Frames(10000.0f);
    EXPECT_FALSE(hostExists("ram/analytics"));
    EXPECT_TRUE(tool->GetQueue().empty());
    EXPECT_EQ(Queued(), 0u);
    // The same with an endpoint that is not https.
    config->Set(QOR::AnalyticsTool::ENDPOINT_KEY, "http://127.0.0.1:9/aevent.php");
    SetConsent(true);
    // Consent alone makes the existing tool open a session within these frames, and "MM", tagged
    // earlier, is not made up for. The 4000 ms pass one send tick, so the two stored events stay
    // unsent because of the plain http address, not for lack of time.
    Frames(4000.0f);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_EQ(QueueNames(), (std::vector<std::string>{"sessionStart", "baseParams"}));
}

TEST_F(AnalyticsToolTest, AConsentedFirstStartStoresTheSessionAndTheBaseParameters) {
    SetConsent(true);
    MakeTool().StartSession(false);
    ASSERT_EQ(EventFiles(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(std::string(ReadEvent("1").name.c_str()), "sessionStart");
    const QOR::AEvent base = ReadEvent("2");
    EXPECT_EQ(std::string(base.name.c_str()), "baseParams");
    ASSERT_TRUE(base.params);
    for (const char* key : {"deviceType", "deviceModel", "deviceLanguage", "osVersion", "deviceLocale", "timezone",
                            "serverVersion", "appVersion"})
        EXPECT_TRUE(base.params->HasKey(key)) << key;
    EXPECT_FALSE(base.params->HasKey("deviceName")) << "the machine's name is personal";

    // The first tick after 3000 ms sends both in one request; one at a time.
    Frames(2992.0f);
    EXPECT_EQ(Queued(), 0u);
    Frames(16.0f);
    EXPECT_EQ(Queued(), 1u);
    EXPECT_TRUE(hostExists("ram/analytics/a_time.yaml"));
    tool->TagEvent("MM");
    Frames(3008.0f);
    EXPECT_EQ(Queued(), 1u) << "the oldest item is still in flight";
    std::vector<bool> sending;
    // The flags show what the request carries: the first two events, while "MM", tagged
    // afterwards, waits for a later one.
    for (const QOR::AnalyticsTool::QueueItem& item : tool->GetQueue())
        sending.push_back(item.sending);
    EXPECT_EQ(sending, (std::vector<bool>{true, true, false}));
}

// The queue hands over a request only once it has finished; a request that
// reports neither an error nor a status is answered like a failure, so it
// cannot leave its events marked as sending for good.
TEST_F(AnalyticsToolTest, AnAnswerWithoutA200MakesItsEventsSendableAgain) {
    SetConsent(true);
    MakeTool().StartSession(false);
    Frames(3008.0f);
    ASSERT_EQ(Queued(), 1u);
    // This pointer keeps the first request alive after the queue drops it, so the comparison at
    // the end cannot be fooled by a new request at the same address.
    Brask::Ptr<Brask::HttpRequest> first = tool->GetQueue().front().request;
    ASSERT_TRUE(first);
    ASSERT_NE(first->getResponseCode(), 200);
    // The answer is delivered by hand, as nothing here updates the HTTP queue, and without a body.
    tool->OnHTTPResponse(first.get(), nullptr);
    for (const QOR::AnalyticsTool::QueueItem& item : tool->GetQueue())
        EXPECT_FALSE(item.sending || item.request);
    EXPECT_EQ(EventFiles().size(), 2u);
    Frames(3008.0f);
    ASSERT_TRUE(tool->GetQueue().front().request);
    EXPECT_NE(tool->GetQueue().front().request, first);
}

// Only a plain decimal name counts as a number. "x" is none, and "0012" would read as 12, a number
// another file already holds. New events count on from the highest number read: 12 leads to 13 and
// 14, or with the old marker to 13 for "EDIS" and then 14 and 15.
TEST_F(AnalyticsToolTest, StoredEventFilesAreReadByNumberAndOthersSkipped) {
    const struct {
        bool oldMarker;
        std::vector<int> queue;  // before the session's own events
        int sessionStart;
    } cases[] = {{false, {7, 12}, 13}, {true, {7, 12, 13}, 14}};
    for (const auto& c : cases) {
        // Both cases share one root, so what the first left behind has to go.
        std::filesystem::remove_all(root / "ram" / "analytics");
        StoreEventFile("7", "MM", 700);
        StoreEventFile("x", "MM", 800);
        StoreEventFile("12", "sessionEnd", 1200);
        StoreEventFile("0012", "MM", 900);
        if (c.oldMarker)
            writeHost("ram/analytics/dis", "");
        SetConsent(true);
        MakeTool();
        // "EDIS" was tagged before the stored files were read: it takes the
        // next free number instead of overwriting one.
        if (c.oldMarker) {
            EXPECT_FALSE(hostExists("ram/analytics/dis"));
            EXPECT_EQ(std::string(ReadEvent("13").name.c_str()), "EDIS");
        }
        tool->StartSession(false);
        std::vector<int> expected = c.queue;
        expected.push_back(c.sessionStart);
        expected.push_back(c.sessionStart + 1);
        EXPECT_EQ(QueueNumbers(), expected) << c.oldMarker;
        EXPECT_TRUE(hostExists("ram/analytics/events/x")) << "left alone";
        EXPECT_EQ(std::string(ReadEvent("7").name.c_str()), "MM");
    }
}

TEST_F(AnalyticsToolTest, TheOldMarkerIsAnsweredOnceThePlayerAgrees) {
    writeHost("ram/analytics/dis", "");
    StoreEventFile("4", "MM", 400);
    // No frame may run before consent is given: one frame without it deletes the stored events, as
    // a later test shows, and event 4 has to survive.
    MakeTool().StartSession(false);
    EXPECT_TRUE(hostExists("ram/analytics/dis")) << "no consent yet";
    SetConsent(true);
    Frames(16.0f);
    EXPECT_FALSE(hostExists("ram/analytics/dis"));
    // The answer to the marker is queued after the stored event and ahead of the session's own.
    EXPECT_EQ(QueueNames(), (std::vector<std::string>{"MM", "EDIS", "sessionStart", "baseParams"}));
    EXPECT_EQ(QueueNumbers(), (std::vector<int>{4, 5, 6, 7}));
}

TEST_F(AnalyticsToolTest, AnUnfinishedSessionIsClosedAtTheNextColdStart) {
    // Taken before the sessions start, so it is a lower limit for the stamps of their new events.
    const long long now = s3eTimerGetUTC();
    // The late end gets the later of the marked time and the newest event's stamp plus 1: 5000
    // against 4001 gives 5000, 3000 against 4001 gives 4001. It thus comes after the newest stored
    // event.
    const struct {
        const char* timeFile;  // null: no file
        long long newest;
        long long expected;    // -1: no late end
    } cases[] = {
        {"5000", 4000, 5000},     // the marked tick
        {"3000", 4000, 4001},     // the newest event was later
        {"garbage", 4000, 4001},  // unreadable: the newest event plus 1
        {nullptr, 4000, -1},      // no time file: left open
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(root / "ram" / "analytics");
        StoreEventFile("1", "sessionStart", c.newest);
        if (c.timeFile)
            writeHost("ram/analytics/a_time.yaml", c.timeFile);
        SetConsent(true);
        MakeTool().StartSession(false);
        if (c.expected < 0) {
            EXPECT_EQ(QueueNames(), (std::vector<std::string>{"sessionStart", "sessionStart", "baseParams"}));
            continue;
        }
        ASSERT_EQ(QueueNames(), (std::vector<std::string>{"sessionStart", "sessionEnd", "sessionStart", "baseParams"}))
            << (c.timeFile ? c.timeFile : "none");
        EXPECT_EQ(std::next(tool->GetQueue().begin())->timestamp, c.expected) << c.timeFile;
        EXPECT_GE(tool->GetQueue().back().timestamp, now);
    }
}

TEST_F(AnalyticsToolTest, PauseResumeAndExitMarkTheSession) {
    SetConsent(true);
    MakeTool().StartSession(false);
    // The argument true means a pause here and a resume in StartSession. A resumed session gets a
    // start mark but no second set of base parameters, and the final exit ends without parameters.
    tool->EndSession(true);
    tool->StartSession(true);
    tool->EndSession(false);
    EXPECT_EQ(QueueNames(),
              (std::vector<std::string>{"sessionStart", "baseParams", "sessionEnd", "sessionStart", "sessionEnd"}));
    auto item = tool->GetQueue().begin();
    std::advance(item, 2);
    EXPECT_EQ(std::string(item->params->GetValueAsString("pause", "").c_str()), "true");
    ++item;
    EXPECT_EQ(std::string(item->params->GetValueAsString("resume", "").c_str()), "true");
    ++item;
    EXPECT_EQ(item->params->GetSize(), 0);
}

TEST_F(AnalyticsToolTest, WithdrawingConsentDeletesTheQueueAndStopsSending) {
    SetConsent(true);
    MakeTool().StartSession(false);
    Frames(3008.0f);
    ASSERT_EQ(Queued(), 1u);
    // Leaves one waiting event beside the two in flight, so that both kinds have to go.
    tool->TagEvent("MM");
    SetConsent(false);
    Frames(16.0f);
    EXPECT_TRUE(EventFiles().empty());
    EXPECT_FALSE(hostExists("ram/analytics/a_time.yaml"));
    EXPECT_TRUE(tool->GetQueue().empty());
    EXPECT_EQ(Queued(), 0u) << "the request in flight is cancelled";
    tool->TagEvent("MM");
    Frames(10000.0f);
    EXPECT_TRUE(EventFiles().empty());
    EXPECT_EQ(Queued(), 0u);

    // Given again: a new cold session, numbered after nothing.
    SetConsent(true);
    Frames(16.0f);
    // The base parameters show a cold start, since a resume stores none.
    EXPECT_EQ(QueueNames(), (std::vector<std::string>{"sessionStart", "baseParams"}));
}

TEST_F(AnalyticsToolTest, EventsLeftFromAnEarlierConsentGoWhenItIsNoLongerGiven) {
    StoreEventFile("3", "MM", 300);
    // The session is never started: a frame of the tool alone clears the files.
    MakeTool();
    Frames(16.0f);
    EXPECT_TRUE(EventFiles().empty());
}

// This marker outranks consent and, unlike a withdrawal, deletes nothing: the stored event and the
// time file stay as they were.
TEST_F(AnalyticsToolTest, TheOffMarkerStopsEverything) {
    writeHost("ram/analytics/dis_n", "");
    writeHost("ram/analytics/a_time.yaml", "1234");
    StoreEventFile("4", "MM", 400);
    SetConsent(true);
    MakeTool().StartSession(false);
    tool->TagEvent("MM");
    Frames(10000.0f);
    EXPECT_TRUE(tool->IsDisabled());
    EXPECT_EQ(EventFiles(), std::vector<std::string>{"4"});
    EXPECT_EQ(readHost("ram/analytics/a_time.yaml"), "1234");
    EXPECT_EQ(Queued(), 0u);
}

TEST_F(AnalyticsToolTest, MoreThanTenThousandStoredEventsSwitchTheClientOff) {
    StoreEventFile("1", "MM", 100);
    const std::string bytes = readHost("ram/analytics/events/1");
    // Copies of one valid event, so only the number of files can be the cause. With the file "1"
    // written above, the loop makes one more than the limit.
    for (int n = 2; n <= QOR::AnalyticsTool::MAX_STORED_EVENTS + 1; ++n)
        std::ofstream(root / "ram" / "analytics" / "events" / std::to_string(n), std::ios::binary) << bytes;
    SetConsent(true);
    MakeTool().StartSession(false);
    EXPECT_TRUE(tool->IsDisabled());
    EXPECT_TRUE(hostExists("ram/analytics/dis_n"));
    EXPECT_EQ(EventFiles().size(), size_t(QOR::AnalyticsTool::MAX_STORED_EVENTS + 1));
    // Later launches stay off.
    MakeTool();
    EXPECT_TRUE(tool->IsDisabled());
}

TEST_F(AnalyticsToolTest, AnUnreadableEventFileIsDroppedWithoutStoppingTheOthers) {
    StoreEventFile("2", "MM", 200);
    writeHost("ram/analytics/events/3", "not an event at all");
    // An empty file counts as unreadable too. Numbering goes on from 2, the highest one that could
    // be read, so the new session takes 3 and 4.
    writeHost("ram/analytics/events/4", "");
    SetConsent(true);
    MakeTool().StartSession(false);
    EXPECT_EQ(QueueNames(), (std::vector<std::string>{"MM", "sessionStart", "baseParams"}));
    // The unreadable files went; their numbers are free again.
    EXPECT_EQ(QueueNumbers(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(std::string(ReadEvent("3").name.c_str()), "sessionStart");
    EXPECT_EQ(std::string(ReadEvent("4").name.c_str()), "baseParams");
}

// A function-local static, because the sink is a free function and needs a place outside the test
// for the lines. It outlives a test, hence the clear() before use.
std::vector<std::string>& ConsoleLines() {
    static std::vector<std::string> lines;
    return lines;
}

void KeepConsoleLine(bool, const Brask::String& category, const Brask::String& text) {
    ConsoleLines().push_back(std::string(category.c_str()) + ": " + text.c_str());
}

// The device facts file is the one place that names the installation: it
// goes with the reports a player sends, and support matches them by it.
TEST_F(AnalyticsToolTest, TheInstallationIdentifierStaysOutOfTheLogsAndTheEventFiles) {
    ConsoleLines().clear();
    const Brask::ConsoleLog::Sink kept = Brask::ConsoleLog::GetSink();
    Brask::ConsoleLog::SetSink(KeepConsoleLine);
    SetConsent(true);
    MakeTool().StartSession(false);
    Frames(3008.0f);
    tool->OnHTTPResponse(tool->GetQueue().front().request.get(), nullptr);
    Brask::GameStateLogger facts("ram://gamestate.yaml");
    facts.LogCommon();
    // Put back before the first ASSERT, which on failure would leave the function with the test's
    // sink still installed.
    Brask::ConsoleLog::SetSink(kept);

    const std::string id = InstallationId();
    // With an empty or very short id the searches below would prove nothing.
    ASSERT_GE(id.size(), 33u);
    // Without captured lines the loop would have nothing to check and still pass.
    EXPECT_FALSE(ConsoleLines().empty());
    for (const std::string& line : ConsoleLines())
        EXPECT_EQ(line.find(id), std::string::npos) << line;
    // Also a check on the test itself: the id is found where it belongs, so the searches that must
    // find none use the right text.
    EXPECT_NE(readHost("ram/gamestate.yaml").find(id), std::string::npos);
    // Event 2 holds the base parameters, the event that describes the device.
    EXPECT_EQ(readHost("ram/analytics/events/2").find(id), std::string::npos);
}

// The list of enabled tags, on the adapter that tags nothing: no list lets
// every tag through, a list only the names it holds, and anything but a
// list clears it.
TEST(AnalyticsTags, AListOfEnabledTagsLetsOnlyItsNamesThrough) {
    QOR::Flurry adapter;
    adapter.StartSession(false);
    adapter.TagEvent("MM", {{"a", "b"}});
    adapter.TagEvent("MM");
    adapter.EndSession(true);
    EXPECT_TRUE(adapter.IsTagEnabled("MM"));
    EXPECT_TRUE(adapter.IsTagEnabled(""));

    // The number 7 is in the list to show that a scalar is matched by its text.
    adapter.SetConfig(Brask::Config::LoadFromJsonString("[\"MM\", \"GS\", 7]"));
    EXPECT_TRUE(adapter.IsTagEnabled("MM"));
    EXPECT_TRUE(adapter.IsTagEnabled("GS"));
    EXPECT_TRUE(adapter.IsTagEnabled("7"));
    EXPECT_FALSE(adapter.IsTagEnabled("mm")) << "names are compared as they stand";
    EXPECT_FALSE(adapter.IsTagEnabled("M"));
    // The empty name passes without a list, but a list has to hold it like another name.
    EXPECT_FALSE(adapter.IsTagEnabled(""));

    adapter.SetConfig(Brask::Config::LoadFromJsonString("[]"));
    EXPECT_FALSE(adapter.IsTagEnabled("MM")) << "an empty list enables nothing";

    adapter.SetConfig(Brask::Config::LoadFromJsonString("{\"MM\": 1}"));
    EXPECT_TRUE(adapter.IsTagEnabled("XY")) << "a mapping is no list: every tag again";
    adapter.SetConfig(nullptr);
    EXPECT_TRUE(adapter.IsTagEnabled("XY"));
}

TEST(AnalyticsBatch, EventsAreOneCompactJsonArray) {
    std::list<QOR::AnalyticsTool::QueueItem> items(2);
    items.front().name = "MM";
    items.front().timestamp = 5;
    // Keys out of order and a quote inside a value: the text has to escape the quote so that
    // parsing returns it unchanged.
    items.front().params = QOR::AnalyticsTool::CreateConfig({{"b", "2"}, {"a", "x\"y"}});
    items.back().name = "sessionEnd";
    items.back().timestamp = 6;
    items.back().params = QOR::AnalyticsTool::CreateConfig({});
    const Brask::String text = QOR::AnalyticsTool::BatchText(items, 10);
    // No name, key or value here contains a space or line break, so one could only come from the
    // formatting.
    EXPECT_EQ(std::string(text.c_str()).find_first_of(" \n"), std::string::npos) << "compact";
    Brask::Ptr<Brask::Config> batch = Brask::Config::LoadFromJsonString(text);
    ASSERT_TRUE(batch && batch->IsSeq());
    ASSERT_EQ(batch->AsSeq().size(), 2u);
    const Brask::ConfigMapping& first = batch->AsSeq()[0]->AsMapping();
    EXPECT_EQ(std::string(first.GetValueAsString("name", "").c_str()), "MM");
    EXPECT_EQ(first.GetValueAsLLInt("timestamp", 0), 5);
    EXPECT_EQ(std::string(first.GetValue("params")->AsMapping().GetValueAsString("a", "").c_str()), "x\"y");
    const Brask::ConfigMapping& second = batch->AsSeq()[1]->AsMapping();
    EXPECT_EQ(std::string(second.GetValueAsString("name", "").c_str()), "sessionEnd");
    // Empty parameters still appear as a mapping instead of being left out.
    EXPECT_TRUE(second.HasMap("params"));
    // The second argument caps the number of events: 10 takes both, 1 takes only one.
    Brask::Ptr<Brask::Config> one = Brask::Config::LoadFromJsonString(QOR::AnalyticsTool::BatchText(items, 1));
    ASSERT_TRUE(one && one->IsSeq());
    EXPECT_EQ(one->AsSeq().size(), 1u);
}

} // namespace

} // namespace AnalyticsTest
