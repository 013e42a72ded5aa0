#include "TableDriver.h"

#include "BraskBaseApp.h"
#include "BraskBaseGame.h"
#include "BraskBaseScene.h"
#include "BraskConsoleLog.h"
#include "BraskGestureEngine.h"
#include "BraskVirtualScreen.h"
#include "ImageFixtures.h"
#include "QORBMLabel.h"
#include "QORComponent.h"
#include "QORScene.h"
#include "QORStringManager.h"
#include "VURNEndOfGameDialog.h"
#include "VURNGame.h"
#include "VURNProgram.h"
#include "s3eDevice_internal.h"
#include "s3eSurface.h"
#include "s3eWindow.h"

#include <bgfx/bgfx.h>
#include <bgfx/frames.h>
#include <gtest/gtest.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

namespace TableTest {

namespace {

// One frame of game time at the program's 60 frames a second.
// Frames the program may run after the script's end before it must have exited.
constexpr int kFramesToExit = 600;
// Frames a component may take to come to rest before it is clicked.
constexpr int kSettleFrames = 60;

TableDriver* g_driver = nullptr;
int64_t g_clockNs = 1000000000;
std::mutex g_logMutex;
std::vector<std::string> g_log;

uint64_t ClockMs() { return uint64_t(g_clockNs / 1000000); }

void KeepLog(bool error, const Brask::String& category, const Brask::String& text) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log.push_back(std::string(error ? "error " : "info ") + category.c_str() + ": " + text.c_str());
}

// Every platform frame pumps SDL's queue: the platform skips the pump of a
// yield that follows the last one by less than 10 ms of real time.
void Pump() {
    const int64 now = s3eTimerGetMs_internal();
    if (now >= 20)
        s3eDeviceSetLastYieldTime(uint64(now - 20));
    s3eDeviceYield(0);
}

void PushMouse(uint32_t type, SDL_Point at) {
    SDL_Event e = {};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = at.x;
        e.motion.y = at.y;
        e.motion.state = 0;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = at.x;
        e.button.y = at.y;
    }
    SDL_PushEvent(&e);
}

} // namespace

struct TableDriver::Sync {
    std::mutex mutex;
    std::condition_variable turn;
    std::thread script;
};

// The platform calls the main loop makes, with the stepped clock and the
// driver's turn after each frame's swap.
struct DriverHooks {
    static Brask::AppPlatform Platform() {
        Brask::AppPlatform real = Brask::BaseApp::GetRealPlatform();
        Brask::AppPlatform p = real;
        p.checkQuit = [] { return s3eDeviceCheckQuitRequest() != 0 || (g_driver && g_driver->stopRequested); };
        p.getMs = [] { return ClockMs(); };
        p.getNs = [] { return g_clockNs; };
        // A yield moves the stepped clock on by at least a millisecond: the
        // loop yields until a whole frame time has passed on the millisecond
        // clock, and yields that took no time would never get there.
        p.yield = [](int ms) {
            g_clockNs += int64_t(std::max(ms, 1)) * 1000000;
            Pump();
        };
        p.swapBuffers = [] {
            s3eSurfaceSwapBuffers();
            if (g_driver)
                g_driver->OnFrame();
        };
        return p;
    }
    static int Entry() {
        return VURN::RunProgram([](Brask::BaseApp& app, VURN::Game& game) {
            g_driver->app = &app;
            g_driver->game = &game;
            if (g_driver->beforeStart)
                g_driver->beforeStart();
            if (Brask::GestureEngine* gestures = Brask::BaseApp::GetGestureEngine())
                gestures->SetClock(&ClockMs);
        });
    }
};

TableDriver::TableDriver(std::string runName, int windowWidth, int windowHeight)
    : TableDriver(runName, std::filesystem::path(TEST_BINARY_DIR) / "table" / runName, windowWidth, windowHeight) {}

TableDriver::TableDriver(std::string runName, std::filesystem::path runFolder, int windowWidth, int windowHeight)
    : name(std::move(runName)), width(windowWidth), height(windowHeight), folder(std::move(runFolder)),
      sync(new Sync()) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "ram");
}

TableDriver::TableDriver(std::string runName, std::filesystem::path runFolder, EarlierRun earlier)
    : name(std::move(runName)), width(kWidth), height(kHeight), folder(std::move(runFolder)), sync(new Sync()) {
    if (earlier == EarlierRun::Emptied)
        std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "ram");
}

