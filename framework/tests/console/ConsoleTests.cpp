// The console log and command line: the bounded log, commands and their
// history, completion and history browsing in real ImGui frames, the HTTP
// library's log pump and the engine log's route into the console.
#include "BraskConsoleLog.h"
#include "QORConsole.h"
#include "QORImGuiConsoleWidget.h"
#include "httpclient/NetLog.h"
#include "netlib.h"

#include <imgui.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

using QOR::ImGuiConsoleWidget;

namespace {

// These values index ImGui's KeysDown array. ConsoleFrames::SetUp enters them in KeyMap and Press
// flips the same slots, so both sides must agree on them.
enum TestKey { KEY_TAB = 1, KEY_ENTER, KEY_UP, KEY_DOWN, KEY_BACKSPACE };

// The console's lock held and its log emptied for one test.
class ConsoleTest : public ::testing::Test {
protected:
    // The console is one shared instance, so whatever a test leaves in it is seen by the next.
    // This reference must be declared before the guard, whose initializer uses it.
    ImGuiConsoleWidget& console = ImGuiConsoleWidget::GetInstance();
    // The mutex is recursive, so a console call that takes the lock again on this thread does not
    // deadlock.
    std::unique_lock<std::recursive_mutex> guard{console.GetLock()};

    // The log is emptied here but the history is not, so tests on the history look at its newest
    // entries instead of its total size.
    void SetUp() override { console.ClearLog(); }

    std::vector<std::string> Lines() const { return console.GetItems(); }
    // The part of a line after its time stamp.
    static std::string Untimed(const std::string& line) {
        // The colons inside the time have no space after them, so the first ": " ends the stamp:
        // "12:00:00: [Net] plain" gives "[Net] plain". A line without ": " comes back whole.
        const size_t colon = line.find(": ");
        return colon == std::string::npos ? line : line.substr(colon + 2);
    }
    size_t HistoryCount(const char* command) const {
        size_t n = 0;
        for (const std::string& entry : console.GetHistory())
            n += ImGuiConsoleWidget::Stricmp(entry.c_str(), command) == 0;
        return n;
    }
};

TEST_F(ConsoleTest, TheLogKeepsTheNewestHundredLines) {
    for (int i = 1; i <= 150; ++i)
        console.AddLog("line %d", i);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "line 51");
    EXPECT_EQ(lines.back(), "line 150");
}

TEST_F(ConsoleTest, ALongLineIsCutTo1023Characters) {
    const std::string longText(3000, 'x');
    console.LogNetlib(longText.c_str());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0], std::string(1023, 'x'));
}

TEST_F(ConsoleTest, InformationAndErrorLinesCarryTimeAndCategory) {
    QOR::IM_LOG_INFO("Net", "connected");
    QOR::IM_LOG_ERROR("Net", "lost");
    QOR::IM_LOG_NETLIB("raw line");
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Untimed(Lines()[0]), "[Net] connected");
    EXPECT_EQ(Untimed(Lines()[1]), "[error] [Net] lost");
    EXPECT_EQ(Lines()[2], "raw line");
    // The local time "H:M:S" ahead of the category.
    const std::string stamp = Lines()[0].substr(0, Lines()[0].find(": ["));
    // The stamp was cut before ": [", so the separator's colon is not counted: "12:00:00" holds
    // two.
    EXPECT_EQ(std::count(stamp.begin(), stamp.end(), ':'), 2) << stamp;
    EXPECT_EQ(stamp.find_first_not_of("0123456789:"), std::string::npos) << stamp;
}

TEST_F(ConsoleTest, CommandsLogTheirEchoAndResult) {
    struct Case {
        const char* command;
        std::vector<std::string> lines;
    } cases[] = {
        {"help", {"# help\n", "Commands:", "- HELP", "- HISTORY", "- CLEAR"}},
        {"  help", {"#   help\n", "Unknown command: '  help'\n"}},
        {"reboot", {"# reboot\n", "Unknown command: 'reboot'\n"}},
        {"Clear", {}},
        {"cLEAR", {}},
    };
    for (const Case& c : cases) {
        console.ClearLog();
        console.AddLog("before");
        console.ExecCommand(c.command);
        std::vector<std::string> expected = c.lines;
        // An empty list stands for a clear command, which wipes "before" and its own echo as well.
        // Any other command must leave "before" in place ahead of its output.
        if (!expected.empty())
            expected.insert(expected.begin(), "before");
        EXPECT_EQ(Lines(), expected) << c.command;
    }
}

