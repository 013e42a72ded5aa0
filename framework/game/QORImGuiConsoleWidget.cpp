/*
 * Keeps a bounded in-memory log and runs the developer console that shows it. The IM_LOG functions
 * take the instance's lock, and their text passes through AddLog into AppendLine, which drops the
 * oldest line once the limit is passed. Draw works in a fixed order: toolbar, lines, then input,
 * so a button pressed in the toolbar takes effect on the lines of the same frame. Enter in the
 * input line leads to ExecCommand, while Tab and the arrow keys come back from ImGui through
 * TextEditCallbackStub. Commands answer by logging, so their output shows up in the same view.
 */
#include "QORImGuiConsoleWidget.h"

#include "BraskTime.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace QOR {

bool ImGuiConsoleWidget::VERBOSE = false;

namespace {

const ImVec4 kErrorColour(1.0f, 0.4f, 0.4f, 1.0f);
const ImVec4 kEchoColour(1.0f, 0.78f, 0.58f, 1.0f);

// Gives hours, minutes and seconds without a date, so lines logged on different days can carry the
// same stamp.
Brask::String LocalTime() {
    Brask::Time now;
    now.SetCurrentLocal();
    return now.GetFormated("%H:%M:%S");
}

// The log view's filter lives for the whole process.
ImGuiTextFilter& Filter() {
    static ImGuiTextFilter filter;
    return filter;
}

} // namespace

ImGuiConsoleWidget& ImGuiConsoleWidget::GetInstance() {
    // Never destroyed: destructors of other statics may still log at exit.
    static ImGuiConsoleWidget* instance = new ImGuiConsoleWidget();
    return *instance;
}

// Logs through the member directly. IM_LOG_INFO would call GetInstance again while its static is
// still being initialised, which C++ does not allow.
ImGuiConsoleWidget::ImGuiConsoleWidget() : commands{"HELP", "HISTORY", "CLEAR"} {
    LogInfo("ConsoleWidget", "Started");
}

// The casts to unsigned char matter: toupper is undefined for negative values, which a plain char
// above 127 can have. The test of *a stops the loop when both strings end together. For "ab" and
// "AC" the first pair is equal and the second gives 'C' - 'B' = 1.
int ImGuiConsoleWidget::Stricmp(const char* a, const char* b) {
    int d;
    while ((d = std::toupper((unsigned char)*b) - std::toupper((unsigned char)*a)) == 0 && *a) {
        ++a;
        ++b;
    }
    return d;
}

// n reaches 0 only after that many equal characters, so Strnicmp("HELP", "he", 2) gives 0. A
// difference found earlier leaves n above 0 and is returned.
int ImGuiConsoleWidget::Strnicmp(const char* a, const char* b, int n) {
    int d = 0;
    while (n > 0 && (d = std::toupper((unsigned char)*b) - std::toupper((unsigned char)*a)) == 0 && *a) {
        ++a;
        ++b;
        --n;
    }
    return n > 0 ? d : 0;
}

// Lines enter one at a time, so erasing a single one is enough to get back to kMaxLines. The erase
// moves the remaining strings down, which stays cheap at this size.
void ImGuiConsoleWidget::AppendLine(const char* text) {
    items.emplace_back(text);
    if ((int)items.size() > kMaxLines)
        items.erase(items.begin());
    scrollToBottom = true;
}