TableDriver::~TableDriver() { delete sync; }

bool TableDriver::Run(const std::function<void()>& script, int maxFrames) {
    // Without a driver named by the caller, a display means X11 and none
    // the dummy driver (the no-op renderer).
    if (!getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", getenv("DISPLAY") ? "x11" : "dummy", 1);
    frameLimit = maxFrames;
    g_driver = this;
    g_clockNs = 1000000000;
    {
        std::lock_guard<std::mutex> lock(g_logMutex);
        g_log.clear();
    }
    Brask::ConsoleLog::SetSink(&KeepLog);
    Brask::BaseApp::SetPlatform(DriverHooks::Platform());
    const std::string rom = std::string("--s3e:RomPath=") + VURN_ROM_DIR;
    const std::string ram = "--s3e:RamPath=" + (folder / "ram").string();
    const std::string windowWidth = "--s3e:WinWidth=" + std::to_string(width);
    const std::string windowHeight = "--s3e:WinHeight=" + std::to_string(height);
    // The program keeps its trace log in the Documents folder of its home:
    // the run's folder stands in for the home, so the log searched for
    // missing resources afterwards is this run's.
    std::filesystem::create_directories(folder / "Documents");
    const char* home = getenv("HOME");
    const std::optional<std::string> savedHome = home ? std::optional<std::string>(home) : std::nullopt;
    setenv("HOME", folder.c_str(), 1);
    std::vector<std::string> args = {"vurn", rom, ram, windowWidth, windowHeight, "--s3e:SysTraceToFile=1", "--s3e:SysTrace=1"};
    args.insert(args.end(), programOptions.begin(), programOptions.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    sync->script = std::thread([this, script] { ScriptThread(script); });
    const int result = s3ePlatformRun(int(args.size()), argv.data(), &DriverHooks::Entry, g_s3eModules,
                                      g_s3eModuleCount);
    if (savedHome)
        setenv("HOME", savedHome->c_str(), 1);
    else
        unsetenv("HOME");
    std::printf("%s: %d frames, %u drawn (%u of them only where they changed), %u left as the window showed them\n",
                name.c_str(), frame, unsigned(framesDrawn), unsigned(framesInPart), unsigned(framesUnchanged));
    // The program has ended: a script still waiting for frames is told so.
    {
        std::unique_lock<std::mutex> lock(sync->mutex);
        programEnded = true;
        scriptTurn = true;
        sync->turn.notify_all();
    }
    if (sync->script.joinable())
        sync->script.join();
    Brask::BaseApp::SetPlatform(Brask::BaseApp::GetRealPlatform());
    Brask::ConsoleLog::SetSink(nullptr);
    g_driver = nullptr;
    EXPECT_EQ(0, result) << "the program's exit code";
    EXPECT_FALSE(stopRequested) << "the program was stopped after " << frame << " frames";
    EXPECT_TRUE(scriptDone) << "the script did not come to its end";
    const std::vector<std::string> missing = MissingResources();
    for (size_t i = 0; i < missing.size() && i < 20; ++i)
        ADD_FAILURE() << "the program's log names something missing: " << missing[i];
    EXPECT_TRUE(missing.empty()) << missing.size() << " lines of the log name a missing picture, font or text";
    return result == 0 && !stopRequested && scriptDone;
}

void TableDriver::OnFrame() {
    ++frame;
    const bgfx::FrameCounts counts = bgfx::getFrameCounts();
    framesDrawn = counts.drawn;
    framesUnchanged = counts.unchanged;
    framesInPart = counts.inPart;
    if (!shotRequested.empty()) {
        SaveFrame();
        shotRequested.clear();
    }
    // SDL's window calls belong on the program's thread.
    if (resizeWidth > 0) {
        if (SDL_Window* window = s3eGetSDLWindow()) {
            // The program opens full screen; only a window has edges to drag.
            if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)
                SDL_SetWindowFullscreen(window, 0);
            SDL_SetWindowSize(window, resizeWidth, resizeHeight);
        }
        resizeWidth = resizeHeight = 0;
    }
    if (drawOnlyShots)
        bgfx::setDrawingPaused(true);
    if (everyFrame)
        everyFrame();
    if (frame > frameLimit) {
        stopRequested = true;
        return;
    }
    // A script that has ended leaves the program a few seconds to exit.
    if (scriptDone) {
        if (++framesAfterScript > kFramesToExit)
            stopRequested = true;
        return;
    }
    if (framesToRun > 0) {
        --framesToRun;
        return;
    }
    HandToScript();
}

void TableDriver::HandToScript() {
    std::unique_lock<std::mutex> lock(sync->mutex);
    scriptTurn = true;
    sync->turn.notify_all();
    sync->turn.wait(lock, [this] { return !scriptTurn; });
}

void TableDriver::HandToLoop() {
    std::unique_lock<std::mutex> lock(sync->mutex);
    scriptTurn = false;
    sync->turn.notify_all();
    sync->turn.wait(lock, [this] { return scriptTurn; });
}

bool TableDriver::Frames(int count) {
    if (programEnded)
        return false;
    framesToRun = std::max(0, count - 1);
    HandToLoop();
    return !programEnded;
}

bool TableDriver::WaitFor(const std::function<bool()>& done, int maxFrames, double minSeconds) {
    const auto start = std::chrono::steady_clock::now();
    const auto waited = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    for (int i = 0; i <= maxFrames || waited() < minSeconds; ++i) {
        if (programEnded)
            return false;
        if (done())
            return true;
        Frames(1);
    }
    return false;
}

bool TableDriver::Shown(const QOR::Component* component) {
    for (const QOR::Component* c = component; c; c = c->GetParent())
        if (!c->IsVisible())
            return false;
    return component != nullptr;
}

QOR::Component* TableDriver::EndOfGameWayOn(VURN::EndOfGameDialog& dialog) {
    // The page's own button: a page's buttons stay in the tree when another
    // page shows.
    QOR::Component* own = nullptr;
    switch (dialog.GetViewType()) {
    case VURN::EndOfGameDialog::VIEW_EXPERIENCE: own = (QOR::Component*)dialog.GetXpContinueButton(); break;
    case VURN::EndOfGameDialog::VIEW_RANK: own = (QOR::Component*)dialog.GetFinishButton(); break;
    default: own = (QOR::Component*)dialog.GetContinueButton(); break;
    }
    if (Shown(own))
        return own;
    for (QOR::Component* each : {(QOR::Component*)dialog.GetContinueButton(),
                                 (QOR::Component*)dialog.GetXpContinueButton(), (QOR::Component*)dialog.GetFinishButton()})
        if (Shown(each))
            return each;
    return nullptr;
}

namespace {

// The first shown component of a tree, depth first from the last child
// (drawn on top), that matches.
QOR::Component* Search(QOR::Component* root, const std::function<bool(QOR::Component&)>& match) {
    if (!root || !root->IsVisible())
        return nullptr;
    const auto& children = root->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QOR::Component* found = Search(it->get(), match))
            return found;
    return match(*root) ? root : nullptr;
}

QOR::Component* SearchScenes(VURN::Game* game, const std::function<bool(QOR::Component&)>& match) {
    // Nothing can be clicked through the loading screen.
    if (!game || game->IsLoadingSceneShown())
        return nullptr;
    for (unsigned i = game->GetScenesCount(); i-- > 0;) {
        auto* scene = dynamic_cast<QOR::Scene*>(game->GetScene(i));
        if (!scene || scene->IsInputPaused() || scene->IsStopped())
            continue;
        if (QOR::Component* found = Search(scene->GetRootArea(), match))
            return found;
    }
    return nullptr;
}

} // namespace

