/*
 * Keeps a session's events in memory and mirrors them to disk. SaveEvent adds an event, appends
 * its record to one in-memory stream and writes that whole stream out, while SaveEvents serialises
 * the list separately under a chosen name. LoadEvents refills the list and arms a replay, which
 * the session drives with GetNotSentEventsNum and SendEvent until nothing is left. While
 * fileStarted is false, the next save begins the stream again with a header and the earlier
 * events. sentCount is the replay's position in events.
 */
#include "QOREventSaver.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskEventArchive.h"
#include "BraskFile.h"
#include "BraskUtilsData.h"
#include "QOREventSession.h"
#include "QORGame.h"
#include "QORProfiles.h"

#include <cstring>
#include <string>

namespace QOR {

namespace {

constexpr int kHeaderSize = 12;
// Time stamp, session id and type: no record is shorter.
constexpr int kMinRecordSize = 16;

void logError(const Brask::String& text) { Brask::ConsoleLog::Error("EventSaver", text); }

// The whole file, or false when it cannot be opened or read.
bool readFile(const Brask::String& path, std::string& bytes) {
    Brask::File file;
    if (!file.open(path.c_str(), "rb", true))
        return false;
    int size = file.getFileSize();
    // A negative size is a failure, while an empty file succeeds and leaves bytes as the caller
    // passed it.
    bool ok = size >= 0;
    if (ok && size > 0) {
        bytes.assign((size_t)size, '\0');
        ok = file.read(bytes.data(), size);
    }
    file.close();
    return ok;
}

// Copies through a temporary file before the source goes, so a failure
// leaves the source in place.
bool moveFile(const Brask::String& from, const Brask::String& to) {
    std::string bytes;
    if (!readFile(from, bytes) || !Brask::File::saveAtomically(to.c_str(), bytes.data(), (int)bytes.size())) {
        logError(Brask::String::Format("cannot move %s", from.c_str()));
        return false;
    }
    Brask::File::fileDelete(from.c_str());
    return true;
}

int configVersion() {
    Brask::BaseGame* game = Brask::currentGame;
    return game ? game->version : 0;
}

// Null without a game or while it is being destroyed, so callers must test the result.
Brask::Random* gameRandom() {
    Brask::BaseGame* game = Brask::currentGame;
    return game && !game->IsDestroying() ? &game->GetRandom() : nullptr;
}

} // namespace

// The formatter holds the address of stream and the serializer that of formatter. resetStream
// therefore assigns a new value to the same stream object.
EventSaver::EventSaver() : saveName("autosave"), formatter(&stream) {
    serializer.formatter = &formatter;
    serializer.writing = true;
    serializer.version = 0;
}

EventSaver::~EventSaver() = default;

void EventSaver::AddEvent(Brask::Ptr<Brask::BaseEvent> event) {
    if (!event)
        return;
    // Held-back events stay out of the replay, and out of the files SaveEvents and Undo write,
    // until LoadNewEvents merges them.
    if (event->isLocallyProcessedImmediately && holdLocallyProcessedEvents)
        heldBackEvents.push_back(event);
    else
        events.push_back(event);
}

// ---- paths -----------------------------------------------------------------

Brask::String EventSaver::GetSaveFolderPath() const {
    Brask::String folder;
    // The configured savePath is appended to the profile directory with no separator added: "a/"
    // and "b/" give "a/b/" for a save named "x" to follow. A missing profile or configuration just
    // contributes nothing.
    if (Game* game = GetQORGame())
        if (Brask::Ptr<Profile> profile = game->GetActiveProfile())
            folder = profile->GetProfileDirectory();
    if (Brask::BaseGame* game = Brask::currentGame)
        if (Brask::Config* config = game->GetConfig(); config && config->IsMap())
            folder.Append(config->AsMapping().GetValueAsString("savePath", ""));
    return folder;
}

Brask::String EventSaver::GetFilePath(const Brask::String& name) const {
    Brask::String path = GetSaveFolderPath();
    path.Append(name);
    return path;
}

Brask::String EventSaver::GetEventsFilePath(const Brask::String& name) const {
    Brask::String path = GetFilePath(name);
    path.Append(".events");
    return path;
}

Brask::String EventSaver::GetInfoFilePath(const Brask::String& name) const {
    Brask::String path = GetFilePath(name);
    path.Append(".info");
    return path;
}

// ---- writing ---------------------------------------------------------------

void EventSaver::resetStream() {
    stream = Brask::StringStream();
    serializer.writing = true;
}

void EventSaver::writeHeader(Brask::Serializer& target, int count) {
    int version = configVersion();
    Brask::Random* random = gameRandom();
    int seed = random ? (int)random->GetSeed() : 0;
    // The configuration's version gates every event field of the file.
    target.version = version;
    // LoadEvents reads these three in the same order, and GetEventsNumFromFile relies on the count
    // starting at byte 4.
    target.formatter->Transfer(version, true);
    target.formatter->Transfer(count, true);
    target.formatter->Transfer(seed, true);
}

// Serialises into a scratch stream first, so that an event that fails half
// way leaves no partial record behind.
bool EventSaver::recordBytes(Brask::BaseEvent* event, int version, std::string& bytes) {
    Brask::StringStream scratch;
    Brask::StringStreamBinFormatter scratchFormatter(&scratch);
    Brask::Serializer record;
    record.formatter = &scratchFormatter;
    record.version = version;
    record.writing = true;
    Brask::SessionId localSession(0);
    if (Brask::SaveEventToArchive(event, record, 0, localSession) != Brask::SERIALIZATION_OK) {
        logError(Brask::String::Format("event of type %d cannot be written", (int)event->GetType()));
        return false;
    }
    bytes = scratch.str();
    return true;
}

// Uses the version that writeHeader left in serializer, so the header has to come first.
bool EventSaver::writeRecord(Brask::BaseEvent* event) {
    std::string bytes;
    if (!recordBytes(event, serializer.version, bytes))
        return false;
    stream.write(bytes.data(), (std::streamsize)bytes.size());
    return true;
}

bool EventSaver::writeWholeLog(const Brask::String& path) {
    const std::string& bytes = stream.str();
    if (!Brask::File::saveAtomically(path.c_str(), bytes.data(), (int)bytes.size())) {
        logError(Brask::String::Format("cannot write %s", path.c_str()));
        return false;
    }
    // Grows by the full log each time: logs of 100, 150 and 200 bytes add up to 450.
    bytesWritten += bytes.size();
    return true;
}

int EventSaver::SaveEvent(Brask::Ptr<Brask::BaseEvent> event) {
    if (!event || !event->IsSavable())
        return 0;
    event->ClearPointers();
    Brask::Ptr<Brask::BaseEvent> held = event;
    AddEvent(event);
    // With saving off the event has still joined the in-memory log, so a file begun later can
    // include it.
    if (!savingEnabled)
        return 0;

    Brask::String path = GetEventsFilePath(saveName);
    int began = 0;
    if (!fileStarted) {
        if (Game* game = GetQORGame(); game && game->GetActiveProfile())
            Brask::Utils::CreateDirectories(path.c_str());
        fileStarted = true;
        began = 1;
        resetStream();
        // The final count is unknown while events keep coming, so -1 tells LoadEvents to read
        // until the bytes run out.
        writeHeader(serializer, -1);
        // Events applied while saving was off go in front of this one.
        for (const Brask::Ptr<Brask::BaseEvent>& earlier : events)
            if (earlier.get() != held.get())
                writeRecord(earlier.get());
    }

    // AddEvent may have put this event in either list. The loop above skips it by address, so it
    // is written once, and last.
    writeRecord(held.get());
    // The whole stream every time: a file that was saved over under the
    // log's name, moved away by a finishing or cut short still ends up
    // holding every event of the log.
    bool ok = writeWholeLog(path);
    // An earlier failure stays recorded even after a later write succeeds.
    writeError = writeError || !ok;
    return began;
}

// Works on a stream of its own, so the running log and fileStarted stay as they are. One event
// that cannot be serialised abandons the save before any file is touched, since the header's count
// would no longer be true.
bool EventSaver::SaveEvents(const Brask::String& name) {
    Brask::StringStream whole;
    Brask::StringStreamBinFormatter wholeFormatter(&whole);
    Brask::Serializer target;
    target.formatter = &wholeFormatter;
    target.writing = true;
    writeHeader(target, (int)events.size());
    for (const Brask::Ptr<Brask::BaseEvent>& event : events) {
        std::string bytes;
        if (!recordBytes(event.get(), target.version, bytes))
            return false;
        whole.write(bytes.data(), (std::streamsize)bytes.size());
    }
    Brask::String path = GetEventsFilePath(name);
    const std::string& bytes = whole.str();
    if (!Brask::File::saveAtomically(path.c_str(), bytes.data(), (int)bytes.size())) {
        logError(Brask::String::Format("cannot write %s", path.c_str()));
        writeError = true;
        return false;
    }
    bytesWritten += bytes.size();
    return true;
}

// ---- reading ---------------------------------------------------------------

EventSaver::LoadResult EventSaver::LoadEvents(const Brask::String& name) {
    // Cleared before the file is tested, so a missing or refused file leaves an empty list and not
    // the previous log.
    events.clear();
    Brask::String path = GetEventsFilePath(name);
    std::string bytes;
    if (!Brask::File::fileExists(path.c_str()) || !readFile(path, bytes)) {
        logError(Brask::String::Format("cannot read %s", path.c_str()));
        return LOAD_NO_FILE;
    }

    Brask::StringStream in(std::move(bytes));
    Brask::StringStreamBinFormatter inFormatter(&in);
    Brask::Serializer reader;
    reader.formatter = &inFormatter;
    reader.writing = false;
    Brask::BaseGame* game = Brask::currentGame;
    reader.appId = game ? (int)game->GetAppID() : 0;

    int version = 0, count = 0, seed = 0;
    // Transfer returns a true value on failure. A positive count must also fit the bytes left at
    // 16 per record: with 40 bytes remaining, 40 / 16 gives 2, so a count of 3 is refused.
    if (in.remaining() < (size_t)kHeaderSize || inFormatter.Transfer(version, false) ||
        inFormatter.Transfer(count, false) || inFormatter.Transfer(seed, false) ||
        (count > 0 && (size_t)count > in.remaining() / kMinRecordSize)) {
        logError(Brask::String::Format("%s: bad header", path.c_str()));
        return LOAD_BAD_HEADER;
    }
    reader.version = version;
    if (Brask::Random* random = gameRandom())
        random->SetSeed((unsigned int)seed);

    LoadResult result = LOAD_OK;
    // A negative count reads until the stream is empty; otherwise at most count records are read,
    // and none for 0.
    for (int read = 0; count < 0 ? in.remaining() > 0 : read < count; ++read) {
        Brask::Ptr<Brask::BaseEvent> event =
            game ? game->CreateEventFromArchive(reader) : Brask::LoadEventFromArchive(reader, nullptr, nullptr);
        if (!event) {
            // A damaged file may end in a partial record: keep what came
            // before it.
            logError(Brask::String::Format("%s: record %d cannot be read; %d events kept", path.c_str(), read,
                                           (int)events.size()));
            result = LOAD_BAD_RECORD;
            break;
        }
        AddEvent(event);
    }
    // Also reached after a bad record, so the events read before it are still replayed.
    replayPending = true;
    sentCount = 0;
    return result;
}

int EventSaver::GetEventsNumFromFile(const Brask::String& path) {
    std::string bytes;
    if (!readFile(path, bytes) || bytes.size() < (size_t)kHeaderSize) {
        logError(Brask::String::Format("%s: no header", path.c_str()));
        return 0;
    }
    int32_t count;
    // The count follows the four-byte version; memcpy needs no alignment of the buffer.
    std::memcpy(&count, bytes.data() + 4, sizeof count);
    return count;
}

// ---- replay ----------------------------------------------------------------

void EventSaver::LoadAllEvents() {
    // Reads nothing from disk: it rewinds the replay to the first event in memory.
    replayPending = true;
    sentCount = 0;
}

int EventSaver::GetNotSentEventsNum() {
    if (!replayPending)
        return 0;
    // Held-back events count too, so with 0 events and 1 held the result is 1, and SendEvent has
    // to end the replay. Asking also clears replayPending when nothing is left, so a caller that
    // needs the flag must read it first.
    int left = (int)(events.size() + heldBackEvents.size()) - sentCount;
    if (left <= 0)
        replayPending = false;
    return left > 0 ? left : 0;
}

void EventSaver::SendEvent() {
    if (sentCount < 0 || sentCount >= (int)events.size()) {
        // Only held-back events remain: they are not part of this replay.
        replayPending = false;
        sentCount = 0;
        return;
    }
    Brask::Ptr<Brask::BaseEvent> event = events[(size_t)sentCount];
    // CheckLastLoadedEvent in the session looks for this mark to end the loading.
    if (sentCount == (int)events.size() - 1)
        event->lastLoaded = true;
    if (Brask::Ptr<EventSession> session = GetEventSession())
        session->SendEvent(event, event->GetSendingPlayerID());
    // Advances even when there was no session to send to; otherwise a loop waiting for zero unsent
    // events would not end.
    ++sentCount;
    if (sentCount == (int)events.size()) {
        replayPending = false;
        sentCount = 0;
    }
}

void EventSaver::LoadNewEvents() {
    replayPending = true;
    // From here on immediate events go straight into events again, behind the held ones, which are
    // appended in their own order.
    holdLocallyProcessedEvents = false;
    events.insert(events.end(), heldBackEvents.begin(), heldBackEvents.end());
    heldBackEvents.clear();
}

// ---- cutting ---------------------------------------------------------------

void EventSaver::EraseEventsFromIndex(int index) {
    // index is the last event kept: with 5 events, index 2 leaves 3 and index -1 leaves none.
    size_t keep = index < 0 ? 0 : (size_t)index + 1;
    if (keep < events.size())
        events.resize(keep);
}

std::vector<Brask::Ptr<Brask::BaseEvent>> EventSaver::RemoveEventsFromIndexToEnd(int index) {
    // Here index is the first event removed: with 5 events, index 2 returns the last 3 and leaves
    // 2. A negative index takes them all.
    size_t from = index < 0 ? 0 : (size_t)index;
    if (from >= events.size())
        return {};
    std::vector<Brask::Ptr<Brask::BaseEvent>> tail(events.begin() + (std::ptrdiff_t)from, events.end());
    events.resize(from);
    return tail;
}

Brask::Ptr<Brask::BaseEvent> EventSaver::GetEvent(int index) const {
    if (index < 0 || index >= (int)events.size())
        return nullptr;
    return events[(size_t)index];
}

void EventSaver::Undo(int index) {
    // Loading is switched on first, so that the kept events are applied again without being logged
    // a second time.
    if (Brask::Ptr<EventSession> session = GetEventSession())
        session->SetIsLoading(true);
    EraseEventsFromIndex(index);
    for (const Brask::Ptr<Brask::BaseEvent>& event : events)
        event->ClearPointers();
    if (Brask::Random* random = gameRandom())
        random->SetSeed(random->GetSeed());
    // The file must not keep the undone events until the next one is
    // played: a program stopped in between would bring them back.
    if (savingEnabled && fileStarted) {
        resetStream();
        writeHeader(serializer, -1);
        for (const Brask::Ptr<Brask::BaseEvent>& event : events)
            writeRecord(event.get());
        writeError = !writeWholeLog(GetEventsFilePath(saveName)) || writeError;
    }
    // The next saved event still begins the file afresh.
    fileStarted = false;
    resetStream();
    // The kept events are now pending from the first one on, and the session's next update sends
    // them again.
    replayPending = true;
    sentCount = 0;
}

// Files on disk, the save name, savingEnabled and the write error are left as they are.
void EventSaver::Clear() {
    events.clear();
    heldBackEvents.clear();
    resetStream();
    fileStarted = false;
    replayPending = false;
    sentCount = 0;
    holdLocallyProcessedEvents = false;
}

// ---- finished games --------------------------------------------------------

void EventSaver::MarkAutosaveFilesFinished() {
    if (!savingEnabled)
        return;
    // For the save name "autosave" the log moves to "autosave_finished.events" in the same folder.
    Brask::String finished = saveName;
    finished.Append("_finished");

    Brask::String eventsPath = GetEventsFilePath(saveName);
    if (Brask::File::fileExists(eventsPath.c_str()))
        moveFile(eventsPath, GetEventsFilePath(finished));

    // The information file: the save name's newest form that exists goes to
    // the finished name's newest form that exists, ".info" when none does.
    static const char* const kInfoExtensions[] = {".v2", ".info2", ".info"};
    auto withForm = [&](const Brask::String& name) {
        for (const char* extension : kInfoExtensions) {
            Brask::String path = GetFilePath(name);
            path.Append(extension);
            if (Brask::File::fileExists(path.c_str()))
                return path;
        }
        Brask::String path = GetFilePath(name);
        path.Append(".info");
        return path;
    };
    Brask::String source = withForm(saveName);
    // withForm can fall back to a ".info" path that does not exist, hence this second test.
    if (Brask::File::fileExists(source.c_str()))
        moveFile(source, withForm(finished));
}

} // namespace QOR
