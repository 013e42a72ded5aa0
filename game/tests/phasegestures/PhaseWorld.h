#pragma once
// The politics-and-actions state on the game board with the shipped
// catalogue, this device driving seat 0, touches pushed through the gesture
// engine at the components' screen positions. The state is made current
// without starting a turn; it hands each gesture to its own handlers in the
// board's order (own controls, menu buttons, free workers, blue tokens,
// yellow tokens), and records what reaches it as applied locally. Sent
// events are captured.
#include "SessionWire.h"
#include "DecisionWorld.h"

#include "BraskBaseEventManager.h"
#include "BraskCamera.h"
#include "BraskCamera2D.h"
#include "BraskGesture.h"
#include "BraskGestureEngine.h"
#include "BraskSerializer.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNTutorial.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace PhaseTest {

inline uint64_t gClock = 5000;
inline uint64_t Clock() { return gClock; }

class CapturingManager : public Brask::BaseEventManager {
public:
    void ProcessEvent(Brask::Ptr<Brask::BaseEvent> event) override { sent.push_back(event); }
    void ProcessEventFromNetwork(Brask::Ptr<Brask::BaseEvent> event) override { sent.push_back(event); }
    void LoadEvent(Brask::Ptr<Brask::BaseEvent>) override {}
    std::vector<Brask::Ptr<Brask::BaseEvent>> sent;
};

using ManagerAccess = VURNTest::SessionManagerAccess;

// The state as the board's routing offers it gestures, phase fields set directly.
class RoutingState : public VURN::GameSession::PoliticsAndActions {
public:
    using PoliticsAndActions::PoliticsAndActions;
    void Init() override {}
    void SetStateUI(bool) override {}
    bool ProcessEvent(Brask::Ptr<QOR::Component> target, const Brask::GestureEvent* gesture) override {
        return ProcessStateSpecificGestures(target, gesture) || ProcessGestureActionButton(target, gesture) ||
               ProcessGestureFreeWorkers(target, gesture) || ProcessGestureBlueTokens(target, gesture) ||
               ProcessGestureYellowTokens(target, gesture);
    }
    // Events reaching the state: applied locally (batch mode) or arriving.
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> event) override { applied.push_back(event); }
    // An event arriving from elsewhere, handled as the state handles it.
    void Arrive(Brask::Ptr<QOR::BaseGameEvent> event) { PoliticsAndActions::ProcessGameEvent(event); }
    void Set(Phase value, int32_t step, VURN::Player* acting) {
        phase = value;
        subStep = step;
        actingPlayer = Brask::Ptr<VURN::Player>(acting);
    }
    void RequireDiscards(int count) { militaryToDiscard = count; }
    void Resolving(VURN::UnresolvedAction* action) { resolvedAction = Brask::Ptr<VURN::UnresolvedAction>(action); }
    std::vector<Brask::Ptr<QOR::BaseGameEvent>> applied;
};

// A tutorial that answers each asked action from a list of refusals and
// remembers what it was asked.
class AskedTutorial : public VURN::Tutorial {
public:
    using Tutorial::Tutorial;
    int CheckAction(Brask::String action, QOR::Component*) override {
        asked.push_back(action.c_str());
        return refused.count(action.c_str()) ? 1 : 0;
    }
    std::vector<std::string> asked;
    std::set<std::string> refused;
};

// The event's type and fields as they travel, without the sender (seat and
// online user) the session stamps on sending.
inline std::string Wire(Brask::BaseEvent& event) {
    const Brask::PlayerID sender = event.GetSendingPlayerID();
    const int32_t user = event.GetUserID();
    event.SetSendingPlayerID(Brask::PlayerID());
    event.SetUserID(-1);
    Brask::StringStream stream;
    Brask::StringStreamBinFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, 0, true, 0};
    serializer.version = 300;
    event.Serialize(serializer);
    event.SetSendingPlayerID(sender);
    event.SetUserID(user);
    return std::to_string(event.GetType()) + ":" + stream.str();
}

class PhaseWorld : public DecisionTest::DecisionWorld {
public:
    explicit PhaseWorld(int seats = 2) : DecisionWorld(seats) {
        ManagerAccess::Set(*session, Brask::Ptr<Brask::BaseEventManager>(capture.get()));
        // The board is the scene the gestures go to from the next frame on.
        game->changeScene(Brask::Ptr<Brask::BaseScene>(scene.get()));
        camera = new Brask::Camera2D(game->GetVirtualScreen());
        scene->GetRootArea()->SetCamera(camera.get());
        engine.init(false);
        engine.SetClock(&Clock);
        engine.addDispatcher(game->GetGestureDispatcher());
        state = new RoutingState(scene.get());
        session->ChangeState(Brask::Ptr<QOR::State>(state.get()), false);
        scene->DoZoomInPlayer(players[0].get());
        Frame();
    }
    ~PhaseWorld() {
        engine.removeDispatcher(game->GetGestureDispatcher());
        engine.release();
        if (tutorial)
            session->SetTutorial(nullptr);
        ManagerAccess::Set(*session, nullptr);
        state = nullptr;
    }

