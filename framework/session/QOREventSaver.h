#pragma once
// The local event log of a session: every savable event the session has
// applied, in order, kept in memory and on disk so that a game can be
// continued after the program stops, cut back and replayed.
//
// File: three little-endian int32 (configuration version, event count or -1
// when written event by event, random seed), then one archive record per
// event (int64 time stamp, int32 session id, int32 type, the event's fields
// at the file's version). After every event the whole log is written again,
// through a temporary file that then takes the file's name, so the file
// always holds the complete log whatever was done to it in between.
#include "BraskBaseEvent.h"
#include "BraskSerializer.h"
#include "BraskString.h"

#include <string>
#include <vector>

namespace QOR {

class EventSaver : public Brask::RefCount {
public:
    enum LoadResult {
        LOAD_OK = 0,
        LOAD_NO_FILE = 1,    // missing or unreadable: nothing loaded
        LOAD_BAD_HEADER = 2, // refused: nothing loaded, the generator untouched
        LOAD_BAD_RECORD = 3, // the events before the first bad record were kept
    };

    EventSaver();
    ~EventSaver() override;
    // The formatter points into this object's own stream.
    EventSaver(const EventSaver&) = delete;
    EventSaver& operator=(const EventSaver&) = delete;

    virtual void AddEvent(Brask::Ptr<Brask::BaseEvent> event);

    // 1 when this call began the file, otherwise 0. A failed write is
    // logged and kept in HasWriteError; the next save writes the file whole.
    int SaveEvent(Brask::Ptr<Brask::BaseEvent> event);
    // The whole log with its true count, written through a temporary file.
    bool Save(const Brask::String& name) { return SaveEvents(name); }
    bool SaveEvents(const Brask::String& name);
    LoadResult LoadEvents(const Brask::String& name);
    // The header's count: -1 for a file written event by event; 0 for a
    // file whose header cannot be read (logged).
    static int GetEventsNumFromFile(const Brask::String& path);

    // Replay into the running session.
    void SendEvent();
    int GetNotSentEventsNum();
    void LoadAllEvents();
    void LoadNewEvents();

    void Undo(int index);
    void EraseEventsFromIndex(int index);
    std::vector<Brask::Ptr<Brask::BaseEvent>> RemoveEventsFromIndexToEnd(int index);
    Brask::Ptr<Brask::BaseEvent> GetEvent(int index) const;
    void Clear();

    void MarkAutosaveFilesFinished();

    Brask::String GetSaveFolderPath() const;
    Brask::String GetEventsFilePath(const Brask::String& name) const;
    Brask::String GetInfoFilePath(const Brask::String& name) const;
    Brask::String GetFilePath(const Brask::String& name) const;

    bool IsSavingEnabled() const { return savingEnabled; }
    void SetSavingEnabled(bool value) { savingEnabled = value; }
    const Brask::String& GetSaveName() const { return saveName; }
    void SetSaveName(const Brask::String& name) { saveName = name; }
    bool IsFileStarted() const { return fileStarted; }
    void SetHoldLocallyProcessedEvents(bool value) { holdLocallyProcessedEvents = value; }
    bool IsHoldingLocallyProcessedEvents() const { return holdLocallyProcessedEvents; }
    bool IsReplayPending() const { return replayPending; }
    int GetEventsNum() const { return (int)(events.size() + heldBackEvents.size()); }
    const std::vector<Brask::Ptr<Brask::BaseEvent>>& GetEvents() const { return events; }
    const std::vector<Brask::Ptr<Brask::BaseEvent>>& GetHeldBackEvents() const { return heldBackEvents; }
    bool HasWriteError() const { return writeError; }
    // Bytes handed to the file system since the log was created.
    unsigned long long GetBytesWritten() const { return bytesWritten; }

private:
    static bool recordBytes(Brask::BaseEvent* event, int version, std::string& bytes);
    bool writeRecord(Brask::BaseEvent* event);
    void writeHeader(Brask::Serializer& serializer, int count);
    bool writeWholeLog(const Brask::String& path);
    void resetStream();
    Brask::Ptr<Brask::BaseEvent> eventAt(int index) const;

    bool savingEnabled = false;
    Brask::String saveName;
    bool fileStarted = false;
    std::vector<Brask::Ptr<Brask::BaseEvent>> events;
    std::vector<Brask::Ptr<Brask::BaseEvent>> heldBackEvents;
    bool holdLocallyProcessedEvents = false;
    Brask::StringStream stream;
    Brask::StringStreamBinFormatter formatter;
    Brask::Serializer serializer;
    bool replayPending = false;
    int sentCount = 0;
    bool writeError = false;
    unsigned long long bytesWritten = 0;
};

} // namespace QOR
