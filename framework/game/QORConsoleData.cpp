#include "QORConsoleData.h"

#include "BraskBaseApp.h"
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskRenderer.h"
#include "BraskString.h"
#include "BraskVirtualScreen.h"
#include "QORConsole.h"
#include "QORGame.h"
#include "QORImGuiConsoleWidget.h"
#include "s3eScreenInsets.h"
#include "s3eWindow.h"

#include <SDL.h>
#include <bgfx/bgfx.h>
#include <imgui.h>

#include <memory>
#include <mutex>

namespace QOR {

namespace {

std::unique_ptr<ConsoleData>& Instance() {
    static std::unique_ptr<ConsoleData> instance;
    return instance;
}

const char* ConnectionStateName(Brask::NetClient::State state) {
    static const char* const kNames[] = {"INACTIVE",           "LOGGING_IN", "CONNECTING",
                                         "CONNECTING_WAITING", "CONNECTED",  "FAILED"};
    const int index = int(state);
    return index >= 0 && index < int(IM_ARRAYSIZE(kNames)) ? kNames[index] : "?";
}

// The account server: this client knows only the server of the active
// profile's account (the production server without one), so the choice
// lists that one server and typing further addresses is not offered.
void LoginServerChoice(Game& game) {
    const int selected = game.GetActiveLoginServerIndex();
    const char* name = Brask::LoginServer::GetLoginServerLegacyName(selected);
    if (ImGui::BeginCombo("##Login Server", name)) {
        ImGui::Selectable(name, true);
        ImGui::SetItemDefaultFocus();
        ImGui::EndCombo();
    }
}

// Smoothed loop timings in milliseconds: yield, update, draw, GPU, late update.
void FrameTimings() {
    static float smoothed[5] = {0, 0, 0, 0, 0};
    const int32_t samples[5] = {Brask::BaseApp::lastTimingYield, Brask::BaseApp::lastTimingUpdate,
                                Brask::BaseApp::lastTimingDraw, Brask::BaseApp::lastTimingBGFX,
                                Brask::BaseApp::lastTimingLateUpdate};
    float sum = 0;
    for (int i = 0; i < 5; ++i) {
        smoothed[i] = 0.95f * smoothed[i] + 0.05f * (float(samples[i]) / 1000000.0f);
        sum += smoothed[i];
    }
    ImGui::Text("Frame timing (budget at %.0f FPS: %.2f ms):", 60.0, 16.67);
    ImGui::Text("Yld %.2f Upd %.2f Drw %.2f GPU %.2f LUp %.2f = %.2f ms", smoothed[0], smoothed[1], smoothed[2],
                smoothed[3], smoothed[4], sum);
}

void StringStatistics() {
    static unsigned long long previousAllocations = 0, previousSaved = 0;
    const unsigned long long allocations = (unsigned long long)Brask::String::debugStatAllocations;
    const unsigned long long deallocations = (unsigned long long)Brask::String::debugStatDeallocations;
    const unsigned long long constant = (unsigned long long)Brask::String::debugStatSavedConstantAllocations;
    const unsigned long long small = (unsigned long long)Brask::String::debugStatSavedSmallAllocations;
    const unsigned long long saved = constant + small;
    ImGui::Text("String + %llu  - %llu = %llu (f: %llu, c: %llu, s: %llu, fcs: %llu)", allocations, deallocations,
                allocations - deallocations, allocations - previousAllocations, constant, small,
                saved - previousSaved);
    previousAllocations = allocations;
    previousSaved = saved;
}

void RendererStatistics(Game& game) {
    const Brask::Renderer* renderer = game.GetRenderer();
    const Brask::VirtualScreen* screen = game.GetVirtualScreen();
    float diagonal = -1, horizontal = -1, vertical = -1;
    const int display = int(s3eWindowGetDisplayIndex());
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 ||
        SDL_GetDisplayDPI(display < 0 ? 0 : display, &diagonal, &horizontal, &vertical) != 0)
        diagonal = horizontal = vertical = -1;
    ImGui::Text("Draws: %d (max %d) | %d x %d dpi %f,%f,%f", renderer ? int(renderer->lastDrawCalls) : 0,
                renderer ? int(renderer->maxDrawCalls) : 0, screen ? screen->surfaceWidth : 0,
                screen ? screen->surfaceHeight : 0, diagonal, horizontal, vertical);