QOR::Component* TableDriver::Named(const char* wanted) const {
    return SearchScenes(game, [wanted](QOR::Component& c) { return c.GetName() == wanted; });
}

QOR::Component* TableDriver::Named(const char* wanted, QOR::Component* within) {
    return Shown(within) ? Search(within, [wanted](QOR::Component& c) { return c.GetName() == wanted; }) : nullptr;
}

QOR::Component* TableDriver::Find(const std::function<bool(QOR::Component&)>& match) const {
    return SearchScenes(game, match);
}

QOR::Component* TableDriver::Showing(const Brask::String& text) const {
    return SearchScenes(game, [&text](QOR::Component& c) {
        const auto* label = dynamic_cast<const QOR::Label*>(&c);
        return label && label->GetText() && text == label->GetText();
    });
}

Brask::String TableDriver::Text(const char* table, const char* key) const {
    Brask::Ptr<QOR::StringManager> strings = game ? game->GetStringManager(table) : nullptr;
    return strings ? strings->GetText(key) : Brask::String(key);
}

SDL_Point TableDriver::ToWindow(float x, float y) const {
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    if (!screen)
        return SDL_Point{int(x), int(y)};
    const CIwFMat& m = screen->virtualToSurface;
    return SDL_Point{int(x * m.m[0][0] + m.t.x), int(y * m.m[1][1] + m.t.y)};
}

