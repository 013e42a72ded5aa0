#include "QORConsoleData.h"

#include "BraskBaseApp.h"
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskNetClientStatus.h"
#include "BraskRenderer.h"
#include "BraskString.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORConsole.h"
#include "QORGame.h"
#include "QORImGuiConsoleWidget.h"
#include "s3eScreenInsets.h"
#include "s3eWindow.h"

#include <SDL.h>
#include <bgfx/bgfx.h>
#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace QOR {

namespace {

std::unique_ptr<ConsoleData>& Instance() {
    static std::unique_ptr<ConsoleData> instance;
    return instance;
}

constexpr size_t kServerUrlBytes = 256;
constexpr float kDeleteWidth = 50;
constexpr float kSmallButtonWidth = 20;
constexpr float kBesideButtons = 60;
constexpr float kForceErrorWidth = 120;
constexpr const char* kForceErrorLabel = "Force login error";

// The main window's account-server box: choosing among the known servers or
// typing a new one.
struct ServerBox {
    bool adding = false;
    char url[kServerUrlBytes] = "";
};

ServerBox& Box() {
    static ServerBox box;
    return box;
}

// A built-in server by its name, a custom one by its URL; a built-in server
// without a configured host shows its name in the preview too.
Brask::String ServerLabel(int index, bool preview) {
    const Brask::String url = Brask::LoginServer::GetLoginServerURL(index);
    if (index < Brask::LoginServer::kBuiltInServerCount && (!preview || url.isEmpty()))
        return Brask::LoginServer::GetLoginServerLegacyName(index);
    return url;
}

// A button's width: the given one, or more when its label needs it (a
// larger font).
float ButtonWidth(const char* label, float least) {
    return std::max(least, ImGui::CalcTextSize(label).x + 2 * ImGui::GetStyle().FramePadding.x);
}

// Drops the last whole UTF-8 character of the text.
void DropLastCharacter(char* text) {
    size_t length = std::strlen(text);
    while (length > 0 && (text[length - 1] & 0xC0) == 0x80)
        --length;
    if (length > 0)
        --length;
    text[length] = 0;
}

// Typing a new server: Enter or "OK" adds it and selects it (the login
// server list refuses every address but https://), "<" takes back a
// character.
void AddingLoginServer(ServerBox& box) {
    const float back = ButtonWidth("<", kSmallButtonWidth), ok = ButtonWidth("OK", kSmallButtonWidth);
    const float beside = std::max(kBesideButtons, back + ok + 2 * ImGui::GetStyle().ItemSpacing.x);
    ImGui::PushItemWidth(ImGui::GetContentRegionAvail().x - beside);
    bool done = ImGui::InputText("##New login URL", box.url, sizeof box.url, ImGuiInputTextFlags_EnterReturnsTrue);
    ImGui::PopItemWidth();
    if (box.url[0]) {
        ImGui::SameLine();
        if (ImGui::Button("<", ImVec2(back, 0)))
            DropLastCharacter(box.url);
    }
    ImGui::SameLine();
    done = ImGui::Button("OK", ImVec2(ok, 0)) || done;
    if (!done)
        return;
    Brask::String url(box.url);
    url.Trim();
    if (!url.isEmpty())
        Brask::LoginServer::AddCustomLoginServerURL(url, true);
    box.adding = false;
    box.url[0] = 0;
}

// The account server the next sign-in of a new account uses: the known
// servers (a deleted custom one only while selected), "+++ Add new login
// URL +++", and "Delete" beside a selected custom server.
void LoginServerChoice() {
    ServerBox& box = Box();
    if (box.adding) {
        AddingLoginServer(box);
        return;
    }
    const int selected = Brask::LoginServer::GetSelectedLoginServerIndex();
    const bool custom = selected >= Brask::LoginServer::kBuiltInServerCount;
    const float deleteWidth = ButtonWidth("Delete", kDeleteWidth);
    const float beside = std::max(kBesideButtons, deleteWidth + ImGui::GetStyle().ItemSpacing.x);
    ImGui::PushItemWidth(custom ? ImGui::GetContentRegionAvail().x - beside : -1);
    if (ImGui::BeginCombo("##Login Server", ServerLabel(selected, true).c_str())) {
        for (int index = 0; index < Brask::LoginServer::GetAvailableLoginServerCount(); ++index) {
            const Brask::String label = ServerLabel(index, false);
            if (!Brask::LoginServer::IsUsableLoginServerURL(label) && index != selected)
                continue;
            ImGui::PushID(index);
            if (ImGui::Selectable(label.isEmpty() ? Brask::LoginServer::kDeletedLoginServerURL : label.c_str(),
                                  index == selected))
                Brask::LoginServer::SelectLoginServerURL(index);
            if (index == selected)
                ImGui::SetItemDefaultFocus();
            ImGui::PopID();
        }
        if (ImGui::Selectable("+++ Add new login URL +++"))
            box.adding = true;
        ImGui::EndCombo();
    }
    ImGui::PopItemWidth();
    if (custom) {
        ImGui::SameLine();
        if (ImGui::Button("Delete", ImVec2(deleteWidth, 0))) {
            // Marked, not emptied: an empty line is dropped at the next start,
            // which would move every later server, and the accounts on them,
            // down by one.
            Brask::LoginServer::SetCustomLoginServerURL(selected, Brask::LoginServer::kDeletedLoginServerURL);
            Brask::LoginServer::SelectLoginServerURL(0);
        }
    }
}

// Where the "Force login error" input begins in the main window.
float ForceErrorX() {
    const float label = ImGui::CalcTextSize(kForceErrorLabel).x + ImGui::GetStyle().ItemInnerSpacing.x;
    return ImGui::GetWindowContentRegionMax().x - kForceErrorWidth - label;
}

// The net client's status, with the whole seconds until its next attempt
// while one is due; beside it the error every account-server request is to
// read as until it is set back to 0.
void ConnectionStatus(Game& game) {
    const Brask::NetClient* client = game.GetNetClient();
    const Brask::NetClientStatus status = client ? client->AnalyzeState() : Brask::NetClientStatus();
    const char* name = Brask::NetClientStatus::ToString(status.state);
    const int64_t wait = status.time - Brask::Utils::GetTimeSinceEpochMS();
    if (status.time != 0 && wait > 0)
        ImGui::Text("%s %s (%d s)", name, status.message.c_str(), int((wait + 999) / 1000));
    else
        ImGui::Text("%s %s", name, status.message.c_str());
    // At the right edge, where a changing status does not move it.
    ImGui::SameLine();
    const float right = ForceErrorX();
    if (ImGui::GetCursorPosX() < right)
        ImGui::SetCursorPosX(right);
    ImGui::PushItemWidth(kForceErrorWidth);
    ImGui::InputInt(kForceErrorLabel, &Brask::LoginServer::debugForceError, 1, 100);
    ImGui::PopItemWidth();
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
        LoginServerChoice();
        ConnectionStatus(game);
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
