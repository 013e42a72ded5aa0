#pragma once
// A person at the table: runs the real program (the platform layer, the
// engine's application object and the game, as the program's entry builds
// them) in a 1280 x 800 window and plays through SDL's event queue alone.
// Under SDL's X11 or offscreen driver the OpenGL back end draws; under the
// dummy driver the no-op renderer does and no screenshot can be taken.
//
// The main loop runs on the calling thread with a stepped clock (every
// frame is 1/60 s of game time, without pacing). The script runs on its
// own thread in lock-step with the loop: while it looks at the screens and
// pushes events, the loop waits; while frames run, the script waits.
#include <SDL.h>

#include "BraskString.h"
#include "MovePointer.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace QOR {
class Component;
}
namespace Brask {
class BaseApp;
}
namespace VURN {
class EndOfGameDialog;
class Game;
}

namespace TableTest {

class TableDriver;

// The board's pointer actions delivered as mouse events in SDL's queue,
// with the table's frames between the contacts.
class TableDelivery : public PointerTest::PointerDelivery {
public:
    explicit TableDelivery(TableDriver& table) : table(table) {}
    void Press(CIwFVec2 at) override;
    void Move(CIwFVec2 at) override;
    void Release(CIwFVec2 at) override;
    void Frame(float ms) override;

private:
    TableDriver& table;
};

class TableDriver {
public:
    // `name` names the run: its "ram://" folder and screenshots live in
    // the test program's folder under "table/<name>".
    explicit TableDriver(std::string name, int windowWidth = kWidth, int windowHeight = kHeight);
    // The same with the run's folder named by the caller (a program of
    // several runs keeps each in a folder of its own); emptied first.
    TableDriver(std::string name, std::filesystem::path runFolder, int windowWidth = kWidth,
                int windowHeight = kHeight);
    // What an earlier run left in the folder: emptied, or kept for the
    // program started again (its profile, options and files as it left them).
    enum class EarlierRun { Emptied, Kept };
    TableDriver(std::string name, std::filesystem::path runFolder, EarlierRun earlier);
    ~TableDriver();

    // Runs the program until it exits, with `script` played from its first
    // frame; false (and a test failure) when the program did not start or
    // had to be stopped after `maxFrames` frames.
    bool Run(const std::function<void()>& script, int maxFrames);

    // Runs before the game starts, with the drives set up (for files a
    // person's earlier sessions left, such as a profile).
    std::function<void()> beforeStart;
    // Options given to the program after the driver's own (such as the
    // account server to sign in at).
    std::vector<std::string> programOptions;
    // On OpenGL, only the frames saved as screenshots are drawn: a run of
    // many thousand frames drawn by Mesa's software driver takes hours.
    bool drawOnlyShots = false;

    // ---- for the script ----
    // Lets `count` frames run; false once the program has ended.
    bool Frames(int count);
    // Lets frames run until `done` holds, at most `maxFrames`; false when
    // it never did. With `minSeconds`, it does not give up before that much
    // real time has passed either: on the no-op renderer frames are not paced,
    // and what the program loads on its own threads takes real time, longer
    // on a busy machine with few cores.
    bool WaitFor(const std::function<bool()>& done, int maxFrames, double minSeconds = 0);
    bool Ended() const { return programEnded; }
    // Frames the program has run.
    int FrameCount() const { return frame; }
    // Called after every frame the program runs, also those a step runs on
    // its own (a move, a click), while the script waits: for what shows only
    // for a moment. Empty to stop.
    std::function<void()> everyFrame;

    // The topmost visible component of a scene taking input, found by its
    // name, by the text it shows, or by its picture; null when none shows.
    QOR::Component* Named(const char* name) const;
    // The same within a component shown on the screen.
    static QOR::Component* Named(const char* name, QOR::Component* within);
    QOR::Component* Showing(const Brask::String& text) const;
    // The topmost visible component of a scene taking input that matches.
    QOR::Component* Find(const std::function<bool(QOR::Component&)>& match) const;
    // The English text of a key of a string table ("common", "gameStrings").
    Brask::String Text(const char* table, const char* key) const;

