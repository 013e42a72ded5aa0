#pragma once
// An ordered list of indented text entries with callbacks that tell a view
// of each addition and removal, and an optional rich-text transcript of the
// entries. Entry texts are rich text: callers escape outside text (player
// names, chat) before it joins a line.
#include "BraskRefCount.h"
#include "BraskString.h"
#include "FastDelegate.h"

#include <vector>

namespace QOR {

class LogEntry : public Brask::RefCount {
public:
    LogEntry() = default;
    explicit LogEntry(const Brask::String& text) : text(text) {}
    explicit LogEntry(int indent) : indentLevel(indent) {}
    LogEntry(const Brask::String& text, int indent) : indentLevel(indent), text(text) {}

    int32_t indentLevel = 0;
    Brask::String text;
};

class Log : public Brask::RefCount {
public:
    // The invisible spacer that indents a transcript line by one level.
    static const char* const kTranscriptSpacer;
    static const char* const kTranscriptBreak;

    // At the current indent level.
    void AddEntry(const Brask::String& text);
    void AddEntry(const Brask::String& text, int indent);
    // Appends the entry and calls the on-add callback.
    void AddEntry(LogEntry* entry);
    // Null outside the list.
    LogEntry* GetEntry(int index) const;
    LogEntry* GetLastEntry() const;
    // Empty outside the list.
    Brask::String GetEntryText(int index) const;
    Brask::String GetLastEntryText() const;
    int GetEntriesCount() const { return int(entries.size()); }
    // Outside the list: null, and no callback.
    Brask::Ptr<LogEntry> RemoveEntry(int index);
    Brask::Ptr<LogEntry> RemoveLastEntry();
    // Outside the list nothing happens.
    void RemoveEntriesFromIndex(int index);
    // Drops every entry without any callback.
    void Clear() { entries.clear(); }
    void Indent() { ++currentIndentLevel; }
    // Never below 0.
    void UnIndent();

    fastdelegate::FastDelegate1<LogEntry*> onAddEntry;
    fastdelegate::FastDelegate1<int> onRemoveEntry;
    fastdelegate::FastDelegate1<int> onRemoveEntriesFromIndex;
    fastdelegate::FastDelegate0<> onRemoveLastEntry;
    std::vector<Brask::Ptr<LogEntry>> entries;
    int32_t currentIndentLevel = 0;
    // While set, every entry added with a text also joins the transcript.
    bool transcriptEnabled = false;
    int32_t transcriptBaseIndent = 0;
    Brask::String transcript;

private:
    void AppendToTranscript(const LogEntry& entry);
};

} // namespace QOR
