// The event log on disk: its exact bytes, the whole file after every
// event, counted files, replay bookkeeping, cutting, corrupt and truncated
// files, write failures and finished games.
#include "QORTestGame.h"

#include <algorithm>
#include <functional>

using namespace QORTest;
using Brask::Ptr;

namespace {

template <typename T>
std::string Le(T value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string FileHeader(int32_t version, int32_t count, int32_t seed) { return Le(version) + Le(count) + Le(seed); }

// One archive record of an AddEvent from seat 0 (user 10) at version >= 350.
std::string AddRecord(int64_t timestamp, int32_t amount) {
    return Le(timestamp) + Le<int32_t>(0) + Le<int32_t>(EVENT_ADD) +     // time stamp, session, type
           Le<int32_t>(EVENT_ADD) + std::string(1, '\0') + Le<int32_t>(0) + Le<int32_t>(10) + // engine header
           std::string(1, '\0') + Le(amount);                                                // control flag, amount
}

class EventLogTest : public SessionTest {
protected:
    QOR::EventSaver& Log() { return session->GetEventSaver(); }

    // A stamped event from seat 0, as the session would send it.
    Ptr<Brask::BaseEvent> Stamped(int amount, long long timestamp) {
        Ptr<AddEvent> event = Add(amount, timestamp);
        event->SetSendingPlayerID(Brask::PlayerID(0));
        event->SetUserID(10);
        return Ptr<Brask::BaseEvent>(event.get());
    }
    std::string SavePath(const char* file) const { return (root / "ram" / "saves" / file).string(); }
    std::string Host(const char* file) const { return ReadHost(SavePath(file)); }
};

} // namespace

TEST_F(EventLogTest, FileIsAHeaderAndOneRecordPerEvent) {
    EXPECT_EQ(Log().SaveEvent(Stamped(7, 1000)), 1) << "the first event begins the file";
    std::string expected = FileHeader(351, -1, 1234) + AddRecord(1000, 7);
    EXPECT_EQ(Host("autosave.events"), expected);
    const unsigned long long first = Log().GetBytesWritten();

    EXPECT_EQ(Log().SaveEvent(Stamped(-3, 2000)), 0);
    expected += AddRecord(2000, -3);
    EXPECT_EQ(Host("autosave.events"), expected) << "the file grew by exactly one record";
    EXPECT_EQ(Log().GetBytesWritten() - first, expected.size()) << "the second save wrote the whole log";
}

TEST_F(EventLogTest, AFileOfTheEarlierLayoutLoadsEveryEventWhole) {
    WriteHost(SavePath("kept.events"), FileHeader(351, 2, 99) + AddRecord(1000, 7) + AddRecord(2000, -3));
    QOR::EventSaver reader;
    ASSERT_EQ(reader.LoadEvents("kept"), QOR::EventSaver::LOAD_OK);
    ASSERT_EQ(reader.GetEventsNum(), 2);
    const struct {
        long long timestamp;
        int amount;
    } expected[] = {{1000, 7}, {2000, -3}};
    for (int i = 0; i < 2; ++i) {
        Ptr<Brask::BaseEvent> event = reader.GetEvent(i);
        ASSERT_TRUE(event && event->GetType() == EVENT_ADD) << i;
        EXPECT_EQ(event->GetTimestamp(), expected[i].timestamp);
        EXPECT_EQ(static_cast<AddEvent&>(*event).amount, expected[i].amount);
        EXPECT_EQ(event->GetUserID(), 10);
    }
    EXPECT_EQ(game->GetRandom().GetSeed(), 99u);
}

// Whatever became of the file between two events, the next event leaves
// the whole log in it, written event by event.
TEST_F(EventLogTest, EveryEventLeavesTheWholeLogInTheFile) {
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
    } cases[] = {
        {"saved whole under its own name", [this] { ASSERT_TRUE(Log().Save("autosave")); }},
        {"moved away by a finishing", [this] { Log().MarkAutosaveFilesFinished(); }},
        {"deleted", [this] { std::filesystem::remove(SavePath("autosave.events")); }},
        {"cut in the middle of a record",
         [this] { WriteHost(SavePath("autosave.events"), Host("autosave.events").substr(0, 30)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log().Clear();
        Log().SaveEvent(Stamped(1, 10));
        Log().SaveEvent(Stamped(2, 20));
        c.meanwhile();
        Log().SaveEvent(Stamped(3, 30));
        EXPECT_EQ(Host("autosave.events"),
                  FileHeader(351, -1, 1234) + AddRecord(10, 1) + AddRecord(20, 2) + AddRecord(30, 3));
        QOR::EventSaver reader;
        EXPECT_EQ(reader.LoadEvents("autosave"), QOR::EventSaver::LOAD_OK);
        EXPECT_EQ(reader.GetEventsNum(), 3) << "no applied event is lost on reload";
    }
}

TEST_F(EventLogTest, EventsAppliedWhileSavingWasOffGoInFront) {
    Log().SetSavingEnabled(false);
    EXPECT_EQ(Log().SaveEvent(Stamped(1, 10)), 0);
    EXPECT_EQ(Log().SaveEvent(Stamped(2, 20)), 0);
    EXPECT_FALSE(std::filesystem::exists(SavePath("autosave.events")));
    Log().SetSavingEnabled(true);
    EXPECT_EQ(Log().SaveEvent(Stamped(3, 30)), 1);
    EXPECT_EQ(Host("autosave.events"),
              FileHeader(351, -1, 1234) + AddRecord(10, 1) + AddRecord(20, 2) + AddRecord(30, 3));
}

TEST_F(EventLogTest, UnsavableEventsNeverReachTheLog) {
    EXPECT_EQ(Log().SaveEvent(Ptr<Brask::BaseEvent>(new TransientEvent())), 0);
    EXPECT_EQ(Log().GetEventsNum(), 0);
    EXPECT_FALSE(Log().IsFileStarted());
}

TEST_F(EventLogTest, CountedFilesAndFilesWrittenEventByEvent) {
    for (int i = 0; i < 3; ++i)
        Log().SaveEvent(Stamped(i, 10 + i));
    EXPECT_EQ(QOR::EventSaver::GetEventsNumFromFile("ram://saves/autosave.events"), -1);
    ASSERT_TRUE(Log().SaveEvents("counted"));
    EXPECT_EQ(QOR::EventSaver::GetEventsNumFromFile("ram://saves/counted.events"), 3);
    EXPECT_EQ(Host("counted.events"),
              FileHeader(351, 3, 1234) + AddRecord(10, 0) + AddRecord(11, 1) + AddRecord(12, 2));
    EXPECT_EQ(QOR::EventSaver::GetEventsNumFromFile("ram://saves/none.events"), 0);

    // A counted file reads exactly its count, whatever follows.
    WriteHost(SavePath("counted.events"), Host("counted.events") + AddRecord(13, 3));
    QOR::EventSaver reader;
    EXPECT_EQ(reader.LoadEvents("counted"), QOR::EventSaver::LOAD_OK);
    EXPECT_EQ(reader.GetEventsNum(), 3);
    EXPECT_EQ(reader.LoadEvents("autosave"), QOR::EventSaver::LOAD_OK);
    EXPECT_EQ(reader.GetEventsNum(), 3);
    EXPECT_EQ(static_cast<AddEvent*>(reader.GetEvent(2).get())->amount, 2);
    EXPECT_EQ(reader.GetEvent(2)->GetTimestamp(), 12);
}

TEST_F(EventLogTest, ReplayBookkeepingMarksOnlyTheLastEvent) {
    for (int i = 0; i < 4; ++i)
        Log().SaveEvent(Stamped(i, 10 + i));
    QOR::EventSaver reader;
    ASSERT_EQ(reader.LoadEvents("autosave"), QOR::EventSaver::LOAD_OK);
    EXPECT_EQ(reader.GetNotSentEventsNum(), 4);
    for (int i = 0; i < 4; ++i)
        reader.SendEvent();
    EXPECT_EQ(reader.GetNotSentEventsNum(), 0);
    EXPECT_FALSE(reader.IsReplayPending());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(reader.GetEvent(i)->lastLoaded, i == 3) << i;
    EXPECT_EQ(session->GetEventManager()->GetEventsCount(), 4u) << "sent into the running session";
}

TEST_F(EventLogTest, CuttingTheLog) {
    for (int i = 0; i < 5; ++i)
        Log().SaveEvent(Stamped(i, 10 + i));
    Log().EraseEventsFromIndex(2);
    EXPECT_EQ(Log().GetEventsNum(), 3);
    std::vector<Ptr<Brask::BaseEvent>> tail = Log().RemoveEventsFromIndexToEnd(1);
    EXPECT_EQ(Log().GetEventsNum(), 1);
    ASSERT_EQ(tail.size(), 2u);
    EXPECT_EQ(static_cast<AddEvent*>(tail[0].get())->amount, 1);
    EXPECT_EQ(Log().GetEvent(-1), nullptr);
    EXPECT_EQ(Log().GetEvent(1), nullptr);
    EXPECT_TRUE(Log().RemoveEventsFromIndexToEnd(9).empty());
}

TEST_F(EventLogTest, HeldBackEventsWaitForTheServerLoad) {
    Log().SetHoldLocallyProcessedEvents(true);
    Ptr<Brask::BaseEvent> immediate = Stamped(5, 50);
    immediate->isLocallyProcessedImmediately = true;
    Log().SaveEvent(Stamped(1, 10));
    Log().SaveEvent(immediate);
    EXPECT_EQ(Log().GetEvents().size(), 1u);
    EXPECT_EQ(Log().GetHeldBackEvents().size(), 1u);
    EXPECT_EQ(Log().GetEventsNum(), 2);
    ASSERT_TRUE(Log().SaveEvents("held"));
    EXPECT_EQ(QOR::EventSaver::GetEventsNumFromFile("ram://saves/held.events"), 1) << "held back: not written";
    Log().LoadNewEvents();
    EXPECT_FALSE(Log().IsHoldingLocallyProcessedEvents());
    ASSERT_EQ(Log().GetEvents().size(), 2u);
    EXPECT_EQ(Log().GetEvents()[1], immediate);
    EXPECT_TRUE(Log().GetHeldBackEvents().empty());
}

// ---- damaged files ---------------------------------------------------------

TEST_F(EventLogTest, TruncatedLogKeepsEveryWholeRecordBeforeTheCut) {
    Log().SaveEvent(Stamped(1, 10));
    Ptr<NoteEvent> note(new NoteEvent("a longer note that a cut can split"));
    note->SetTimestamp(20);
    Log().SaveEvent(Ptr<Brask::BaseEvent>(note.get()));
    Log().SaveEvent(Stamped(3, 30));
    const std::string whole = Host("autosave.events");
    const size_t r1 = 12 + AddRecord(0, 0).size();
    const size_t r2 = whole.size() - AddRecord(0, 0).size();
    game->GetRandom().SetSeed(555);

    for (size_t cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        WriteHost(SavePath("cut.events"), whole.substr(0, cut));
        QOR::EventSaver reader;
        QOR::EventSaver::LoadResult result = reader.LoadEvents("cut");
        int expectedEvents = cut < r1 ? 0 : cut < r2 ? 1 : cut < whole.size() ? 2 : 3;
        bool boundary = cut == 12 || cut == r1 || cut == r2 || cut == whole.size();
        if (cut < 12) {
            EXPECT_EQ(result, QOR::EventSaver::LOAD_BAD_HEADER);
            EXPECT_FALSE(reader.IsReplayPending());
            EXPECT_EQ(game->GetRandom().GetSeed(), 555u) << "a refused header leaves the generator alone";
        } else {
            EXPECT_EQ(result, boundary ? QOR::EventSaver::LOAD_OK : QOR::EventSaver::LOAD_BAD_RECORD);
            EXPECT_TRUE(reader.IsReplayPending());
        }
        EXPECT_EQ(reader.GetEventsNum(), expectedEvents);
        EXPECT_EQ(ReadHost(SavePath("cut.events")), whole.substr(0, cut)) << "loading never touches the file";
        game->GetRandom().SetSeed(555);
    }
}

TEST_F(EventLogTest, CorruptFieldsGiveCleanErrors) {
    Log().SaveEvent(Stamped(1, 10));
    Ptr<NoteEvent> note(new NoteEvent("note"));
    note->SetTimestamp(20);
    Log().SaveEvent(Ptr<Brask::BaseEvent>(note.get()));
    Log().SaveEvent(Stamped(3, 30));
    const std::string whole = Host("autosave.events");
    const size_t record2 = 12 + AddRecord(0, 0).size();
    const size_t noteLength = record2 + 16 + 13 + 1; // archive prefix, engine header, control flag

    struct Case {
        const char* what;
        size_t offset;
        int32_t value;
        QOR::EventSaver::LoadResult result;
        int events;
    } cases[] = {
        {"count beyond the bytes", 4, 0x7fffffff, QOR::EventSaver::LOAD_BAD_HEADER, 0},
        {"any negative count reads to the end", 4, -7, QOR::EventSaver::LOAD_OK, 3},
        {"counted, one record too many", 4, 4, QOR::EventSaver::LOAD_BAD_RECORD, 3},
        {"unknown event type", record2 + 12, 999999, QOR::EventSaver::LOAD_BAD_RECORD, 1},
        {"huge string length", noteLength, 0x7fffffff, QOR::EventSaver::LOAD_BAD_RECORD, 1},
        {"negative string length", noteLength, -2, QOR::EventSaver::LOAD_BAD_RECORD, 1},
        {"string longer than the file", noteLength, 4000, QOR::EventSaver::LOAD_BAD_RECORD, 1},
    };
    ASSERT_EQ(whole.substr(noteLength, 4), Le<int32_t>(4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = whole;
        bytes.replace(c.offset, 4, Le(c.value));
        WriteHost(SavePath("bad.events"), bytes);
        QOR::EventSaver reader;
        EXPECT_EQ(reader.LoadEvents("bad"), c.result);
        EXPECT_EQ(reader.GetEventsNum(), c.events);
        EXPECT_EQ(ReadHost(SavePath("bad.events")), bytes);
    }
    EXPECT_EQ(Host("autosave.events"), whole) << "the good save is untouched";
}

TEST_F(EventLogTest, MissingFileLoadsNothing) {
    QOR::EventSaver reader;
    EXPECT_EQ(reader.LoadEvents("nothing"), QOR::EventSaver::LOAD_NO_FILE);
    EXPECT_FALSE(reader.IsReplayPending());
    EXPECT_FALSE(game->LoadGameFromFile("nothing"));
    EXPECT_EQ(Current(), session.get()) << "the running game is kept";
}

// ---- write failures --------------------------------------------------------

TEST_F(EventLogTest, FailedSaveIsReportedAndRepairedByTheNextSave) {
    Log().SaveEvent(Stamped(1, 10));
    std::filesystem::remove(SavePath("autosave.events"));
    std::filesystem::create_directory(SavePath("autosave.events")); // the file cannot be replaced
    Log().SaveEvent(Stamped(2, 20));
    EXPECT_TRUE(Log().HasWriteError());
    EXPECT_EQ(Log().GetEventsNum(), 2) << "the log in memory is whole";

    std::filesystem::remove(SavePath("autosave.events"));
    Log().SaveEvent(Stamped(3, 30));
    EXPECT_EQ(Host("autosave.events"),
              FileHeader(351, -1, 1234) + AddRecord(10, 1) + AddRecord(20, 2) + AddRecord(30, 3));
}

TEST_F(EventLogTest, FailedWholeSaveKeepsTheEarlierFile) {
    Log().SaveEvent(Stamped(1, 10));
    ASSERT_TRUE(Log().SaveEvents("manual"));
    const std::string earlier = Host("manual.events");
    Log().SaveEvent(Stamped(2, 20));
    std::filesystem::create_directory(SavePath("manual.events.tmp")); // the temporary cannot be written
    EXPECT_FALSE(Log().SaveEvents("manual"));
    EXPECT_TRUE(Log().HasWriteError());
    EXPECT_EQ(Host("manual.events"), earlier);
}

// ---- finished games --------------------------------------------------------

// The information file goes from the save name's newest form that exists
// to the finished name's newest form that exists, ".info" for the first.
TEST_F(EventLogTest, FinishedGameFilesReplaceOlderOnes) {
    struct Case {
        const char* what;
        std::vector<std::string> present; // information files before the finishing
        std::string movedTo;              // the finished name's form that gets it; empty: nothing moves
    } cases[] = {
        {"a first finishing", {"autosave.v2"}, "autosave_finished.info"},
        {"the newest source form wins", {"autosave.v2", "autosave.info"}, "autosave_finished.info"},
        {"an older form as the source", {"autosave.info2"}, "autosave_finished.info"},
        {"onto an earlier finished .info", {"autosave.v2", "autosave_finished.info"}, "autosave_finished.info"},
        {"onto an earlier finished .info2", {"autosave.info", "autosave_finished.info2"}, "autosave_finished.info2"},
        {"onto an earlier finished .v2",
         {"autosave.v2", "autosave_finished.v2", "autosave_finished.info"},
         "autosave_finished.v2"},
        {"no information file", {"autosave_finished.info2"}, ""},
    };
    const char* const forms[] = {".v2", ".info2", ".info"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"autosave", "autosave_finished"})
            for (const char* form : forms)
                std::filesystem::remove(SavePath((std::string(name) + form).c_str()));
        Log().Clear();
        Log().SaveEvent(Stamped(1, 10));
        const std::string current = Host("autosave.events");
        WriteHost(SavePath("autosave_finished.events"), "older finished game");
        for (const std::string& file : c.present)
            WriteHost(SavePath(file.c_str()), file);
        const std::string source = c.present.front().rfind("autosave_finished", 0) == 0 ? "" : c.present.front();

        Log().SetSavingEnabled(false);
        Log().MarkAutosaveFilesFinished();
        EXPECT_TRUE(std::filesystem::exists(SavePath("autosave.events"))) << "saving off: nothing moves";
        Log().SetSavingEnabled(true);
        Log().MarkAutosaveFilesFinished();

        EXPECT_FALSE(std::filesystem::exists(SavePath("autosave.events")));
        EXPECT_EQ(Host("autosave_finished.events"), current);
        for (const char* name : {"autosave", "autosave_finished"})
            for (const char* form : forms) {
                const std::string file = std::string(name) + form;
                const bool wasThere = std::find(c.present.begin(), c.present.end(), file) != c.present.end();
                if (file == c.movedTo)
                    EXPECT_EQ(Host(file.c_str()), source) << file;
                else if (file == source)
                    EXPECT_FALSE(std::filesystem::exists(SavePath(file.c_str()))) << file << ": moved";
                else if (wasThere)
                    EXPECT_EQ(Host(file.c_str()), file) << file << ": untouched";
                else
                    EXPECT_FALSE(std::filesystem::exists(SavePath(file.c_str()))) << file;
            }
    }
}

TEST_F(EventLogTest, PathsFollowTheActiveProfile) {
    EXPECT_STREQ(Log().GetEventsFilePath("game").c_str(), "ram://saves/game.events");
    EXPECT_STREQ(Log().GetInfoFilePath("game").c_str(), "ram://saves/game.info");
    Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
    Brask::Ptr<QOR::Profile> profile(new QOR::Profile());
    profile->name = "ann";
    profiles->AddProfile(profile.get(), true);
    game->SetProfiles(profiles);
    Brask::Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
    config->Set("savePath", "saves/");
    game->SetConfig(Brask::Ptr<Brask::Config>(config.get()));
    EXPECT_STREQ(Log().GetSaveFolderPath().c_str(), "profiles/ann/saves/");
    Log().SaveEvent(Stamped(1, 10));
    EXPECT_TRUE(std::filesystem::exists(root / "ram" / "profiles" / "ann" / "saves" / "autosave.events"))
        << "the profile's save folder is created";
}
