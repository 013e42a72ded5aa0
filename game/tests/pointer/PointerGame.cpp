/*
 * Runs a whole single-player game inside a test process, from the platform modules up to the
 * session. The constructor brings up the platform and then the game on top of it, and the
 * destructor takes them down the other way round. Between them the caller queues mouse events and
 * calls Frame, which moves a clock of the test's own, lets the device deliver the events, and
 * updates the gesture engine and the game. That clock is shared by all games in the process and
 * runs on from one to the next.
 */
#include "PointerGame.h"

#include <SDL.h>

#include <stdlib.h>

#include <string>
#include <system_error>

#include "BraskAnimTimeline.h"
#include "BraskCamera2D.h"
#include "BraskVirtualScreen.h"
#include "KernelTestSupport.h"
#include "VURNDataLoader.h"
#include "VURNKeyTexts.h"
#include "VURNProfile.h"
#include "VURNSessionConfig.h"
#include "VURNTestWorldBase.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"
#include "s3ePointer.h"
#include "s3eTimer.h"

namespace PointerTest {

namespace {

uint64_t gClock = 1000;
uint64_t Clock() { return gClock; }

// The program's window over the canvas, texts shown as their keys.
class WindowGame : public VURN::Game {
public:
    // The camera is built from the virtual screen, so the screen gets its window size first.
    WindowGame() {
        virtualScreen = new Brask::VirtualScreen();
        InitVirtualScreen(*virtualScreen);
        virtualScreen->update(PointerGame::kWindowWidth, PointerGame::kWindowHeight, s3eScreenInsetsCallbackData{},
                              true);
        OnScreenChanged(*virtualScreen);
        // Taps find their components through the camera.
        camera = new Brask::Camera2D(virtualScreen.get());
        VURNTest::UseKeysAsTexts(*this);
    }
    // The unchecked cast relies on the constructor having put a Camera2D into `camera`.
    const CIwFMat& ScreenToVirtual() { return static_cast<Brask::Camera2D*>(camera.get())->GetScreenToVirtual(); }
};

// Saves go to the save path itself: the profile has no folder of its own.
class FolderlessProfile : public VURN::Profile {
public:
    Brask::String GetProfileDirectory() const override { return Brask::String(); }
};

class MemoryProfiles : public QOR::Profiles {
public:
    // Reports success and writes nothing, so profiles leave no file behind.
    bool SaveProfilesToMemory() override { return true; }
};

// The camera's screen-to-canvas matrix as the game hands it to the
// application's gesture engine.
glm::mat4x3 GestureMatrix(const CIwFMat& m) {
    // glm indexes by column: matrix[i] takes row i of m.m, and the fourth column, matrix[3], takes
    // the translation.
    glm::mat4x3 matrix(1.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            matrix[i][j] = m.m[i][j];
    matrix[3][0] = m.t.x;
    matrix[3][1] = m.t.y;
    matrix[3][2] = m.t.z;
    return matrix;
}

} // namespace

uint64_t PointerGame::Now() { return gClock; }

// The platform comes first because StartGame reads the catalogue and needs the drives and the
// resource manager. `started` keeps only StartGame's result.
PointerGame::PointerGame(uint32_t seed) {
    StartPlatform();
    started = StartGame(seed);
}

// The engine lets go of the dispatcher while the game that owns it still exists. The local
// `session` pointer keeps the session alive through its own clean-up, until the game has dropped
// it.
PointerGame::~PointerGame() {
    engine.removeDispatcher(game ? game->GetGestureDispatcher() : nullptr);
    engine.release();
    if (Brask::Ptr<VURN::GameSession> session = game ? game->GetVURNGameSession() : nullptr) {
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            if (VURN::Player* seat = session->GetVURNPlayer(i))
                seat->ClearTransactionsForUndoRedo();
        session->ClearStates();
        session->CleanUp();
        game->changeGameSession(nullptr, true);
    }
    // Released by hand, since members are destroyed only after this body, when the platform would
    // already be stopped.
    game = nullptr;
    VURNTest::UninstallCatalogue(loader);
    resources.reset();
    StopPlatform();
}

// SDL starts with events alone, so no window is opened; the mouse events come from PushMotion and
// PushButton.
void PointerGame::StartPlatform() {
    SDL_Init(SDL_INIT_EVENTS);
    kerneltest::StartKernel();
    s3ePointerInit();
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_POINTER, true);
    s3eFileInit();
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
    s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR);
    // mkdtemp writes the unique name over the X's in place, hence the writable string. If it
    // fails, ramRoot stays empty and StopPlatform has no folder to remove.
    std::string pattern = "/tmp/pointer-game-XXXXXX";
    if (mkdtemp(pattern.data())) {
        ramRoot = pattern;
        s3eFileSetDrivePrefix("ram://", ramRoot.c_str());
    }
    resources = std::make_unique<Brask::ResourceManager>();
}

