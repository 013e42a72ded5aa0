#pragma once
// The board on the Noop renderer (the scene test world) with "rom://" on
// the build's rom tree, so that pictures load and their textures compare.
#include "SceneWorld.h"

#include "BraskGestureEngine.h"
#include "BraskResourceManager.h"
#include "BraskTimerManager.h"
#include "s3eKeyboard.h"
#include "s3ePointer.h"
#include "VURNGameSessionStates.h"
#include "VURNPlayerImage.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include <memory>

namespace OverviewTest {

struct RomDrive {
    RomDrive() {
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR);
        resources = std::make_unique<Brask::ResourceManager>();
    }
    ~RomDrive() {
        resources.reset();
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
    }
    std::unique_ptr<Brask::ResourceManager> resources;
};

inline uint64_t gClock = 1000;
inline uint64_t Clock() { return gClock; }

class OverviewWorld : private RomDrive, public SceneTest::SceneWorld {
public:
    explicit OverviewWorld(SceneTest::Surface surface = {}, int seats = 2, bool tutorial = false)
        : SceneWorld(surface, tutorial, 1234, nullptr, seats) {
        engine.init(false);
        engine.SetClock(&Clock);
        engine.addDispatcher(game->GetGestureDispatcher());
    }
    ~OverviewWorld() {
        engine.removeDispatcher(game->GetGestureDispatcher());
        engine.release();
    }

    // One frame in the main loop's order: timers, animations, the board,
    // then the gesture engine.
    void Frame(float ms = 16) {
        gClock += uint64_t(ms);
        game->GetTimerManager().Update(ms);
        SceneWorld::Frame(ms);
        engine.update(ms);
    }
    void Button(bool pressed, float x, float y) {
        s3ePointerEvent e{S3E_POINTER_BUTTON_SELECT, pressed ? 1 : 0, int(x), int(y), 0};
        Brask::GestureEngine::singleTouchButtonCB(&e, &engine);
    }
    // A click at a surface position, then time for the gesture to resolve.
    void Tap(float x, float y) {
        Button(true, x, y);
        Frame(50);
        Button(false, x, y);
        for (int i = 0; i < 40; ++i)
            Frame(50);
    }
    // The back key pressed and released, as the device sends it.
    void BackKey() {
        for (int pressed : {1, 0}) {
            s3eKeyboardEvent key{s3eKeyEsc, pressed};
            game->HandleKeyboardEvent(&key);
        }
    }
    // A state of the game that lays out nothing of its own (a computer's
    // turn, the economy): the board's gestures reach the scene through it.
    void SetBoardState() {
        session->SetPaused(true);
        session->SetCurrentState(Brask::Ptr<QOR::State>(new VURN::GameSession::BaseState(scene.get())));
    }
    // The actions step of the session's turn with its interface laid out;
    // the paused session shows the state and never runs it.
    void SetActionsPhase() {
        session->SetPaused(true);
        session->SetState(Brask::Ptr<QOR::State>(new VURN::GameSession::PoliticsAndActions(scene.get())), false);
        session->SetPoliticsAndActionsPhase(1, false);
        session->SetUI();
    }
    void TapCentreOf(QOR::Component& component) {
        const CIwFVec2 c = component.GetWorldPosOfCenter2();
        Tap(c.x, c.y);
    }

    Brask::GestureEngine engine;

    VURN::Player& Seat(int i) { return *players[(size_t)i]; }
    VURN::PlayerImage& Image(int i) { return *players[(size_t)i]->GetPlayerImage(); }

    // A technology in play on its slot with workers.
    void Develop(int seat, const char* id, int workers) {
        VURN::Civil* card = loader->TouchCertainCivil(id);
        Image(seat).DevelopTech(card);
        if (VURN::TechSlot* slot = Image(seat).GetTechSlotForTech(card))
            slot->workers = (int8_t)workers;
    }
};

// Seats on the shipped card catalogue, without a board.
class CatalogueWorld : public VURNTest::GameWorld<SceneTest::ScreenGame, VURN::GameSession, VURN::Player> {
public:
    CatalogueWorld() {
        game = SceneTest::ScreenGame::Headless();
        LoadCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"), VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        Start(new VURN::GameSession(game.get()), VURNTest::NewSessionConfig(300, 1234, nullptr, false));
        Join(new VURN::Player(session.get()), 0, false);
    }
    ~CatalogueWorld() {
        ClearUndoLists();
        Close();
    }
    VURN::PlayerImage& Image() { return *players[0]->GetPlayerImage(); }
    void Develop(const char* id, int workers) {
        VURN::Civil* card = loader->TouchCertainCivil(id);
        Image().DevelopTech(card);
        if (VURN::TechSlot* slot = Image().GetTechSlotForTech(card))
            slot->workers = (int8_t)workers;
    }
};

} // namespace OverviewTest