TEST_F(ConsoleTest, HistoryHoldsNoCaseDuplicates) {
    for (const char* command : {"help", "clear", "HELP"})
        console.ExecCommand(command);
    // Running "HELP" drops the earlier "help" and appends the new spelling, so the history ends
    // with "clear", "HELP". Entries of earlier tests may come before them.
    const std::vector<std::string>& history = console.GetHistory();
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history[history.size() - 2], "clear");
    EXPECT_EQ(history.back(), "HELP");
    EXPECT_EQ(HistoryCount("help"), 1u);
    EXPECT_EQ(HistoryCount("clear"), 1u);
}

TEST_F(ConsoleTest, HistoryCommandListsTheLastTenEntries) {
    // Twelve different commands guarantee more than ten entries, even when this test runs alone.
    for (int i = 0; i < 12; ++i)
        console.ExecCommand(("cmd" + std::to_string(i)).c_str());
    console.ClearLog();
    console.ExecCommand("HISTORY");
    const std::vector<std::string>& history = console.GetHistory();
    const std::vector<std::string> lines = Lines();
    // One line for the command's echo and ten for the entries.
    ASSERT_EQ(lines.size(), 11u);
    // HISTORY is stored before it lists, so it appears in its own output. Starting from an empty
    // history there are 13 entries, first is 3, and the list runs from "cmd3" to "HISTORY".
    const int first = (int)history.size() - 10;
    for (int i = 0; i < 10; ++i) {
        char expected[300];
        std::snprintf(expected, sizeof expected, "%3d: %s\n", first + i, history[first + i].c_str());
        EXPECT_EQ(lines[1 + i], expected);
    }
    EXPECT_EQ(history.back(), "HISTORY");
}

TEST_F(ConsoleTest, CaseInsensitiveComparisons) {
    EXPECT_EQ(ImGuiConsoleWidget::Stricmp("help", "HELP"), 0);
    // The result is the second character minus the first, both in upper case, which is the
    // opposite sign to strcmp. At the end of the shorter text the terminator counts as 0, so "he"
    // against "help" gives 'L'.
    EXPECT_EQ(ImGuiConsoleWidget::Stricmp("A", "c"), 'C' - 'A');
    EXPECT_EQ(ImGuiConsoleWidget::Stricmp("he", "help"), 'L');
    EXPECT_EQ(ImGuiConsoleWidget::Strnicmp("hex", "HELP", 2), 0);
    EXPECT_EQ(ImGuiConsoleWidget::Strnicmp("a", "b", 0), 0);
    EXPECT_NE(ImGuiConsoleWidget::Strnicmp("hex", "HELP", 3), 0);
}

// Queued lines of a fake HTTP library log: text and lines dropped before it.
std::deque<std::pair<std::string, uint32_t>> g_Queue;

// Stands in for the library's pop function. It returns the number of bytes written, without a
// terminator, and 0 when the queue is empty. Text beyond the capacity is lost, since the entry is
// removed whole.
size_t PopQueued(char* buffer, size_t capacity, uint32_t* skipped) {
    if (g_Queue.empty())
        return 0;
    // The binding copies the entry, so text and dropped stay valid after pop_front destroys the
    // original.
    const auto [text, dropped] = g_Queue.front();
    g_Queue.pop_front();
    const size_t n = std::min(text.size(), capacity);
    std::memcpy(buffer, text.data(), n);
    *skipped = dropped;
    return n;
}

TEST_F(ConsoleTest, PumpReportsSkippedLinesAheadOfTheNextLine) {
    g_Queue = {{"GET /a", 2}, {"GET /b", 0}, {std::string(600, 'y'), 0}};
    QOR::Console::PumpLogs(&PopQueued);
    const std::vector<std::string> lines = Lines();
    // Three queued lines and one notice: the count of 2 ahead of "GET /a" adds a line, the zero
    // counts add none.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Untimed(lines[0]), "[error] [NETLIB] <skipped 2 logs>");
    EXPECT_EQ(lines[1], "GET /a");
    EXPECT_EQ(lines[2], "GET /b");
    EXPECT_EQ(lines[3], std::string(512, 'y'));
    EXPECT_TRUE(g_Queue.empty());
}

