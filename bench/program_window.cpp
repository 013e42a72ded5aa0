// What a person waits for when starting the program: the built program is
// started as its own process, as from a desktop, and its window on the X
// server is watched from outside by reading its pixels (XGetImage every few
// milliseconds), so nothing in the program changes for the measurement.
// Each run is timed from the process's start to
//   window_ms:      the first time its window is on the screen;
//   first_drawn_ms: the first time the window shows anything but black;
//   menu_ms:        the first time the window shows the main menu and keeps
//                   showing it (the mean; menu_min_ms and menu_median_ms
//                   beside it, as a busy machine spreads the runs).
// The main menu's picture is learnt from an untimed first start (which also
// warms the disk), run until the window has stayed the same for a while.
// Every start gets a fresh ram:// drive holding one local profile, so the
// menu comes up without the first-launch profile dialog or the news window.
//
// Needs an X server: xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_program_window
#include "BraskConfig.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The window is read every few milliseconds; every 8th pixel of every 20th
// row is compared (rows are read one by one: fewer of them keep the watcher
// from taking the processor the program needs).
constexpr auto kPollInterval = std::chrono::milliseconds(4);
constexpr int kSampleStep = 8;
constexpr int kRowStep = 20;
// A sample is black when no channel is above this.
constexpr int kBlackLevel = 16;
// A frame is drawn when this share of its samples is not black.
constexpr double kDrawnShare = 0.02;
// Two samples are the same colour when their channels differ by this much
// in sum at most; two frames are the same picture when this share of their
// samples is (the menu animates a little: the share leaves room for it).
constexpr int kSameColour = 48;
constexpr double kSameShare = 0.95;
// The learning start waits this long at least, then until the picture has
// stayed the same for kSettled.
constexpr auto kLearnAtLeast = std::chrono::seconds(6);
constexpr auto kSettled = std::chrono::seconds(2);
// A timed start is over once the menu has stayed for kMenuKept.
constexpr auto kMenuKept = std::chrono::milliseconds(500);
constexpr auto kGiveUp = std::chrono::seconds(60);

using Samples = std::vector<uint32_t>;

bool IsDrawn(const Samples& s) {
    size_t lit = 0;
    for (uint32_t p : s)
        if (((p >> 16) & 0xff) > kBlackLevel || ((p >> 8) & 0xff) > kBlackLevel || (p & 0xff) > kBlackLevel)
            ++lit;
    return !s.empty() && double(lit) >= kDrawnShare * double(s.size());
}

bool SamePicture(const Samples& a, const Samples& b) {
    if (a.empty() || a.size() != b.size())
        return false;
    size_t same = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const int d = std::abs(int((a[i] >> 16) & 0xff) - int((b[i] >> 16) & 0xff)) +
                      std::abs(int((a[i] >> 8) & 0xff) - int((b[i] >> 8) & 0xff)) +
                      std::abs(int(a[i] & 0xff) - int(b[i] & 0xff));
        if (d <= kSameColour)
            ++same;
    }
    return double(same) >= kSameShare * double(a.size());
}

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The top-level window the process with `pid` opened (SDL names its process
// in _NET_WM_PID), or 0.
Window FindWindowOf(Display* display, pid_t pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return 0;
    Window root = DefaultRootWindow(display), parent = 0, found = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &after, &data) == Success &&
            data && items == 1 && format == 32 && pid_t(*reinterpret_cast<unsigned long*>(data)) == pid)
            found = children[i];
        if (data)
            XFree(data);
    }
    if (children)
        XFree(children);
    return found;
}

int MaskShift(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// The window's samples as 0xRRGGBB, or nothing while it is not on the screen.
std::optional<Samples> ReadWindow(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        attributes.width < kSampleStep || attributes.height < kSampleStep)
        return std::nullopt;
    // A row a read: a few kilobytes each instead of the whole window.
    Samples samples;
    samples.reserve(size_t(attributes.width / kSampleStep) * size_t(attributes.height / kRowStep));
    for (int y = kRowStep / 2; y < attributes.height; y += kRowStep) {
        XImage* row = XGetImage(display, window, 0, y, unsigned(attributes.width), 1, AllPlanes, ZPixmap);
        if (!row)
            return std::nullopt;
        const int rs = MaskShift(row->red_mask), gs = MaskShift(row->green_mask), bs = MaskShift(row->blue_mask);
        for (int x = kSampleStep / 2; x < attributes.width; x += kSampleStep) {
            const unsigned long p = XGetPixel(row, x, 0);
            samples.push_back(uint32_t((((p & row->red_mask) >> rs) & 0xff) << 16 |
                                       (((p & row->green_mask) >> gs) & 0xff) << 8 |
                                       (((p & row->blue_mask) >> bs) & 0xff)));
        }
        XDestroyImage(row);
    }
    return samples;
}