bool TableDriver::Settle(QOR::Component* component) {
    // A person waits for a thing that slides in to stop before clicking it.
    CIwFVec2 last = component->GetWorldPosOfCenter2();
    for (int i = 0; i < kSettleFrames; ++i) {
        Frames(2);
        if (!Shown(component))
            return false;
        const CIwFVec2 now = component->GetWorldPosOfCenter2();
        if (now.x == last.x && now.y == last.y)
            return true;
        last = now;
    }
    return true;
}

bool TableDriver::Click(QOR::Component* component) {
    if (!Shown(component))
        return false;
    Brask::RefCountedPtr<QOR::Component> keep(component);
    if (!Settle(component))
        return false;
    return Perform(component, PointerTest::TapOn(*component));
}

bool TableDriver::Perform(QOR::Component* on, const PointerTest::PointerAction& action) {
    if (!Shown(on))
        return false;
    TableDelivery delivery(*this);
    PointerTest::Perform(delivery, action);
    return true;
}

void TableDelivery::Press(CIwFVec2 at) { PushMouse(SDL_MOUSEBUTTONDOWN, SDL_Point{int(at.x), int(at.y)}); }
void TableDelivery::Move(CIwFVec2 at) { PushMouse(SDL_MOUSEMOTION, SDL_Point{int(at.x), int(at.y)}); }
void TableDelivery::Release(CIwFVec2 at) { PushMouse(SDL_MOUSEBUTTONUP, SDL_Point{int(at.x), int(at.y)}); }
void TableDelivery::Frame(float) { table.Frames(1); }

bool TableDriver::ResizeWindow(int newWidth, int newHeight) {
    resizeWidth = newWidth;
    resizeHeight = newHeight;
    Frames(1);
    const bool taken = WaitFor(
        [&] {
            const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
            return screen && int(screen->surfaceWidth) == newWidth && int(screen->surfaceHeight) == newHeight;
        },
        300);
    if (!taken) {
        const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
        int windowWidth = 0, windowHeight = 0;
        if (SDL_Window* window = s3eGetSDLWindow())
            SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        ADD_FAILURE() << "the window was sized to " << newWidth << " x " << newHeight << "; SDL's window is "
                      << windowWidth << " x " << windowHeight << ", the game's surface "
                      << (screen ? screen->surfaceWidth : 0) << " x " << (screen ? screen->surfaceHeight : 0);
    }
    width = newWidth;
    height = newHeight;
    // Frames drawn whole at the new size. Mesa's X11 back buffer is made
    // anew at the first swap after a resize, so reading it back then finds
    // it empty; a screen that stands still draws no later frame by itself,
    // and its screenshot would be black.
    for (int whole = 0; whole < 2; ++whole) {
        bgfx::setDrawingPaused(true);
        bgfx::setDrawingPaused(false);
        Frames(1);
    }
    Frames(1);
    return taken;
}