void ImGuiConsoleWidget::AddLog(const char* format, ...) {
    char buffer[kLineBufferSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    buffer[sizeof buffer - 1] = 0;
    AppendLine(buffer);
}

// The "[error]" written here is the mark DrawLines searches for to choose the colour. An error
// reads like "12:30:05: [error] [Net] timeout". Category and text are passed as arguments, so a
// percent sign in them is printed as it is.
void ImGuiConsoleWidget::LogLine(bool error, const Brask::String& category, const Brask::String& text) {
    const Brask::String time = LocalTime();
    if (error)
        AddLog("%s: [error] [%s] %s", time.c_str(), category.c_str(), text.c_str());
    else
        AddLog("%s: [%s] %s", time.c_str(), category.c_str(), text.c_str());
}

void ImGuiConsoleWidget::LogInfo(const Brask::String& category, const Brask::String& text) {
    LogLine(false, category, text);
}

void ImGuiConsoleWidget::LogError(const Brask::String& category, const Brask::String& text) {
    LogLine(true, category, text);
}

// The "%s" keeps percent signs in the line from being read as conversions.
void ImGuiConsoleWidget::LogNetlib(const Brask::String& line) { AddLog("%s", line.c_str()); }

// Empties only the lines; the command history and the view's filter stay as they are.
void ImGuiConsoleWidget::ClearLog() {
    items.clear();
    scrollToBottom = true;
}

// Starts from what out already holds and assigns it once at the end. With the prefix "> " and the
// lines "a" and "b", out grows by "> a" and "> b", each with a line break.
void ImGuiConsoleWidget::GetFormattedLogs(Brask::String& out, const Brask::String& prefix) const {
    std::string text(out.c_str(), (size_t)out.getLength());
    for (const std::string& line : items)
        text.append(prefix.c_str()).append(line).append("\n");
    out = Brask::String(text.c_str(), (int)text.size());
}

void ImGuiConsoleWidget::ExecCommand(const char* command) {
    // The echo starts with "# ", which DrawLines uses to colour it. It is logged before the
    // command runs, so CLEAR removes its own echo as well.
    AddLog("# %s\n", command);
    // Browsing restarts from the newest entry. The indices shift below, so an old position would
    // point at another entry.
    historyPosition = -1;
    // An equal entry is removed before the new one is added, so a repeated command moves to the
    // end. Since this keeps entries unique, the search can stop at the first hit.
    for (int i = (int)history.size() - 1; i >= 0; --i) {
        if (Stricmp(history[i].c_str(), command) == 0) {
            history.erase(history.begin() + i);
            break;
        }
    }
    history.emplace_back(command);

    if (Stricmp(command, "CLEAR") == 0) {
        ClearLog();
    } else if (Stricmp(command, "HELP") == 0) {
        AddLog("Commands:");
        for (const char* name : commands)
            AddLog("- %s", name);
    } else if (Stricmp(command, "HISTORY") == 0) {
        // With 12 entries first is 2, and entries 2 to 11 are shown. The HISTORY command itself is
        // the last of them, having been added above.
        const int first = (int)history.size() > kHistoryShown ? (int)history.size() - kHistoryShown : 0;
        for (int i = first; i < (int)history.size(); ++i)
            AddLog("%3d: %s\n", i, history[i].c_str());
    } else if (Stricmp(command, "HTTPTEST") == 0) {
        UpdateHttpTest(true);
    } else if (Stricmp(command, "DOWNLOADTEST") == 0) {
        // The download screens have no other way in: a developer opens them
        // with these two hidden commands, typed in full.
        OpenDownloadTest();
    } else if (Strnicmp(command, "DOWNLOADUNPACK ", 15) == 0) {
        // The prefix has 15 characters including its space, so the address starts at index 15.
        // DrawInputLine cuts trailing spaces, so the command typed without an address does not
        // match and ends up as unknown.
        OpenDownloadUnpack(command + 15);
    } else {
        AddLog("Unknown command: '%s'\n", command);
    }
}

// ImGui takes a plain function pointer. DrawInputLine passes this as the user data, which is how
// the call finds its way back to the instance.
int ImGuiConsoleWidget::TextEditCallbackStub(ImGuiInputTextCallbackData* data) {
    return static_cast<ImGuiConsoleWidget*>(data->UserData)->TextEditCallback(data);
}

int ImGuiConsoleWidget::TextEditCallback(ImGuiInputTextCallbackData* data) {
    if (data->EventFlag == ImGuiInputTextFlags_CallbackCompletion)
        Complete(data);
    else if (data->EventFlag == ImGuiInputTextFlags_CallbackHistory)
        BrowseHistory(data);
    return 0;
}

void ImGuiConsoleWidget::Complete(ImGuiInputTextCallbackData* data) {
    // The word before the cursor.
    const char* wordEnd = data->Buf + data->CursorPos;
    const char* wordStart = wordEnd;
    while (wordStart > data->Buf) {
        const char c = wordStart[-1];
        if (c == ' ' || c == '\t' || c == ',' || c == ';')
            break;
        --wordStart;
    }
    const int wordLength = (int)(wordEnd - wordStart);

    std::vector<const char*> candidates;
    // An empty word has length 0, for which Strnicmp gives 0, so Tab on an empty line offers all
    // the listed commands. The hidden ones are not in the list and are never completed.
    for (const char* name : commands)
        if (Strnicmp(name, wordStart, wordLength) == 0)
            candidates.push_back(name);

    if (candidates.empty()) {
        AddLog("No match for \"%.*s\"!\n", wordLength, wordStart);
        return;
    }
    const int start = (int)(wordStart - data->Buf);
    if (candidates.size() == 1) {
        // Deleting moves the cursor back to start, and each insertion moves it on, so the space
        // lands behind the name: "hi" becomes "HISTORY ".
        data->DeleteChars(start, wordLength);
        data->InsertChars(data->CursorPos, candidates[0]);
        data->InsertChars(data->CursorPos, " ");
        return;
    }
    // The longest prefix every candidate shares.
    int matchLength = wordLength;
    // The candidates already agree on wordLength characters, so the search goes on from there. For
    // "h", HELP and HISTORY differ at index 1 and matchLength stays 1; the typed word is then
    // replaced by "H".
    for (;;) {
        const int c = std::toupper((unsigned char)candidates[0][matchLength]);
        bool shared = c != 0;
        for (size_t i = 1; i < candidates.size() && shared; ++i)
            shared = std::toupper((unsigned char)candidates[i][matchLength]) == c;
        if (!shared)
            break;
        ++matchLength;
    }
    if (matchLength > 0) {
        data->DeleteChars(start, wordLength);
        data->InsertChars(data->CursorPos, candidates[0], candidates[0] + matchLength);
    }
    AddLog("Possible matches:\n");
    for (const char* candidate : candidates)
        AddLog("- %s\n", candidate);
}

// The position -1 means that no entry is being browsed. With three entries Up goes to 2, 1, 0 and
// stays there; Down from 2 returns to -1 and empties the line. With an empty history Up computes
// -1 again and nothing changes.
void ImGuiConsoleWidget::BrowseHistory(ImGuiInputTextCallbackData* data) {
    const int previous = historyPosition;
    if (data->EventKey == ImGuiKey_UpArrow) {
        if (historyPosition == -1)
            historyPosition = (int)history.size() - 1;
        else if (historyPosition > 0)
            --historyPosition;
    } else if (data->EventKey == ImGuiKey_DownArrow) {
        if (historyPosition != -1 && ++historyPosition >= (int)history.size())
            historyPosition = -1;
    }
    if (previous == historyPosition)
        return;
    const char* entry = historyPosition >= 0 ? history[historyPosition].c_str() : "";
    const int length = (int)std::snprintf(data->Buf, (size_t)data->BufSize, "%s", entry);
    // snprintf returns the length the entry would need, which can exceed the buffer, so it is
    // limited to what was stored.
    data->BufTextLen = std::min(length, data->BufSize - 1);
    data->CursorPos = data->SelectionStart = data->SelectionEnd = data->BufTextLen;
    // The buffer was written directly instead of through InsertChars, so ImGui has to be told of
    // the change.
    data->BufDirty = true;
}

void ImGuiConsoleWidget::DrawToolbar(bool& copy) {
    if (ImGui::SmallButton("Clear"))
        ClearLog();
    ImGui::SameLine();
    // Only reported here: the copying has to wrap the drawing of the lines in DrawLines.
    copy = ImGui::SmallButton("Copy");
    ImGui::SameLine();
    if (ImGui::SmallButton("Scroll to bottom"))
        scrollToBottom = true;
    ImGui::SameLine();
    ImGui::Checkbox("NETWORK_MESSAGES", &VERBOSE);

    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0, 0));
    Filter().Draw("Filter (\"incl,-excl\") (\"error\")", 180);
    ImGui::PopStyleVar();
    ImGui::Separator();
}