    // A click (press and release) at the centre of a component, with the
    // frames a person's click takes; false when it is not on the screen.
    bool Click(QOR::Component* component);
    // A pointer action of the board, once the components it starts on
    // have come to rest; false when `on` is not on the screen.
    bool Perform(QOR::Component* on, const PointerTest::PointerAction& action);
    // A person sizes the window: the program's thread gives the window the
    // size through SDL (whose window events tell the program), then frames
    // run until the game's virtual screen has taken it; false when it never
    // did. Screenshots and window positions follow the new size.
    bool ResizeWindow(int newWidth, int newHeight);
    // A key press and release.
    void Key(SDL_Scancode code);
    // The window's close button, as SDL tells of it (the window's close
    // event, then the quit request); true once the program has ended.
    bool CloseWindow();
    // Text typed into the focused input, as the keyboard delivers it.
    void Type(const std::string& text);
    // The window position of a point of the virtual canvas.
    SDL_Point ToWindow(float x, float y) const;
    // Whether a component and all its parents are visible.
    static bool Shown(const QOR::Component* component);
    // The way on from the page the end-of-game dialog shows: the results'
    // continue button, the experience page's, or the rank page's finish.
    static QOR::Component* EndOfGameWayOn(VURN::EndOfGameDialog& dialog);

    // Saves the frame drawn next as "<name>.png" beside the test's output
    // and answers its path; empty on the no-op renderer.
    std::string Screenshot(const std::string& name);
    // The same without running the frame: for `everyFrame`.
    std::string ShootNextFrame(const std::string& name);
    // Fails the test: `move` could not be made in `phase`; the screen is
    // saved and its file named in the failure.
    void Missing(const std::string& move, const std::string& phase);

    // The last saved frame: RGBA, top row first; empty before one.
    const std::vector<uint8_t>& LastFrame() const { return lastFrame; }
    // The window the program runs in, unless the run names another.
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 800;
    int Width() const { return width; }
    int Height() const { return height; }

    // What the screens taking input show, topmost scene first: each
    // scene's class, then the names and texts of its shown components.
    std::string Describe() const;

    bool DrawsForReal() const;
    VURN::Game& Game() const { return *game; }
    const std::filesystem::path& Folder() const { return folder; }
    // The program's own log so far: its console lines (errors and
    // warnings), then its trace file.
    std::vector<std::string> LogLines() const;
    // The lines of that log that name a missing picture, font or string
    // key; `Run` fails the test on any.
    std::vector<std::string> MissingResources() const;

private:
    friend struct DriverHooks;
    void OnFrame();
    void ScriptThread(const std::function<void()>& script);
    void SaveFrame();
    // Hands the turn to the other side and waits for it to come back.
    void HandToScript();
    void HandToLoop();
    // Lets frames run until a component stops moving; false when it went.
    bool Settle(QOR::Component* component);

    std::string name;
    int width;
    int height;
    std::filesystem::path folder;
    Brask::BaseApp* app = nullptr;
    VURN::Game* game = nullptr;
    int frame = 0;
    // The back end's frames, drawn and left unchanged, as last seen.
    uint32_t framesDrawn = 0;
    uint32_t framesUnchanged = 0;
    uint32_t framesInPart = 0;
    int frameLimit = 0;
    int framesToRun = 0;
    int framesAfterScript = 0;
    bool scriptTurn = false;
    bool scriptDone = false;
    bool programEnded = false;
    bool stopRequested = false;
    std::string shotRequested;
    // A window size for the program's thread to give the window; 0 for none.
    int resizeWidth = 0;
    int resizeHeight = 0;
    std::vector<uint8_t> lastFrame;
    struct Sync;
    Sync* sync;
};

} // namespace TableTest
