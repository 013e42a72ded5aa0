#pragma once
// The program's in-memory log and the developer console's command line.
// One instance, made on first use. The log keeps the newest 100 lines of at
// most 1023 characters each; nothing of it is ever written to a file. The
// history holds the commands entered, oldest first, no two equal ignoring
// case. Every member is guarded by the recursive lock: callers of the
// member functions (other than GetInstance and the string helpers) hold it.
#include "BraskString.h"

#include <mutex>
#include <string>
#include <vector>

struct ImGuiInputTextCallbackData;

namespace QOR {

class ImGuiConsoleWidget {
public:
    static constexpr int kMaxLines = 100;
    static constexpr int kLineBufferSize = 1024;
    static constexpr int kInputBufferSize = 256;
    static constexpr int kHistoryShown = 10;

    // Bound to the "NETWORK_MESSAGES" check box: the net client logs every
    // message while it is set. Main thread only.
    static bool VERBOSE;

    // Thread-safe; the instance lives as long as the process.
    static ImGuiConsoleWidget& GetInstance();

    std::recursive_mutex& GetLock() { return lock; }

    void LogInfo(const Brask::String& category, const Brask::String& text);
    void LogError(const Brask::String& category, const Brask::String& text);
    // The line as it stands.
    void LogNetlib(const Brask::String& line);
    // printf-style; a longer result is cut to 1023 characters.
    void AddLog(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void ClearLog();
    // Appends "<prefix><line>\n" for every line, oldest first.
    void GetFormattedLogs(Brask::String& out, const Brask::String& prefix) const;

    // The log view and the input line, into the current ImGui window.
    void Draw();
    // Runs one command line; it enters the history whatever it is.
    void ExecCommand(const char* command);
    // The hidden HTTPTEST: with `start`, twenty requests to the engine
    // configuration's "httpTestHost" unless a test runs; every call ends a
    // test whose requests have all answered. The log view calls it.
    static void UpdateHttpTest(bool start);
    static bool IsHttpTestRunning();
    // The hidden DOWNLOADTEST and DOWNLOADUNPACK <https address>: the
    // download screens over the running game's scenes.
    static void OpenDownloadTest();
    static void OpenDownloadUnpack(const char* address);
    // Tab completion and Up/Down history browsing of the input line.
    int TextEditCallback(ImGuiInputTextCallbackData* data);
    static int TextEditCallbackStub(ImGuiInputTextCallbackData* data);

    const std::vector<std::string>& GetItems() const { return items; }
    const std::vector<std::string>& GetHistory() const { return history; }
    const char* GetInput() const { return inputBuffer; }
    bool IsScrollToBottom() const { return scrollToBottom; }

    // At the first position where the upper-cased characters differ: the
    // character of b minus that of a; 0 when equal. Strnicmp compares at
    // most n characters and gives 0 for n <= 0.
    static int Stricmp(const char* a, const char* b);
    static int Strnicmp(const char* a, const char* b, int n);

private:
    ImGuiConsoleWidget();
    ImGuiConsoleWidget(const ImGuiConsoleWidget&) = delete;
    ImGuiConsoleWidget& operator=(const ImGuiConsoleWidget&) = delete;

    void AppendLine(const char* text);
    void LogLine(bool error, const Brask::String& category, const Brask::String& text);
    void DrawToolbar(bool& copy);
    void DrawLines(bool copy);
    void DrawInputLine();
    void Complete(ImGuiInputTextCallbackData* data);
    void BrowseHistory(ImGuiInputTextCallbackData* data);

    mutable std::recursive_mutex lock;
    char inputBuffer[kInputBufferSize] = {};
    std::vector<std::string> items;
    bool scrollToBottom = true;
    std::vector<std::string> history;
    int32_t historyPosition = -1;
    std::vector<const char*> commands;
};

// Callable from any thread: take the lock and log one line.
void IM_LOG_INFO(const Brask::String& category, const Brask::String& text);
void IM_LOG_ERROR(const Brask::String& category, const Brask::String& text);
void IM_LOG_NETLIB(const Brask::String& line);

} // namespace QOR
