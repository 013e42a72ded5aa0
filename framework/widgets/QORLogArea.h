#pragma once
// The text scroll area that shows a Log: every entry added to the log shows
// at once as a line indented by its level, and removals from the log remove
// the matching lines. The log may outlive its areas and several areas may
// show one log; an area unbinds on its way out only the callbacks that
// still point at itself.
#include "QORLog.h"
#include "QORTextScrollArea.h"

namespace QOR {

class LogArea : public TextScrollArea {
public:
    static const char* const CLASS_NAME; // "LogArea"

    // Without a log the area shows only what is added to it directly, and
    // the operations that reach the log do nothing.
    LogArea();
    LogArea(float width, float height);
    // Binds the log's add, remove-last and remove-from-index callbacks; the
    // area is not filled until InflateByLogEntries.
    explicit LogArea(Log* log);
    ~LogArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Area and log indent together.
    void Indent() override;
    void UnIndent() override;
    void SetIndentLevel(int level) override;
    int GetIndentLevel() const override;

    // A line at the entry's own level.
    void OnLogAddEntry(LogEntry* entry);
    void AddLogEntry(const Brask::String& text);
    void DeleteLastEntry();
    void DeleteEntriesFromIndex(int index);
    // Every entry again, at the area's current level.
    void InflateByLogEntries();
    void InflateByLogEntriesWithoutErase();
    int GetEntriesCount() const;
    // Empty outside the log.
    Brask::String GetEntryText(int index) const;
    Brask::String GetLastEntryText() const;
    // Empties log and lines without any callback.
    void ClearLogAndLogArea();
    void UpdateLogArea();
    Log* GetLog() const { return log.get(); }

private:
    void InitLogArea();
    // The callbacks this area binds; compared when unbinding.
    fastdelegate::FastDelegate1<LogEntry*> AddCallback();
    fastdelegate::FastDelegate1<int> RemoveFromIndexCallback();
    fastdelegate::FastDelegate0<> RemoveLastCallback();
    void RemoveLinesFromIndex(int index) { RemoveScrollItemsFromIndex(index); }

    Brask::Ptr<Log> log;
};

} // namespace QOR