    void Frame(float ms = 16) {
        gClock += uint64_t(ms);
        Brask::AnimTimeline::updateRunCount();
        game->update(ms);
        engine.update(ms);
    }
    // The component takes the gesture, as the phase interface makes it, and
    // lies above whatever else the test board puts at its place.
    static void Touchable(QOR::Component& component) {
        component.SetVisible(true);
        component.SetDrawLayer(6);
        component.AcceptTap(false);
        component.AcceptDrag(false);
    }
    // A tap at a screen position, through the gesture engine.
    void Tap(CIwFVec2 at) {
        engine.processTouchPoint(0, int(at.x), int(at.y), Brask::TouchPoint::TOUCH_PRESSED);
        Frame(50);
        engine.processTouchPoint(0, int(at.x), int(at.y), Brask::TouchPoint::TOUCH_RELEASED);
        Frame();
        // Past the double-tap window, so the tap is reported alone.
        for (int i = 0; i < 30; ++i)
            Frame(20);
    }
    void Tap(QOR::Component& component) { Tap(On(component)); }
    // Where a finger touches the component as it is drawn: the middle of
    // the screen points its own hit test takes (turned, tilted and animated
    // parts included); its model middle when no point takes it.
    static CIwFVec2 On(QOR::Component& component) {
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (float y = -512; y < 2048; y += 8)
            for (float x = -512; x < 2560; x += 8)
                if (component.IsOn(x, y)) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        if (left > right)
            return component.GetWorldPosOfCenter2();
        return CIwFVec2((left + right) / 2, (top + bottom) / 2);
    }
    // A tap handed to the board for the component, as the game hands it
    // the taps the engine recognised: for a control that the test board
    // does not lay out where a finger could reach it.
    bool HandTap(QOR::Component& component) {
        Brask::TapGestureEvent event;
        const CIwFVec2 at = component.GetWorldPosOfCenter2();
        event.x = at.x;
        event.y = at.y;
        return scene->ProcessGesture(&component, &event);
    }
    // A finger pressed at `from`, moved to `to` in ten steps; lifted there
    // unless `lift` is false.
    void Drag(CIwFVec2 from, CIwFVec2 to, bool lift = true) {
        engine.processTouchPoint(0, int(from.x), int(from.y), Brask::TouchPoint::TOUCH_PRESSED);
        Frame();
        for (int step = 1; step <= 10; ++step) {
            engine.processTouchPoint(0, int(from.x + (to.x - from.x) * step / 10),
                                     int(from.y + (to.y - from.y) * step / 10), Brask::TouchPoint::TOUCH_MOVED);
            Frame();
        }
        if (!lift)
            return;
        Lift(to);
    }
    void Lift(CIwFVec2 at) {
        engine.processTouchPoint(0, int(at.x), int(at.y), Brask::TouchPoint::TOUCH_RELEASED);
        for (int i = 0; i < 5; ++i)
            Frame();
    }

    // A drag handed to the board for the component it starts on, from the
    // component's middle to `to` (lifted there unless `lift` is false).
    void HandDrag(QOR::Component& from, CIwFVec2 to, bool lift = true) {
        const CIwFVec2 at = from.GetWorldPosOfCenter2();
        Brask::DragStartGestureEvent start;
        start.x = at.x;
        start.y = at.y;
        scene->ProcessGesture(&from, &start);
        Frame();
        Brask::DragMoveGestureEvent move;
        move.x = to.x;
        move.y = to.y;
        move.dx = to.x - at.x;
        move.dy = to.y - at.y;
        scene->ProcessGesture(&from, &move);
        Frame();
        if (lift)
            HandLift(from, to);
    }
    void HandLift(QOR::Component& from, CIwFVec2 at) {
        Brask::DragEndGestureEvent end;
        end.x = at.x;
        end.y = at.y;
        scene->ProcessGesture(&from, &end);
        Frame();
    }

    AskedTutorial& AttachTutorial() {
        tutorial = new AskedTutorial(scene.get(), session.get());
        session->SetTutorial(Brask::Ptr<VURN::Tutorial>(tutorial.get()));
        return *tutorial;
    }

    // The events sent, as they travel.
    std::vector<std::string> SentWire() const {
        std::vector<std::string> out;
        for (const auto& event : capture->sent)
            out.push_back(Wire(*event));
        return out;
    }

    Brask::Ptr<CapturingManager> capture{new CapturingManager()};
    Brask::Ptr<Brask::Camera2D> camera;
    Brask::GestureEngine engine;
    Brask::Ptr<RoutingState> state;
    Brask::Ptr<AskedTutorial> tutorial;
};

} // namespace PhaseTest