void ImGuiConsoleWidget::DrawLines(bool copy) {
    // Room kept below the scrolling region for the separator and the input line; the negative
    // height means "up to this far from the bottom".
    const float footer = ImGui::GetStyle().ItemSpacing.y + ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("ScrollingRegion", ImVec2(0, -footer), false, ImGuiWindowFlags_HorizontalScrollbar);
    if (ImGui::BeginPopupContextWindow()) {
        // Clearing comes before the loop over items, which must not lose its elements while it
        // runs.
        if (ImGui::Selectable("Clear"))
            ClearLog();
        ImGui::EndPopup();
    }
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(4, 1));
    // ImGui captures the text drawn from here to LogFinish, so the clipboard gets just the lines
    // that pass the filter.
    if (copy)
        ImGui::LogToClipboard();
    for (const std::string& line : items) {
        const char* text = line.c_str();
        if (!Filter().PassFilter(text))
            continue;
        // The mark is found anywhere in the line, so an echoed command containing it gets the
        // error colour too.
        const bool error = std::strstr(text, "[error]") != nullptr;
        const bool echo = std::strncmp(text, "# ", 2) == 0;
        if (error || echo)
            ImGui::PushStyleColor(ImGuiCol_Text, error ? kErrorColour : kEchoColour);
        ImGui::TextUnformatted(text);
        if (error || echo)
            ImGui::PopStyleColor();
    }
    if (copy)
        ImGui::LogFinish();
    // Done after the last line, when the drawing position is at the end of the log. The flag is
    // then cleared so the user can scroll up until a new line sets it again.
    if (scrollToBottom)
        ImGui::SetScrollHereY(0.5f);
    scrollToBottom = false;
    ImGui::PopStyleVar();
    ImGui::EndChild();
    ImGui::Separator();
}

