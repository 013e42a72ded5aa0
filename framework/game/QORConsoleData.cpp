#include "QORConsoleData.h"

#include "BraskBaseGame.h"
#include "QORConsole.h"
#include "QORImGuiConsoleWidget.h"

#include <imgui.h>

#include <memory>
#include <mutex>

namespace QOR {

namespace {

std::unique_ptr<ConsoleData>& Instance() {
    static std::unique_ptr<ConsoleData> instance;
    return instance;
}

} // namespace

ConsoleData::ConsoleData() { Console::LoadTabs(); }

ConsoleData::~ConsoleData() { Console::Shutdown(); }

ConsoleData& ConsoleData::Get() {
    std::unique_ptr<ConsoleData>& instance = Instance();
    if (!instance)
        instance = std::make_unique<ConsoleData>();
    return *instance;
}

void ConsoleData::Release() { Instance().reset(); }

void ConsoleData::Draw(Brask::BaseGame& game) {
    Console::Draw(game.debugMode);
    QORTab(game);
    LoggerTab();
}

void ConsoleData::QORTab(Brask::BaseGame& game) {
    if (Console::BeginTab(Console::kMainWindow, true, ImGui::GetIO().Framerate,
                           int(game.requestedFrameRate))) {
        if (ImGui::BeginMenuBar()) {
            if (ImGui::BeginMenu("Windows")) {
                for (auto& [title, shown] : Console::Tabs())
                    ImGui::MenuItem(title.c_str(), nullptr, &shown);
                ImGui::EndMenu();
            }
            ImGui::EndMenuBar();
        }
        ImGui::PushItemWidth(-1);
        if (ImGui::Button("Draw debug"))
            game.drawDebug = !game.drawDebug;
        ImGui::SameLine();
        if (ImGui::Button("ImGui Demo"))
            Console::ShowImGuiDemo(!Console::IsImGuiDemoShown());
        ImGui::Separator();
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        ImGui::Text("Surface %d x %d", int(size.x), int(size.y));
        ImGui::PopItemWidth();
    }
    Console::EndTab();
}

void ConsoleData::LoggerTab() {
    if (Console::BeginTab("Console", false)) {
        ImGuiConsoleWidget& log = ImGuiConsoleWidget::GetInstance();
        std::lock_guard<std::recursive_mutex> hold(log.GetLock());
        log.Draw();
    }
    Console::EndTab();
}

} // namespace QOR
