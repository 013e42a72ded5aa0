#pragma once
// The board of the scene-input tests with a state that counts how often
// the interface is refreshed and which pieces it put back, a draggable
// piece of its own, and finger moves through the gesture engine: presses,
// drags cut anywhere and quick swipes.
#include "InputWorld.h"

#include "BraskGestureEvent.h"
#include "VURNGameSessionStates.h"
#include "VURNTutorial.h"

#include <string>
#include <vector>

namespace BoardGesturesTest {

inline CIwFVec2 Offset(CIwFVec2 at, float dx, float dy) { return CIwFVec2(at.x + dx, at.y + dy); }

// A state with one piece it lets the player drag; it counts the interface
// refreshes and the drags put back.
class WatchingState : public VURN::GameSession::BaseState {
public:
    using BaseState::BaseState;

    void SetStateUI(bool) override { ++refreshes; }
    bool ProcessStateSpecificGestures(Target c, Gesture g) override {
        if (piece && c.get() == piece && g->Is(Brask::DragGestureEvent_ClassName)) {
            dragSeen.push_back(g->GetQORClassName());
            return true;
        }
        return BaseState::ProcessStateSpecificGestures(c, g);
    }
    void PutBackDraggedPiece() override {
        ++putBack;
        BaseState::PutBackDraggedPiece();
    }

    QOR::Component* piece = nullptr;
    int refreshes = 0;
    int putBack = 0;
    std::vector<std::string> dragSeen;
};

// A tutorial that waits for one tap, then for a signal that never comes.
class TapWaitingTutorial : public VURN::Tutorial {
public:
    using Tutorial::Tutorial;
    void InitTutorial() override {}
    void PerformPhase() override {}
    void NextPhase() override {
        ++taps;
        items.clear();
        AddWaitForSignal("never");
        Proceed();
    }
    int CheckAction(Brask::String action, QOR::Component*) override {
        asked.push_back(action.c_str());
        return action.c_str() == refused ? 1 : 0;
    }
    void WaitForTap() {
        AddDelay(1e9f);
        Proceed();
    }
    int taps = 0;
    std::vector<std::string> asked;
    std::string refused; // the one action it refuses

};

class BoardWorld : public SceneInputTest::InputWorld {
public:
    explicit BoardWorld(bool tutorial = false) : SceneInputTest::InputWorld({}, tutorial) {
        Tick();
        state = Watch();
    }
    ~BoardWorld() { state = nullptr; }

    // A new watching state becomes the current one.
    Brask::Ptr<WatchingState> Watch() {
        Brask::Ptr<WatchingState> next(new WatchingState(scene.get()));
        session->SetCurrentState(next);
        return next;
    }
    // A 200 x 200 piece on the board at (x, y) that takes drags.
    Brask::Ptr<QOR::Area> Piece(float x, float y) {
        Brask::Ptr<QOR::Area> piece(new QOR::Area());
        piece->SetSize(200, 200);
        piece->AcceptDrag(false);
        scene->GetRootArea()->Add(piece, x, y);
        state->piece = piece.get();
        Tick(); // placed on the screen
        return piece;
    }
    void Press(CIwFVec2 at) { Pointer(true, at); }
    void Release(CIwFVec2 at) {
        Pointer(false, at);
        Tick();
    }
    // The finger, pressed, moves to `to` in `steps` frames.
    void MoveTo(CIwFVec2 from, CIwFVec2 to, int steps = 10) {
        for (int step = 1; step <= steps; ++step) {
            s3ePointerMotionEvent move{int(from.x + (to.x - from.x) * step / steps),
                                       int(from.y + (to.y - from.y) * step / steps), 0};
            Brask::GestureEngine::singleTouchMotionCB(&move, &engine);
            Tick();
        }
    }
    // A quick stroke: pressed, moved in three frames, lifted.
    void Swipe(CIwFVec2 from, CIwFVec2 to) {
        Press(from);
        Tick();
        MoveTo(from, to, 3);
        Release(to);
    }

    Brask::Ptr<WatchingState> state;

private:
    void Pointer(bool pressed, CIwFVec2 at) {
        s3ePointerEvent e{S3E_POINTER_BUTTON_SELECT, pressed ? 1 : 0, int(at.x), int(at.y), 0};
        Brask::GestureEngine::singleTouchButtonCB(&e, &engine);
    }
};

} // namespace BoardGesturesTest