void PointerGame::StopPlatform() {
    s3eFileTerminate();
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
    s3ePointerTerminate();
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_POINTER, false);
    kerneltest::StopKernel();
    SDL_Quit();
    // With an error code remove_all reports a failed removal instead of throwing, which matters
    // because this runs from the destructor.
    std::error_code ignored;
    if (!ramRoot.empty())
        std::filesystem::remove_all(ramRoot, ignored);
}

bool PointerGame::StartGame(uint32_t seed) {
    loader = VURNTest::InstallCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"),
                                        VURNTest::ReadCatalogue("MilitaryCards.yaml"));
    // `game` owns the object; the plain pointer is kept for ScreenToVirtual, which the base type
    // does not offer.
    auto* window = new WindowGame();
    game = window;
    Brask::Ptr<VURN::Profile> profile(new FolderlessProfile());
    profile->name = "pointer";
    Brask::Ptr<QOR::Profiles> profiles(new MemoryProfiles());
    profiles->AddProfile(profile.get(), true);
    game->SetProfiles(profiles);

    // The platform's pointer callbacks feed the engine, as the program's does.
    engine.init(false);
    // Taps are timed by the frames' clock and not by real time, so a double tap of 5 frames
    // measures 80 ms however fast the test runs.
    engine.SetClock(&Clock);
    engine.SetDpi((int)Brask::VirtualScreen::GetScreenDPI());
    engine.SetScreenToVirtualMatrix(GestureMatrix(window->ScreenToVirtual()));
    engine.addDispatcher(game->GetGestureDispatcher());

    Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
    config->version = 300;
    config->seed = (int)seed;
    config->cardSet = (uint8_t)VURN::GameSession::CS_ORIGINAL;
    config->gameType = VURN::GameSession::GTSinglePlayer;
    config->AddConfigPlayer("Player", false, Brask::GENDER_MALE, "", Brask::COLOR_GREEN, true, false, false, false,
                            false, 1, nullptr);
    config->AddConfigPlayer("Computer", false, Brask::GENDER_MALE, "", Brask::COLOR_YELLOW, false, false, true,
                            false, false, 2, nullptr);
    Brask::Ptr<VURN::GameSession> session(new VURN::GameSession(game.get()));
    // The game gets the session before it starts, so the destructor can reach it through the game
    // even when the start returns false.
    game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
    return session->StartGameFromSessionConfig(config);
}

void PointerGame::Frame(float ms) {
    // The clock moves before the yield, so contacts delivered in this frame carry this frame's
    // time. Fractions of a millisecond are dropped: 16.7 adds 16.
    gClock += uint64_t(ms);
    // Frames here run faster than the clock: a yield soon after a full one
    // would not pump, so the last one is put a frame back.
    s3eDeviceSetLastYieldTime(uint64(s3eTimerGetMs_internal()) - 20);
    s3eDeviceYield(0);
    engine.update(ms);
    Brask::AnimTimeline::updateRunCount();
    game->update(ms);
}

// The condition is asked before each frame and once more after the last, so one that already holds
// costs no frame, and with maxFrames 0 it is still asked once.
bool PointerGame::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done())
            return true;
        Frame();
    }
    return done();
}

// SDL_PushEvent copies the event into the queue, so a local one will do. Nothing reaches the game
// until the next Frame pumps the queue.
void PointerGame::PushMotion(int x, int y) {
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PointerGame::PushButton(bool pressed, int x, int y) {
    SDL_Event e = {};
    e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

VURN::GameSession* PointerGame::Session() const {
    return game ? game->GetVURNGameSession().get() : nullptr;
}

// Null while there is no session, so a RunUntil condition can ask for the scene at any time,
// provided it checks the result.
VURN::GameScene* PointerGame::Scene() const {
    VURN::GameSession* session = Session();
    return session ? session->GetVURNGameScene().get() : nullptr;
}

VURN::Player* PointerGame::Seat(int index) const {
    VURN::GameSession* session = Session();
    return session ? session->GetVURNPlayer(index) : nullptr;
}

} // namespace PointerTest
