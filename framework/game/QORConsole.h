#pragma once
// The developer console's frame-level duties: moving the HTTP library's
// queued log lines into the console log, and routing the engine's log
// lines (Brask::ConsoleLog) into it. Both run only while the game's
// developer mode is on; otherwise the engine log goes to the platform trace.
// The game removes the route when it is destroyed. Main thread only.
#include "BraskString.h"

#include <cstddef>
#include <cstdint>
#include <map>

namespace QOR {

class Console {
public:
    // Same contract as qorhttp_pop_log.
    using PopLog = size_t (*)(char* buffer, size_t capacity, uint32_t* skipped);

    // Drains the HTTP library's log queue into the console log, one line
    // at a time; lines the library dropped are reported by one error line
    // "<skipped N logs>" ahead of the next line.
    static void PumpNetlibLogs();
    static void PumpLogs(PopLog pop);

    // Whether the console may run: only in developer mode.
    static bool IsAllowed(bool developerMode);
    // Installs or removes the console as the engine log's sink.
    static void SetLogHook(bool installed);
    static bool IsLogHookInstalled();
    // Once a frame, before anything else: hooks the engine log when allowed
    // and always pumps the library's log.
    static void OnFrame(bool developerMode);

    // ---- the developer windows (inside an open ImGui frame) ----
    // The main window's title; its "###" part keeps its identity while the
    // shown title (with the frame rate) changes.
    static constexpr const char* kMainWindow = "###DebugConsole";
    static constexpr const char* kPopup = "##DebugPopup";
    static constexpr const char* kTabsFile = "imgui_dock.yaml";

    // Follows the developer-mode flag: shows the console when it was
    // switched on, switches it off when the user closed the main window,
    // and announces each change in a pop-up.
    static void Draw(bool& developerMode);
    // Whether the tab's window is to be drawn; a tab seen for the first
    // time is known from now on with `defaultShown`. The main window is
    // kMainWindow. Every call is followed by EndTab.
    static bool BeginTab(const char* title, bool defaultShown, float frameRate = 0, int targetFrameRate = 0);
    static void EndTab();
    // The tab switches from and to "imgui_dock.yaml": a mapping from tab
    // title to bool. Saving happens only once the console has been shown.
    static void LoadTabs();
    static void SaveTabs();
    // Saves and forgets every switch and flag (the game object's end).
    static void Shutdown();

    static bool IsDisplayed() { return displayed; }
    static bool WasDisplayedAtLeastOnce() { return wasDisplayedAtLeastOnce; }
    static bool IsImGuiDemoShown() { return imGuiDemo; }
    static void ShowImGuiDemo(bool on) { imGuiDemo = on; }
    static std::map<Brask::String, bool>& Tabs() { return tabs; }

private:
    static bool displayed, wasDisplayed, wasDisplayedAtLeastOnce, imGuiDemo, lastTabDisplayed, popupPending;
    static std::map<Brask::String, bool> tabs;
};

} // namespace QOR