// A fresh ram:// drive with one local profile, active, whose player has read
// the news (the first start's news window would cover the menu).
bool MakeRamDrive(const std::filesystem::path& ram) {
    std::error_code error;
    std::filesystem::create_directories(ram / "profiles", error);
    if (error)
        return false;
    Brask::Ptr<Brask::Config> list = Brask::Config::LoadFromYamlString(
        Brask::String(R"({"activeProfile": "Ada", "profiles": [{"name": "Ada", "gender": 0}]})"));
    Brask::String binary;
    if (!list || !list->SaveAsBinaryString(binary, Brask::Config::COMPRESSION_ZLIB_TWOFISH))
        return false;
    std::ofstream profiles(ram / "profiles" / "profiles_config.v2", std::ios::binary);
    profiles.write(binary.c_str(), binary.getLength());
    // File names on the drives are folded to lower case.
    std::ofstream news(ram / "seennews.yaml");
    news << "version: 2147483647\n";
    return bool(profiles) && bool(news);
}

struct Start {
    double windowMs = -1;
    double firstDrawnMs = -1;
    double menuMs = -1;
    Samples last;
    std::string error;
};

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Starts the program and watches its window. With no `menu` picture the
// start runs until the picture has settled and returns it in `last`;
// with one it runs until the window has shown it for kMenuKept.
Start RunProgram(Display* display, const std::filesystem::path& ram, const Samples* menu) {
    Start run;
    if (!MakeRamDrive(ram)) {
        run.error = "cannot make the ram drive";
        return run;
    }
    std::vector<std::string> args = {VURN_APP_PATH, std::string("--s3e:RomPath=") + VURN_ROM_DIR,
                                     "--s3e:RamPath=" + ram.string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    // The program's console output would mix with the benchmark's table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, VURN_APP_PATH, &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        run.error = "cannot start the program";
        return run;
    }
    Window window = 0;
    Samples settled;
    Clock::time_point settledSince = start;
    Clock::time_point menuSince{};
    bool inMenu = false;
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (now - start > kGiveUp) {
            run.error = "the program never showed the main menu";
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = 0;
            run.error = "the program ended before the main menu";
            break;
        }
        if (!window)
            window = FindWindowOf(display, pid);
        std::optional<Samples> frame = window ? ReadWindow(display, window) : std::nullopt;
        const Clock::time_point seen = Clock::now();
        if (frame && run.windowMs < 0)
            run.windowMs = MsBetween(start, now);
        if (frame && IsDrawn(*frame)) {
            if (run.firstDrawnMs < 0)
                run.firstDrawnMs = MsBetween(start, now);
            if (!menu) {
                if (!SamePicture(*frame, settled)) {
                    settled = *frame;
                    settledSince = now;
                } else if (seen - start >= kLearnAtLeast && seen - settledSince >= kSettled) {
                    run.last = *frame;
                    break;
                }
            } else if (SamePicture(*frame, *menu)) {
                if (!inMenu)
                    menuSince = now;
                inMenu = true;
                if (seen - menuSince >= kMenuKept) {
                    run.menuMs = MsBetween(start, menuSince);
                    break;
                }
            } else {
                inMenu = false;
            }
        }
        std::this_thread::sleep_until(now + kPollInterval);
    }
    if (pid > 0) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(ram, ignored);
    return run;
}

void BM_ProgramWindowToMainMenu(benchmark::State& state) {
    Display* display = getenv("DISPLAY") ? XOpenDisplay(nullptr) : nullptr;
    if (!display) {
        state.SkipWithError("no X display: run under xvfb-run -a -s \"-screen 0 1280x800x24\"");
        for (auto _ : state) {
        }
        return;
    }
    XSetErrorHandler(&IgnoreXError);
    // The program opens its window on this display, with SDL's X11 driver.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("S3E_QUIET", "1", 0);
    char pattern[] = "/tmp/vurn-bench-window-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary folder");
        XCloseDisplay(display);
        return;
    }
    const std::filesystem::path folder(pattern);
    int starts = 0;
    Start learn = RunProgram(display, folder / "learn", nullptr);
    if (!learn.error.empty())
        state.SkipWithError(learn.error.c_str());
    double window = 0, first = 0, menu = 0;
    std::vector<double> menus;
    for (auto _ : state) {
        if (!learn.error.empty())
            break;
        Start run = RunProgram(display, folder / ("run" + std::to_string(starts)), &learn.last);
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        state.SetIterationTime(run.menuMs / 1000.0);
        window += run.windowMs;
        first += run.firstDrawnMs;
        menu += run.menuMs;
        menus.push_back(run.menuMs);
        ++starts;
    }
    if (starts > 0) {
        std::sort(menus.begin(), menus.end());
        state.counters["window_ms"] = window / starts;
        state.counters["first_drawn_ms"] = first / starts;
        state.counters["menu_ms"] = menu / starts;
        state.counters["menu_min_ms"] = menus.front();
        state.counters["menu_median_ms"] = menus[menus.size() / 2];
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    XCloseDisplay(display);
}
BENCHMARK(BM_ProgramWindowToMainMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
