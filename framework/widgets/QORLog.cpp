/*
 * Keeps entries in order and reports changes through delegates, called after the list has changed,
 * so a listener already sees the new list. Entries added as text also join the transcript when it
 * is enabled; those passed in as a LogEntry do not. Removals leave the transcript alone, so it can
 * hold lines that are gone from the list.
 */
#include "QORLog.h"

#include <algorithm>

namespace QOR {

const char* const Log::kTranscriptSpacer = "<div color='00000000'>.   </div>";
const char* const Log::kTranscriptBreak = "<br />";

void Log::AddEntry(const Brask::String& text) { AddEntry(text, currentIndentLevel); }

void Log::AddEntry(const Brask::String& text, int indent) {
    // This local reference keeps the entry alive for the transcript even if the add callback
    // removes it from the log.
    Brask::Ptr<LogEntry> entry(new LogEntry(text, indent));
    AddEntry(entry.get());
    AppendToTranscript(*entry);
}

void Log::AddEntry(LogEntry* entry) {
    if (!entry)
        return;
    entries.emplace_back(entry);
    if (onAddEntry)
        onAddEntry(entry);
}

void Log::AppendToTranscript(const LogEntry& entry) {
    if (!transcriptEnabled)
        return;
    // The first line sets the base level and gets no spacer. With base 2, an entry at level 4 gets
    // two spacers and one at level 1 gets none. An empty first text leaves the transcript empty,
    // so the next entry counts as first again.
    if (transcript.isEmpty()) {
        transcriptBaseIndent = entry.indentLevel;
        transcript.Append(entry.text);
        return;
    }
    transcript.Append(kTranscriptBreak);
    for (int level = transcriptBaseIndent; level < entry.indentLevel; ++level)
        transcript.Append(kTranscriptSpacer);
    transcript.Append(entry.text);
}

LogEntry* Log::GetEntry(int index) const {
    if (index < 0 || index >= int(entries.size()))
        return nullptr;
    return entries[size_t(index)].get();
}

LogEntry* Log::GetLastEntry() const { return entries.empty() ? nullptr : entries.back().get(); }

Brask::String Log::GetEntryText(int index) const {
    const LogEntry* entry = GetEntry(index);
    return entry ? entry->text : Brask::String();
}

Brask::String Log::GetLastEntryText() const {
    const LogEntry* entry = GetLastEntry();
    return entry ? entry->text : Brask::String();
}

Brask::Ptr<LogEntry> Log::RemoveEntry(int index) {
    if (index < 0 || index >= int(entries.size()))
        return nullptr;
    // Taken before the erase, which could otherwise release the last reference to the entry about
    // to be returned.
    Brask::Ptr<LogEntry> entry = entries[size_t(index)];
    entries.erase(entries.begin() + index);
    if (onRemoveEntry)
        onRemoveEntry(index);
    return entry;
}

Brask::Ptr<LogEntry> Log::RemoveLastEntry() {
    if (entries.empty())
        return nullptr;
    Brask::Ptr<LogEntry> entry = entries.back();
    entries.pop_back();
    if (onRemoveLastEntry)
        onRemoveLastEntry();
    return entry;
}

void Log::RemoveEntriesFromIndex(int index) {
    if (index < 0 || index >= int(entries.size()))
        return;
    entries.erase(entries.begin() + index, entries.end());
    // The index names the first removed entry and now equals the number of entries left.
    if (onRemoveEntriesFromIndex)
        onRemoveEntriesFromIndex(index);
}

void Log::UnIndent() { currentIndentLevel = std::max(currentIndentLevel - 1, 0); }

} // namespace QOR