TEST_F(ConsoleTest, EngineLogLinesReachTheConsoleOnlyInDeveloperMode) {
    // The sink is shared by the whole process and OnFrame changes it, so the one found here is put
    // back at the end.
    const Brask::ConsoleLog::Sink before = Brask::ConsoleLog::GetSink();
    QOR::Console::OnFrame(true);
    EXPECT_TRUE(QOR::Console::IsLogHookInstalled());
    Brask::ConsoleLog::Error("Shop", "refused");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Untimed(Lines()[0]), "[error] [Shop] refused");

    // Leaving developer mode restores the trace.
    QOR::Console::OnFrame(false);
    EXPECT_FALSE(QOR::Console::IsLogHookInstalled());
    Brask::ConsoleLog::Info("Shop", "quiet");
    // The count is still 1 from the error above, so "quiet" did not arrive.
    EXPECT_EQ(Lines().size(), 1u);
    Brask::ConsoleLog::SetSink(before);
}

// The library's queued lines reach the log every frame, in developer mode
// or not (a bug report sends that log).
TEST_F(ConsoleTest, TheLibrarysLogIsPumpedOnEveryFrameWithOrWithoutTheConsole) {
    httpclient::installLogger();
    const Brask::ConsoleLog::Sink before = Brask::ConsoleLog::GetSink();
    for (bool developerMode : {false, true}) {
        SCOPED_TRACE(developerMode ? "developer mode" : "player mode");
        // The log is not emptied between the two rounds, so each round counts from what is already
        // there. The differing number in the message tells this round's line from the last one's.
        const size_t shown = Lines().size();
        httpclient::logInfo(httpclient::kTargetHttp, "GET /news ", developerMode ? 2 : 1);
        QOR::Console::OnFrame(developerMode);
        ASSERT_EQ(Lines().size(), shown + 1);
        EXPECT_NE(Lines().back().find(developerMode ? "GET /news 2" : "GET /news 1"), std::string::npos)
            << Lines().back();
        char rest[64];
        EXPECT_EQ(qorhttp_pop_log(rest, sizeof rest, nullptr), 0u) << "the queue is drained";
    }
    QOR::Console::OnFrame(false);
    Brask::ConsoleLog::SetSink(before);
}

// Real ImGui frames over the console window with synthetic keys and text.
class ConsoleFrames : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(1024, 768);
        io.DeltaTime = 1.0f / 60;
        // Without a file name ImGui neither reads nor writes window settings, so no layout carries
        // over between runs.
        io.IniFilename = nullptr;
        io.KeyMap[ImGuiKey_Tab] = KEY_TAB;
        io.KeyMap[ImGuiKey_Enter] = KEY_ENTER;
        io.KeyMap[ImGuiKey_UpArrow] = KEY_UP;
        io.KeyMap[ImGuiKey_DownArrow] = KEY_DOWN;
        io.KeyMap[ImGuiKey_Backspace] = KEY_BACKSPACE;
        unsigned char* pixels;
        int w, h;
        // ImGui needs a built font atlas before the first NewFrame. Asking for the pixels builds
        // it; the pixels themselves are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        // This frame lays the window out and sets inputCentre, which the click below needs. Press
        // and release then get a frame each, because ImGui detects a click by comparing the button
        // between frames.
        Frame();
        // Click into the input line.
        ImGui::GetIO().MousePos = inputCentre;
        ImGui::GetIO().MouseDown[0] = true;
        Frame();
        ImGui::GetIO().MouseDown[0] = false;
        Frame();
    }
    void TearDown() override { ImGui::DestroyContext(); }

    void Frame() {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(800, 600));
        ImGui::Begin("Console");
        console.Draw();
        // The item rectangle belongs to the last item submitted, here the input line, so it must
        // be read straight after Draw and before End.
        inputCentre = ImVec2((ImGui::GetItemRectMin().x + ImGui::GetItemRectMax().x) / 2,
                             (ImGui::GetItemRectMin().y + ImGui::GetItemRectMax().y) / 2);
        ImGui::End();
        ImGui::Render();
    }
    void Type(const char* text) {
        ImGui::GetIO().AddInputCharactersUTF8(text);
        Frame();
    }
    // The release needs its own frame. If the key stayed down, a second Press of it would count as
    // holding, not as a new press.
    void Press(TestKey key) {
        ImGui::GetIO().KeysDown[key] = true;
        Frame();
        ImGui::GetIO().KeysDown[key] = false;
        Frame();
    }
    // Empties the input line.
    void Erase() {
        // The length is read once, before the text shrinks, and each press removes one character:
        // "HELP " takes five. The cursor must be at the end of the line.
        for (size_t n = std::strlen(console.GetInput()); n > 0; --n)
            Press(KEY_BACKSPACE);
    }

    ImVec2 inputCentre;
};

