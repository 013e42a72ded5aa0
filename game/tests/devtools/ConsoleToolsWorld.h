#pragma once
// The main menu's world with the developer console drawn on ImGui frames
// (no renderer) over a 2048 x 1536 display, so that ImGui's mouse
// positions are the scenes' virtual positions. The window under test is
// placed on the right; items are found by hovering them (ImGui reports the
// hovered item's id) and driven with synthetic mouse and keyboard input.
#include "MenuWorld.h"

#include "QORConsole.h"
#include "QORConsoleData.h"
#include "VURNDeveloperTab.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstdio>
#include <string>

namespace DevToolsTest {

class ConsoleToolsWorld : public MenuTest::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        QOR::ConsoleData::Release();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(2048, 1536);
        io.DeltaTime = 1.0f / 60;
        io.IniFilename = nullptr;
        // The device codes the ImGui back end maps.
        const int keys[][2] = {{ImGuiKey_Tab, 2},       {ImGuiKey_LeftArrow, 9}, {ImGuiKey_RightArrow, 11},
                               {ImGuiKey_UpArrow, 10},  {ImGuiKey_DownArrow, 12}, {ImGuiKey_Home, 119},
                               {ImGuiKey_End, 87},      {ImGuiKey_Delete, 123},  {ImGuiKey_Backspace, 3},
                               {ImGuiKey_Enter, 4},     {ImGuiKey_Escape, 1},    {ImGuiKey_A, 23}};
        for (const auto& key : keys)
            io.KeyMap[key[0]] = key[1];
        unsigned char* pixels;
        int w, h;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        game->SetDebugMode(true);
    }
    void TearDown() override {
        QOR::ConsoleData::Release();
        ImGui::DestroyContext();
        MenuWorld::TearDown();
    }

    void ImFrame() {
        ImGui::NewFrame();
        QOR::ConsoleData::Get().Draw(*game);
        VURN::DrawLayoutEditorTab(*game);
        ImGui::Render();
    }
    void ImFrames(int n) {
        for (int i = 0; i < n; ++i)
            ImFrame();
    }
    // Switches `tab` on, places it at the right and the main window at the
    // bottom left, and clicks the announcement away.
    void OpenTab(const char* tab) {
        QOR::Console::Tabs()[tab] = true;
        ImFrames(3);
        ImGui::SetWindowPos("###DebugConsole", ImVec2(0, 1100));
        ImGui::SetWindowSize("###DebugConsole", ImVec2(500, 400));
        ImGui::SetWindowPos(tab, ImVec2(700, 20));
        ImGui::SetWindowSize(tab, ImVec2(1300, 1480));
        ImFrames(2);
        Click(ImVec2(600, 1520));
    }
    void Click(ImVec2 at, int button = 0) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        ImFrame();
        io.MouseDown[button] = true;
        ImFrame();
        io.MouseDown[button] = false;
        ImFrame();
    }
    void DoubleClick(ImVec2 at) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        ImFrame();
        for (int i = 0; i < 2; ++i) {
            io.MouseDown[0] = true;
            ImFrame();
            io.MouseDown[0] = false;
            ImFrame();
        }
    }
    void Type(const char* text) {
        ImGui::GetIO().AddInputCharactersUTF8(text);
        ImFrame();
    }
    // A key by its device code (as the ImGui back end maps them).
    void Key(int code, bool shift = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.KeyShift = shift;
        io.KeysDown[code] = true;
        ImFrame();
        io.KeysDown[code] = false;
        ImFrame();
        io.KeyShift = false;
    }
    void Enter() { Key(ImGui::GetIO().KeyMap[ImGuiKey_Enter]); }

    static ImGuiWindow* Window(const char* name) {
        ImGuiWindow* window = ImGui::FindWindowByName(name);
        return window && window->Active ? window : nullptr;
    }
    static ImGuiWindow* TopPopup() {
        ImGuiContext& g = *ImGui::GetCurrentContext();
        return g.OpenPopupStack.empty() ? nullptr : g.OpenPopupStack.back().Window;
    }
    static ImGuiID IdIn(ImGuiID seed, const char* text) { return ImHashStr(text, 0, seed); }
    static ImGuiID IdIn(ImGuiID seed, int number) { return ImHashData(&number, sizeof number, seed); }
    static ImGuiID LineId(ImGuiID seed, int counter) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", counter);
        return ImHashStr(text, 0, seed);
    }
    // The screen spot of the item `id` in `window`, found by hovering the
    // window's column at `dx` from its left edge; y < 0 when not found.
    ImVec2 Find(ImGuiWindow* window, ImGuiID id, float dx = 60) {
        ImGuiIO& io = ImGui::GetIO();
        const float x = window->Pos.x + dx;
        for (float y = window->Pos.y + 2; y < window->Pos.y + window->Size.y; y += 3) {
            io.MousePos = ImVec2(x, y);
            ImFrame();
            if (ImGui::GetCurrentContext()->HoveredId == id)
                return ImVec2(x, y + 2);
        }
        return ImVec2(x, -1);
    }
    // The same over the whole window, row by row.
    ImVec2 FindAnywhere(ImGuiWindow* window, ImGuiID id) {
        for (float dx = 6; dx < window->Size.x; dx += 12) {
            const ImVec2 at = Find(window, id, dx);
            if (at.y >= 0)
                return at;
        }
        return ImVec2(0, -1);
    }
    static void SetOpen(ImGuiWindow* window, ImGuiID id) { window->StateStorage.SetInt(id, 1); }
};

} // namespace DevToolsTest
