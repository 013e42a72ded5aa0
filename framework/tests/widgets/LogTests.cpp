// The game log and the areas that show it: entries, removals and their
// callbacks, the transcript, indentation, and several areas on one log.
#include "WidgetFixture.h"

#include "QORLogArea.h"

#include <string>
#include <vector>

using Brask::Ptr;
using QOR::Log;
using QOR::LogArea;
using QOR::LogEntry;

namespace {

// Hears the log's callbacks.
struct Calls {
    // Each handler writes a word of its own, so one list shows which callback came, with what
    // index and in what order. Removing entry 0, for example, leaves "remove 0".
    void Added(LogEntry* entry) { heard.push_back("add " + std::string(entry->text.c_str())); }
    void Removed(int index) { heard.push_back("remove " + std::to_string(index)); }
    void RemovedFrom(int index) { heard.push_back("from " + std::to_string(index)); }
    void RemovedLast() { heard.push_back("last"); }
    // The delegates keep a bare pointer to this object, which therefore has to stay in place for
    // as long as the log may call back.
    void Bind(Log& log) {
        log.onAddEntry = fastdelegate::FastDelegate1<LogEntry*>(this, &Calls::Added);
        BindRemovals(log);
    }
    // Kept apart from Bind for logs that already have an area: a delegate has one target, so
    // assigning it replaces the area's handler. Here onAddEntry is left alone and new entries
    // still become lines.
    void BindRemovals(Log& log) {
        log.onRemoveEntry = fastdelegate::FastDelegate1<int>(this, &Calls::Removed);
        log.onRemoveEntriesFromIndex = fastdelegate::FastDelegate1<int>(this, &Calls::RemovedFrom);
        log.onRemoveLastEntry = fastdelegate::FastDelegate0<>(this, &Calls::RemovedLast);
    }
    std::vector<std::string> heard;
};

// Copies the texts out in list order, so a whole log can be compared in one check.
std::vector<std::string> Texts(const Log& log) {
    std::vector<std::string> out;
    for (const Ptr<LogEntry>& entry : log.entries)
        out.push_back(entry->text.c_str());
    return out;
}

TEST(GameLog, RemovalsInsideTheListCallBackAndOutsideDoNothing) {
    Ptr<Log> log(new Log());
    Calls calls;
    calls.Bind(*log);
    for (const char* text : {"a", "b", "c"})
        log->AddEntry(text);
    EXPECT_EQ(calls.heard, (std::vector<std::string>{"add a", "add b", "add c"}));
    calls.heard.clear();

    // With three entries the valid indices are 0 to 2, so 3 and -1 are the nearest misses on
    // either side.
    EXPECT_EQ(log->GetEntry(3), nullptr);
    EXPECT_EQ(log->GetEntry(-1), nullptr);
    EXPECT_STREQ(log->GetEntryText(3).c_str(), "");
    EXPECT_STREQ(log->GetEntryText(-1).c_str(), "");
    EXPECT_FALSE(log->RemoveEntry(3));
    log->RemoveEntriesFromIndex(3);
    log->RemoveEntriesFromIndex(-1);
    EXPECT_TRUE(calls.heard.empty());
    EXPECT_EQ(log->GetEntriesCount(), 3);

    // The removed entry is handed back, and the Ptr keeps it readable after it has left the list.
    Ptr<LogEntry> removed = log->RemoveEntry(0);
    ASSERT_TRUE(removed);
    EXPECT_STREQ(removed->text.c_str(), "a");
    EXPECT_EQ(Texts(*log), (std::vector<std::string>{"b", "c"}));
    // The list is now b, c, so cutting from index 1 drops c and keeps b. The callback comes once
    // with the start index.
    log->RemoveEntriesFromIndex(1);
    EXPECT_EQ(Texts(*log), (std::vector<std::string>{"b"}));
    log->RemoveLastEntry();
    // The list is already empty, so this call reports false and adds no second "last" to the calls
    // checked below.
    EXPECT_FALSE(log->RemoveLastEntry());
    EXPECT_EQ(calls.heard, (std::vector<std::string>{"remove 0", "from 1", "last"}));
    EXPECT_STREQ(log->GetLastEntryText().c_str(), "");
}

TEST(GameLog, TranscriptIndentsRelativeToItsFirstEntry) {
    Ptr<Log> log(new Log());
    log->AddEntry("before the transcript", 0);
    // Switched on after the first entry, which therefore stays in the log but out of the
    // transcript.
    log->transcriptEnabled = true;
    // This first recorded entry sets the base level, 1. Level 2 then gets 2 - 1 = 1 spacer, the
    // next level 1 gets none, and level 0, though below the base, gets none either.
    log->AddEntry("Age I", 1);
    log->AddEntry("Rome builds", 2);
    log->AddEntry("Age II", 1);
    log->AddEntry("lower", 0);
    const std::string spacer = Log::kTranscriptSpacer;
    EXPECT_EQ(std::string(log->transcript.c_str()),
              "Age I<br />" + spacer + "Rome builds<br />Age II<br />lower");
    // The text above is built from the constant and would follow a change to it, so the spacer
    // itself is pinned here.
    EXPECT_EQ(spacer, "<div color='00000000'>.   </div>");
}

TEST(GameLog, IndentNeverGoesBelowZero) {
    Log log;
    // Has to leave the level at 0. If it went to -1, the two Indent calls would end at 1 and not
    // at the 2 expected below.
    log.UnIndent();
    EXPECT_EQ(log.currentIndentLevel, 0);
    log.Indent();
    log.Indent();
    // Without a level of its own the entry takes the log's current one.
    log.AddEntry("x");
    EXPECT_EQ(log.GetLastEntry()->indentLevel, 2);
}

class LogAreas : public WidgetTest::Fixture {
protected:
    void SetUp() override {
        WidgetTest::Fixture::SetUp();
        log = new Log();
    }
    // The fixture lets go of its log before the base fixture is taken down.
    void TearDown() override {
        log = nullptr;
        WidgetTest::Fixture::TearDown();
    }
    // Binds a new area to the shared log. Entries already in the log do not appear until
    // InflateByLogEntries is called.
    Ptr<LogArea> MakeArea() {
        Ptr<LogArea> area(new LogArea(log.get()));
        area->SetSize(300, 200);
        area->SetFont(sans);
        return area;
    }
    // The indentation is the x of the line's content, not of the scroll item around it.
    static float LineX(const LogArea& area, int i) { return area.GetScrollItemContent(i)->GetX(); }

