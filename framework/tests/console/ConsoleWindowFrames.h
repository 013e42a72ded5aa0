// ImGui frames without a renderer for the console's windows: a test game
// on temporary drives, synthetic mouse and keyboard input, and the text a
// window shows read back through ImGui's own log (captured as the
// clipboard text it would copy).
#pragma once

#include "QORConsole.h"
#include "QORConsoleData.h"
#include "QORTestGame.h"
#include "drives/EngineDriveFixture.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <functional>
#include <string>

class ConsoleWindowFrames : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        QOR::ConsoleData::Release();
        game = new QORTest::TestGame();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(1024, 768);
        io.DeltaTime = 1.0f / 60;
        io.IniFilename = nullptr;
        io.SetClipboardTextFn = &ConsoleWindowFrames::CaptureText;
        unsigned char* pixels;
        int w, h;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        game->SetDebugMode(true);
    }
    void TearDown() override {
        QOR::ConsoleData::Release();
        ImGui::DestroyContext();
        game = nullptr;
        EngineDriveTest::TearDown();
    }

    // One frame: the console follows the flag, then `draw` (by default
    // every framework window).
    void Frame() {
        ImGui::NewFrame();
        QOR::Console::Draw(game->debugMode);
        if (draw)
            draw();
        else
            QOR::ConsoleData::Get().Draw(*game);
        ImGui::Render();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Shows the console, switches `tab` on and clicks away the pop-up.
    void Open(const char* tab, ImVec2 pos = ImVec2(300, 40), ImVec2 size = ImVec2(700, 700)) {
        QOR::Console::Tabs()[tab] = true;
        tabPos = pos;
        tabSize = size;
        Frames(3);
        Click(ImVec2(5, 760));
    }
    void Click(ImVec2 at, int button = 0) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        Frame();
        io.MouseDown[button] = true;
        Frame();
        io.MouseDown[button] = false;
        Frame();
    }
    void Type(const char* text) {
        ImGui::GetIO().AddInputCharactersUTF8(text);
        Frame();
    }
    void Key(int key, bool shift = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.KeyShift = shift;
        io.KeysDown[key] = true;
        Frame();
        io.KeysDown[key] = false;
        io.KeyShift = false;
        Frame();
    }
    // Places the window of the next Begin at the test's spot.
    void PlaceTab() {
        ImGui::SetNextWindowPos(tabPos);
        ImGui::SetNextWindowSize(tabSize);
    }
    // The text the frame's first window after `before` shows: `tab` draws
    // that window (ImGui's log ends with the window).
    std::string TextOf(const std::function<void()>& tab) {
        captured().clear();
        ImGui::NewFrame();
        QOR::Console::Draw(game->debugMode);
        ImGui::LogToClipboard(0);
        tab();
        ImGui::LogFinish();
        ImGui::Render();
        return captured();
    }
    static ImGuiWindow* Window(const char* name) {
        ImGuiWindow* window = ImGui::FindWindowByName(name);
        return window && window->Active ? window : nullptr;
    }
    // The child window of `parent` whose name contains `part`.
    static ImGuiWindow* Child(ImGuiWindow* parent, const char* part) {
        if (!parent)
            return nullptr;
        for (ImGuiWindow* child : parent->DC.ChildWindows)
            if (std::string(child->Name).find(part) != std::string::npos)
                return child;
        return nullptr;
    }
    // The screen spot of the given line of a window's content: lines of
    // `lineHeight` (a frame line by default) from its first line.
    static ImVec2 Line(ImGuiWindow* window, float line, float x = 20, float lineHeight = 0) {
        const float step = lineHeight > 0 ? lineHeight : ImGui::GetFrameHeightWithSpacing();
        return ImVec2(window->DC.CursorStartPos.x + x, window->DC.CursorStartPos.y + step * line + step / 2 - 2);
    }
    static float TextLine() { return ImGui::GetTextLineHeightWithSpacing(); }

    static std::string& captured() {
        static std::string text;
        return text;
    }
    static void CaptureText(void*, const char* text) { captured() = text ? text : ""; }

    Brask::Ptr<QORTest::TestGame> game;
    std::function<void()> draw;
    ImVec2 tabPos{300, 40}, tabSize{700, 700};
};