// Whether the frame drew glyphs in the colour.
bool Drawn(ImU32 colour) {
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; data && l < data->CmdListsCount; ++l)
        for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
            if (v.col == colour)
                return true;
    return false;
}

TEST_F(ConsoleFrames, ErrorLinesAreRedAndEchoesOrange) {
    const ImU32 red = ImGui::GetColorU32(ImVec4(1.0f, 0.4f, 0.4f, 1.0f));
    const ImU32 orange = ImGui::GetColorU32(ImVec4(1.0f, 0.78f, 0.58f, 1.0f));
    // "[error]" anywhere in a line makes it red, even behind "# ". Orange needs the "#" as the
    // very first character, so a leading space leaves the line plain.
    struct Case {
        const char* line;
        bool red, orange;
    } cases[] = {
        {"12:00:00: [Net] plain", false, false},
        {"12:00:00: [error] [Net] lost", true, false},
        {"# [error]", true, false},
        {"# help", false, true},
        {" # help", false, false},
    };
    for (const Case& c : cases) {
        console.ClearLog();
        console.AddLog("%s", c.line);
        Frame();
        EXPECT_EQ(Drawn(red), c.red) << c.line;
        EXPECT_EQ(Drawn(orange), c.orange) << c.line;
    }
}

TEST_F(ConsoleFrames, TabCompletesTheWordBeforeTheCursor) {
    // A single match replaces the word and adds a space. Several matches are listed and the word
    // grows to their common start: "h" fits HELP and HISTORY, which share just "H". An empty word
    // matches every command.
    struct Case {
        const char* typed;
        const char* input;
        std::vector<std::string> logged;
    } cases[] = {
        {"hi", "HISTORY ", {}},
        {"cl", "CLEAR ", {}},
        {"h", "H", {"Possible matches:\n", "- HELP\n", "- HISTORY\n"}},
        {"he", "HELP ", {}},
        {"zz", "zz", {"No match for \"zz\"!\n"}},
        {"", "", {"Possible matches:\n", "- HELP\n", "- HISTORY\n", "- CLEAR\n"}},
    };
    for (const Case& c : cases) {
        // The input line keeps its text from case to case, so the previous result must go before
        // the next word is typed.
        Erase();
        console.ClearLog();
        Type(c.typed);
        Press(KEY_TAB);
        EXPECT_STREQ(console.GetInput(), c.input) << c.typed;
        EXPECT_EQ(Lines(), c.logged) << c.typed;
    }
}

TEST_F(ConsoleFrames, EnterRunsTheTrimmedLineAndArrowsBrowseTheHistory) {
    Type("help   ");
    Press(KEY_ENTER);
    EXPECT_STREQ(console.GetInput(), "");
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines()[0], "# help\n");
    EXPECT_EQ(console.GetHistory().back(), "help");

    // A line of blanks trims to nothing, so Enter runs no command and logs no echo.
    Type("   ");
    console.ClearLog();
    Press(KEY_ENTER);
    EXPECT_TRUE(Lines().empty());

    Type("reboot");
    Press(KEY_ENTER);
    // The history now ends with "help", "reboot". Up steps back from the newest entry, Down steps
    // forward, and going past the newest empties the line.
    Press(KEY_UP);
    EXPECT_STREQ(console.GetInput(), "reboot");
    Press(KEY_UP);
    EXPECT_STREQ(console.GetInput(), "help");
    Press(KEY_DOWN);
    EXPECT_STREQ(console.GetInput(), "reboot");
    Press(KEY_DOWN);
    EXPECT_STREQ(console.GetInput(), "");
}

} // namespace