    Ptr<Log> log;
};

TEST_F(LogAreas, IndentationGoesToAreaAndLogAndNeverBelowZero) {
    Ptr<LogArea> area = MakeArea();
    area->UnIndent();
    EXPECT_EQ(area->GetIndentLevel(), 0);
    EXPECT_EQ(log->currentIndentLevel, 0);
    area->Indent();
    area->Indent();
    EXPECT_EQ(area->GetIndentLevel(), 2);
    EXPECT_EQ(log->currentIndentLevel, 2);
    // A negative level is raised to 0, in the area and in the log alike.
    area->SetIndentLevel(-3);
    EXPECT_EQ(area->GetIndentLevel(), 0);
    EXPECT_EQ(log->currentIndentLevel, 0);
}

TEST_F(LogAreas, LinesFollowTheLogAtTheirLevels) {
    Ptr<LogArea> area = MakeArea();
    // This goes into the log and comes back as a line, just as the two entries added straight to
    // the log do, so three entries make three lines.
    area->AddLogEntry("Age I");
    log->AddEntry("Rome builds a farm", 2);
    log->AddEntry("Carthage passes", 1);
    ASSERT_EQ(area->GetScrollItemsCount(), 3);
    EXPECT_FLOAT_EQ(LineX(*area, 0), 0);
    // The area's own level is 0 here, so the step of two widths comes from the entry.
    EXPECT_FLOAT_EQ(LineX(*area, 1), 2 * area->indentWidth);
    EXPECT_FLOAT_EQ(LineX(*area, 2), area->indentWidth);
    EXPECT_TRUE(area->GetScrollItem(2)->IsVisible()) << "laid out as the line came";

    area->DeleteLastEntry();
    EXPECT_EQ(area->GetScrollItemsCount(), 2);
    // Two lines are left, and cutting from index 1 keeps the first. The log shrinks with the area.
    area->DeleteEntriesFromIndex(1);
    EXPECT_EQ(area->GetScrollItemsCount(), 1);
    EXPECT_EQ(log->GetEntriesCount(), 1);
    EXPECT_STREQ(area->GetLastEntryText().c_str(), "Age I");
    EXPECT_STREQ(area->GetEntryText(5).c_str(), "");
}

TEST_F(LogAreas, InflatedLinesTakeTheAreaLevelAndLaterLinesTheirOwn) {
    log->AddEntry("Age I", 0);
    log->AddEntry("Rome builds a farm", 2);
    Ptr<LogArea> area = MakeArea();
    EXPECT_EQ(area->GetScrollItemsCount(), 0) << "not filled until asked";
    // The entries have levels 0 and 2, yet both lines end up at the area's level 1 when the area
    // is filled from the log.
    area->SetIndentLevel(1);
    area->InflateByLogEntries();
    ASSERT_EQ(area->GetScrollItemsCount(), 2);
    EXPECT_FLOAT_EQ(LineX(*area, 0), area->indentWidth);
    EXPECT_FLOAT_EQ(LineX(*area, 1), area->indentWidth);
    log->AddEntry("Carthage passes", 3);
    EXPECT_FLOAT_EQ(LineX(*area, 2), 3 * area->indentWidth);
    // The log holds three entries by now. Lines appended to the old ones would give six.
    area->InflateByLogEntries();
    EXPECT_EQ(area->GetScrollItemsCount(), 3) << "inflating again starts afresh";
}

TEST_F(LogAreas, ClearingEmptiesLogAndLinesWithoutCallbacks) {
    Ptr<LogArea> area = MakeArea();
    area->AddLogEntry("a");
    area->AddLogEntry("b");
    Calls calls;
    // Replaces the area's removal handlers, so the lines can only vanish through the clearing
    // itself, and a callback sent by mistake would be heard.
    calls.BindRemovals(*log);
    area->ClearLogAndLogArea();
    EXPECT_TRUE(calls.heard.empty());
    EXPECT_EQ(log->GetEntriesCount(), 0);
    EXPECT_EQ(area->GetScrollItemsCount(), 0);
}

TEST_F(LogAreas, DestroyingOneOfTwoAreasLeavesTheOtherBound) {
    Ptr<LogArea> first = MakeArea();
    Ptr<LogArea> second = MakeArea();
    // The second area bound itself last. Destroying the first must not clear delegates that now
    // belong to the second.
    first = nullptr;
    log->AddEntry("still shown");
    EXPECT_EQ(second->GetScrollItemsCount(), 1);
    log->RemoveLastEntry();
    EXPECT_EQ(second->GetScrollItemsCount(), 0);
    // With its last area gone the log has to drop the delegates, which would otherwise point at a
    // destroyed object.
    second = nullptr;
    EXPECT_FALSE(log->onAddEntry);
    EXPECT_FALSE(log->onRemoveLastEntry);
    EXPECT_FALSE(log->onRemoveEntriesFromIndex);
    log->AddEntry("nobody listens");
    // The count is 1 because "still shown" was removed above. The entry is stored although no
    // delegate is bound.
    EXPECT_EQ(log->GetEntriesCount(), 1);
}

TEST_F(LogAreas, AnAreaWithoutALogShowsOnlyWhatIsAddedToIt) {
    Ptr<LogArea> area(new LogArea(300, 200));
    // There is no log to take the entry, so it is dropped and makes no line either. AddAreaEntry
    // below goes past the log.
    area->AddLogEntry("nowhere");
    area->DeleteEntriesFromIndex(0);
    // This counts log entries, while GetScrollItemsCount counts lines. Without a log the first
    // stays 0 even when a line is shown.
    EXPECT_EQ(area->GetEntriesCount(), 0);
    EXPECT_STREQ(area->GetLastEntryText().c_str(), "");
    area->AddAreaEntry("shown");
    EXPECT_EQ(area->GetScrollItemsCount(), 1);
    EXPECT_TRUE(area->Is(LogArea::CLASS_NAME));
    EXPECT_TRUE(area->Is(QOR::ScrollArea::CLASS_NAME));
    EXPECT_EQ(area->GetBgType(), QOR::Area::BgNone);
}

} // namespace