    const s3eScreenInsetsCallbackData insets = s3eScreenInsetsGet();
    const s3eScreenInsetsValues& m = insets.screenInsets;
    const s3eScreenInsetsValues& g = insets.reserved;
    const s3eScreenInsetsValues& k = insets.keyboardInsets;
    ImGui::Text("Insets (LTRB) M %d %d %d %d, G: %d %d %d %d, I: %d %d %d %d", int(m.left), int(m.top),
                int(m.right), int(m.bottom), int(g.left), int(g.top), int(g.right), int(g.bottom), int(k.left),
                int(k.top), int(k.right), int(k.bottom));

    const bgfx::Caps* caps = bgfx::getCaps();
    ImGui::Text("Vert|Ind: %d | %d (max %d | %d) (lim %d | %d)", renderer ? int(renderer->lastVertexCount) : 0,
                renderer ? int(renderer->lastIndexCount) : 0, renderer ? int(renderer->maxVertexCount) : 0,
                renderer ? int(renderer->maxIndexCount) : 0, caps ? int(caps->limits.transientVbSize / 24) : 0,
                caps ? int(caps->limits.transientIbSize / 2) : 0);
}

} // namespace

ConsoleData::ConsoleData() { Console::LoadTabs(); }

ConsoleData::~ConsoleData() {
    ForgetScreenInsetsScene();
    Console::Shutdown();
}

ConsoleData& ConsoleData::Get() {
    std::unique_ptr<ConsoleData>& instance = Instance();
    if (!instance)
        instance = std::make_unique<ConsoleData>();
    return *instance;
}

void ConsoleData::Release() { Instance().reset(); }

void ConsoleData::Draw(Game& game) {
    Console::Draw(game.debugMode);
    QORTab(game);
    LoggerTab();
    ResTab();
    ComponentsListTab(game);
    ProfilesTab(game);
    ScreenInsetsTab(game);
}

void ConsoleData::QORTab(Game& game) {
    if (Console::BeginTab(Console::kMainWindow, true, ImGui::GetIO().Framerate, int(game.requestedFrameRate))) {
        if (ImGui::BeginMenuBar()) {
            if (ImGui::BeginMenu("Windows")) {
                for (auto& [title, shown] : Console::Tabs())
                    ImGui::MenuItem(title.c_str(), nullptr, &shown);
                ImGui::EndMenu();
            }
            ImGui::EndMenuBar();
        }
        ImGui::PushItemWidth(-1);
        LoginServerChoice(game);
        const Brask::NetClient* client = game.GetNetClient();
        ImGui::Text("Connection: %s", ConnectionStateName(client ? client->GetState() : Brask::NetClient::INACTIVE));
        ImGui::Separator();
        if (ImGui::Button("Draw debug"))
            game.drawDebug = !game.drawDebug;
        ImGui::SameLine();
        if (ImGui::Button("ImGui Demo"))
            Console::ShowImGuiDemo(!Console::IsImGuiDemoShown());
        ImGui::Separator();
        RendererStatistics(game);
        ImGui::Separator();
        FrameTimings();
        StringStatistics();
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

void ConsoleData::ComponentsListTab(Game& game) {
    if (Console::BeginTab("Components", false))
        componentsList.Content(game);
    Console::EndTab();
}

void ConsoleData::ComponentsLoaderTabContent(Game& game, ComponentsLoader* loader) {
    if (Console::BeginTab("Components Loader", false))
        loaderEditor.Content(game, loader);
    Console::EndTab();
}

} // namespace QOR
