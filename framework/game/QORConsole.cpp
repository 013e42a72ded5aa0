#include "QORConsole.h"

#include "BraskConfig.h"
#include "BraskConsoleLog.h"
#include "QORImGuiConsoleWidget.h"
#include "netlib.h"

#include <imgui.h>

#include <cstdio>
#include <cstring>

namespace QOR {

namespace {

constexpr size_t kNetlibLineCapacity = 512;

void LogToConsole(bool error, const Brask::String& category, const Brask::String& text) {
    if (error)
        IM_LOG_ERROR(category, text);
    else
        IM_LOG_INFO(category, text);
}

} // namespace

void Console::PumpNetlibLogs() { PumpLogs(&qorhttp_pop_log); }

void Console::PumpLogs(PopLog pop) {
    char buffer[kNetlibLineCapacity + 1];
    uint32_t skipped = 0;
    for (size_t n = pop(buffer, kNetlibLineCapacity, &skipped); n > 0;
         n = pop(buffer, kNetlibLineCapacity, &skipped)) {
        buffer[n] = 0;
        if (skipped > 0) {
            char note[48];
            std::snprintf(note, sizeof note, "<skipped %u logs>", (unsigned)skipped);
            IM_LOG_ERROR("NETLIB", note);
        }
        IM_LOG_NETLIB(buffer);
        skipped = 0;
    }
}

bool Console::IsAllowed(bool developerMode) { return developerMode; }

void Console::SetLogHook(bool installed) {
    if (installed == IsLogHookInstalled())
        return;
    Brask::ConsoleLog::SetSink(installed ? &LogToConsole : nullptr);
    // The console's check box decides whether network messages are logged.
    Brask::ConsoleLog::SetVerboseFlag(installed ? &ImGuiConsoleWidget::VERBOSE : nullptr);
}

bool Console::IsLogHookInstalled() { return Brask::ConsoleLog::GetSink() == &LogToConsole; }

void Console::OnFrame(bool developerMode) {
    SetLogHook(IsAllowed(developerMode));
    // Every frame, console or not: the library's queue is short, and its
    // lines belong in the log a bug report sends.
    PumpNetlibLogs();
}

bool Console::displayed = false;
bool Console::wasDisplayed = false;
bool Console::wasDisplayedAtLeastOnce = false;
bool Console::imGuiDemo = false;
bool Console::lastTabDisplayed = false;
bool Console::popupPending = false;
std::map<Brask::String, bool> Console::tabs;

void Console::Draw(bool& developerMode) {
    if (imGuiDemo)
        ImGui::ShowDemoWindow(&imGuiDemo);
    // The announcement opens a frame after the change: a window appearing
    // in the same frame takes the focus and would close it at once.
    if (popupPending) {
        ImGui::OpenPopup(kPopup);
        popupPending = false;
    }
    if (developerMode != displayed) {
        popupPending = true;
        if (!wasDisplayed) {
            // Just switched on.
            displayed = true;
            ImGui::SetWindowCollapsed(kMainWindow, false);
        } else if (!displayed) {
            // The user closed the main window.
            developerMode = false;
            wasDisplayed = false;
        } else {
            // Switched off elsewhere.
            displayed = false;
            wasDisplayed = false;
        }
    }
    if (displayed) {
        wasDisplayedAtLeastOnce = true;
        wasDisplayed = true;
        ImGui::StyleColorsDark();
    }
    ImGui::SetNextWindowPos(ImVec2(50, 50));
    if (ImGui::BeginPopup(kPopup)) {
        ImGui::Text("Debug Mode turned %s", developerMode ? "ON" : "OFF");
        ImGui::EndPopup();
    }
}

bool Console::BeginTab(const char* title, bool defaultShown, float frameRate, int targetFrameRate) {
    if (!displayed || !title)
        return false;
    if (std::strcmp(title, kMainWindow) == 0) {
        lastTabDisplayed = true;
        char shown[512];
        std::snprintf(shown, sizeof shown, "Debug Console (FPS: %.2f/%d)###DebugConsole", frameRate, targetFrameRate);
        return ImGui::Begin(shown, &displayed, ImGuiWindowFlags_MenuBar);
    }
    auto entry = tabs.find(title);
    if (entry == tabs.end())
        entry = tabs.emplace(Brask::String(title), defaultShown).first;
    if (!entry->second)
        return false;
    lastTabDisplayed = true;
    return ImGui::Begin(title, &entry->second, 0);
}

void Console::EndTab() {
    if (!lastTabDisplayed)
        return;
    lastTabDisplayed = false;
    ImGui::End();
}

void Console::LoadTabs() {
    Brask::Ptr<Brask::Config> saved = Brask::Config::LoadFromYaml(kTabsFile);
    if (!saved || !saved->IsMap())
        return;
    for (const auto& [key, value] : saved->AsMap())
        if (value && value->IsScalar())
            tabs[key] = value->AsBool();
}

void Console::SaveTabs() {
    if (!wasDisplayedAtLeastOnce)
        return;
    Brask::Ptr<Brask::ConfigMapping> out(new Brask::ConfigMapping());
    for (const auto& [title, shown] : tabs)
        out->Set(title.c_str(), shown);
    if (!out->SaveAsYamlFile(kTabsFile))
        Brask::ConsoleLog::Error("Console", Brask::String::Format("%s not written", kTabsFile));
}

void Console::Shutdown() {
    SaveTabs();
    tabs.clear();
    displayed = wasDisplayed = wasDisplayedAtLeastOnce = imGuiDemo = lastTabDisplayed = popupPending = false;
}

} // namespace QOR