void ImGuiConsoleWidget::DrawInputLine() {
    const ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue |
                                      ImGuiInputTextFlags_CallbackCompletion |
                                      ImGuiInputTextFlags_CallbackHistory;
    if (ImGui::InputText("Input", inputBuffer, sizeof inputBuffer, flags, &TextEditCallbackStub, this)) {
        size_t length = std::strlen(inputBuffer);
        // ExecCommand compares whole strings, so "HELP  " has to become "HELP". A line of nothing
        // but spaces shrinks to length 0 and is not run.
        while (length > 0 && inputBuffer[length - 1] == ' ')
            inputBuffer[--length] = 0;
        if (length > 0)
            ExecCommand(inputBuffer);
        inputBuffer[0] = 0;
        // Enter takes the focus from the field; -1 gives it back to the item just drawn, so the
        // next command can be typed at once.
        ImGui::SetKeyboardFocusHere(-1);
    }
    ImGui::SetItemDefaultFocus();
}

void ImGuiConsoleWidget::Draw() {
    // Called every frame, so a test whose requests have all answered is ended while the console is
    // being drawn.
    UpdateHttpTest(false);
    bool copy = false;
    DrawToolbar(copy);
    DrawLines(copy);
    DrawInputLine();
}

// The instance is fetched before locking because the lock is one of its members. The lock is
// recursive, so a thread that already holds it can still log.
void IM_LOG_INFO(const Brask::String& category, const Brask::String& text) {
    ImGuiConsoleWidget& console = ImGuiConsoleWidget::GetInstance();
    std::lock_guard<std::recursive_mutex> guard(console.GetLock());
    console.LogInfo(category, text);
}

void IM_LOG_ERROR(const Brask::String& category, const Brask::String& text) {
    ImGuiConsoleWidget& console = ImGuiConsoleWidget::GetInstance();
    std::lock_guard<std::recursive_mutex> guard(console.GetLock());
    console.LogError(category, text);
}

void IM_LOG_NETLIB(const Brask::String& line) {
    ImGuiConsoleWidget& console = ImGuiConsoleWidget::GetInstance();
    std::lock_guard<std::recursive_mutex> guard(console.GetLock());
    console.LogNetlib(line);
}

} // namespace QOR