void TableDriver::Key(SDL_Scancode code) {
    for (bool down : {true, false}) {
        SDL_Event event = {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = code;
        event.key.keysym.sym = SDL_GetKeyFromScancode(code);
        SDL_PushEvent(&event);
        Frames(3);
    }
    Frames(20);
}

bool TableDriver::CloseWindow() {
    SDL_Event close = {};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    for (int i = 0; i < kFramesToExit && !programEnded; ++i)
        Frames(1);
    return programEnded;
}

void TableDriver::Type(const std::string& text) {
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    for (char c : text) {
        event.text.text[0] = c;
        event.text.text[1] = 0;
        SDL_PushEvent(&event);
        Frames(2);
    }
    Frames(10);
}

bool TableDriver::DrawsForReal() const {
    return bgfx::getRendererType() != bgfx::RendererType::Noop;
}

std::string TableDriver::Screenshot(const std::string& shot) {
    const std::string path = ShootNextFrame(shot);
    if (!path.empty())
        Frames(2);
    return path;
}

std::string TableDriver::ShootNextFrame(const std::string& shot) {
    if (!DrawsForReal())
        return "";
    shotRequested = (folder / (shot + ".png")).string();
    // The next frame is drawn whole, and saved. A frame the back end leaves
    // as the window shows it is not in the back buffer once the window has
    // been sized anew (its buffers are new): the pause makes the next frame
    // draw the whole window in any case.
    bgfx::setDrawingPaused(true);
    bgfx::setDrawingPaused(false);
    return shotRequested;
}

void TableDriver::SaveFrame() {
    std::vector<uint8_t> rows(size_t(width) * height * 4);
    std::vector<uint8_t>& flipped = lastFrame;
    flipped.resize(rows.size());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[size_t(y) * width * 4], &rows[size_t(height - 1 - y) * width * 4], size_t(width) * 4);
    for (size_t i = 3; i < flipped.size(); i += 4)
        flipped[i] = 255;
    EXPECT_TRUE(ImageFixtures::WriteRgbaPng(shotRequested, width, height, flipped)) << shotRequested;
}

std::string TableDriver::Describe() const {
    std::string text;
    if (!game)
        return text;
    if (game->IsLoadingSceneShown())
        text += "[loading screen]\n";
    for (unsigned i = game->GetScenesCount(); i-- > 0;) {
        auto* scene = dynamic_cast<QOR::Scene*>(game->GetScene(i));
        if (!scene)
            continue;
        text += std::string("[") + scene->GetQORClassName() + (scene->IsInputPaused() ? ", input paused" : "") +
                (scene->IsStopped() ? ", stopped" : "") + "]";
        Search(scene->GetRootArea(), [&text](QOR::Component& c) {
            const auto* label = dynamic_cast<const QOR::Label*>(&c);
            if (label && label->GetText() && *label->GetText())
                text += std::string(" \"") + label->GetText() + "\"";
            else if (*c.GetName().c_str())
                text += std::string(" ") + c.GetName().c_str();
            return false;
        });
        text += "\n";
    }
    return text;
}

void TableDriver::Missing(const std::string& move, const std::string& phase) {
    const std::string shot = Screenshot("missing-" + std::to_string(frame));
    ADD_FAILURE() << "not on the screen: " << move << " (phase: " << phase << ")"
                  << (shot.empty() ? std::string("; no screenshot on the no-op renderer")
                                   : "; screenshot " + shot)
                  << "\nthe screen shows:\n"
                  << Describe();
}

std::vector<std::string> TableDriver::LogLines() const {
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> lock(g_logMutex);
        lines = g_log;
    }
    std::ifstream trace(folder / "Documents" / "iwtrace.txt");
    for (std::string line; std::getline(trace, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> TableDriver::MissingResources() const {
    // The resource manager's "missing texture/font/atlas/resource", the
    // card pictures', the string tables' "missing string key" and the
    // interface fonts' "font file ... is missing"; particle libraries' and
    // skeletons' "not found: <path>" and a string table that cannot load.
    static const char* const kMarks[] = {"missing ", " is missing", "There is no string with key", "not found: ",
                                         "cannot load string table"};
    std::vector<std::string> found;
    for (const std::string& line : LogLines())
        for (const char* mark : kMarks)
            if (line.find(mark) != std::string::npos) {
                found.push_back(line);
                break;
            }
    return found;
}

void TableDriver::ScriptThread(const std::function<void()>& script) {
    {
        std::unique_lock<std::mutex> lock(sync->mutex);
        sync->turn.wait(lock, [this] { return scriptTurn; });
    }
    // The script reads the screens as the loop's thread does: the engine
    // keeps its current game per thread.
    if (!programEnded) {
        Brask::currentGame = game;
        script();
        Brask::currentGame = nullptr;
    }
    std::unique_lock<std::mutex> lock(sync->mutex);
    scriptDone = true;
    scriptTurn = false;
    sync->turn.notify_all();
}

} // namespace TableTest
