/*
 * Mirrors a Log as lines in a scrolling text area. Adding and deleting through this class changes
 * only the log, whose callbacks then lead back here to add or remove the lines. The inflate
 * functions and ClearLogAndLogArea work on the lines directly, because no callback runs for them.
 * Indentation is kept on both sides, in the scroll area and in the log.
 */
#include "QORLogArea.h"

#include <algorithm>

namespace QOR {

const char* const LogArea::CLASS_NAME = "LogArea";

LogArea::LogArea() { InitLogArea(); }

LogArea::LogArea(float width, float height) : TextScrollArea(width, height) { InitLogArea(); }

LogArea::LogArea(Log* value) : log(value) {
    if (log) {
        // Each delegate holds one receiver, so binding here replaces an area bound to the same log
        // earlier, which then hears of no further changes.
        log->onAddEntry = AddCallback();
        log->onRemoveLastEntry = RemoveLastCallback();
        log->onRemoveEntriesFromIndex = RemoveFromIndexCallback();
    }
    InitLogArea();
}

LogArea::~LogArea() {
    // A delegate left pointing here would be called on a destroyed object at the log's next
    // change.
    if (!log)
        return;
    // Another area may have bound the log since: leave its callbacks.
    if (log->onAddEntry == AddCallback())
        log->onAddEntry.clear();
    if (log->onRemoveLastEntry == RemoveLastCallback())
        log->onRemoveLastEntry.clear();
    if (log->onRemoveEntriesFromIndex == RemoveFromIndexCallback())
        log->onRemoveEntriesFromIndex.clear();
}

void LogArea::InitLogArea() {
    SetBgType(BgNone);
    SetBgColor(255, 255, 255, 255);
    SetFontSize(30);
    UpdateAllScrollItems();
}

// Built anew on each call. Delegates with the same object and method compare equal, which is what
// the destructor relies on to recognise its own bindings.
fastdelegate::FastDelegate1<LogEntry*> LogArea::AddCallback() {
    return fastdelegate::FastDelegate1<LogEntry*>(this, &LogArea::OnLogAddEntry);
}

fastdelegate::FastDelegate1<int> LogArea::RemoveFromIndexCallback() {
    return fastdelegate::FastDelegate1<int>(this, &LogArea::RemoveLinesFromIndex);
}

fastdelegate::FastDelegate0<> LogArea::RemoveLastCallback() {
    return fastdelegate::FastDelegate0<>(this, &LogArea::DeleteAreaLastEntry);
}

bool LogArea::Is(const char* className) const { return className == CLASS_NAME || TextScrollArea::Is(className); }

void LogArea::Indent() {
    ScrollArea::Indent();
    if (log)
        log->Indent();
}

void LogArea::UnIndent() {
    ScrollArea::UnIndent();
    if (log)
        log->UnIndent();
}

void LogArea::SetIndentLevel(int level) {
    // A level of -3 becomes 0 before it is passed on, so area and log receive the same value.
    const int value = std::max(level, 0);
    ScrollArea::SetIndentLevel(value);
    if (log)
        log->currentIndentLevel = value;
}

int LogArea::GetIndentLevel() const { return ScrollArea::GetIndentLevel(); }

void LogArea::OnLogAddEntry(LogEntry* entry) {
    if (!entry)
        return;
    // Calls the base version on purpose: this class's own SetIndentLevel would also overwrite the
    // log's current level, and one entry added at a special level would shift those that follow.
    // It has to come before AddAreaEntry, which is given only the text.
    ScrollArea::SetIndentLevel(entry->indentLevel);
    AddAreaEntry(entry->text);
    ArrangeComponents(nullptr, CIwFVec2(0, 0));
}

void LogArea::AddLogEntry(const Brask::String& text) {
    // No line is added here; it arrives through OnLogAddEntry if this area is the one bound to the
    // log. Adding it here too would show it twice.
    if (log)
        log->AddEntry(text);
}

void LogArea::DeleteLastEntry() {
    if (log)
        log->RemoveLastEntry();
}

void LogArea::DeleteEntriesFromIndex(int index) {
    if (log)
        log->RemoveEntriesFromIndex(index);
}

void LogArea::InflateByLogEntries() {
    ClearScrollItems();
    InflateByLogEntriesWithoutErase();
}

// Appends to the lines already present, so a second call shows the entries twice;
// InflateByLogEntries clears first. The layout is done once, after the last line.
void LogArea::InflateByLogEntriesWithoutErase() {
    if (log)
        for (const Brask::Ptr<LogEntry>& entry : log->entries)
            AddAreaEntry(entry->text);
    ArrangeComponents(nullptr, CIwFVec2(0, 0));
}

int LogArea::GetEntriesCount() const { return log ? log->GetEntriesCount() : 0; }

Brask::String LogArea::GetEntryText(int index) const { return log ? log->GetEntryText(index) : Brask::String(); }

Brask::String LogArea::GetLastEntryText() const { return log ? log->GetLastEntryText() : Brask::String(); }

void LogArea::ClearLogAndLogArea() {
    if (log)
        log->Clear();
    // Log::Clear reports nothing, so the lines have to be removed separately.
    ClearScrollItems();
}

void LogArea::UpdateLogArea() { ArrangeComponents(nullptr, CIwFVec2(0, 0)); }

} // namespace QOR
