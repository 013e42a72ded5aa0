#pragma once
// The decision menus' board (this device on seat 0, the shipped catalogue)
// as an online game: events leave through the session's batch queue, so a
// test sees each event this device sends with its commit flag, either
// queued (applied locally, sent later) or sent at once with the queue.
// The politics-and-actions state takes gestures and records the events it
// would apply (applying them too when asked); it never runs a turn.
#include "DecisionWorld.h"

#include "BraskAnimTimeline.h"
#include "BraskBaseEventManager.h"
#include "BraskGestureEngine.h"
#include "BraskGestureEvent.h"
#include "BraskSerializer.h"
#include "VURNActionMenu.h"
#include "VURNCardRow.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameScene.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace CardPlayTest {

// Each event this device sends, in order, with whether it committed the queue.
struct SentLog {
    std::vector<std::pair<Brask::Ptr<Brask::BaseEvent>, bool>> events;
    void Add(Brask::BaseEvent* event, bool commit) {
        for (const auto& each : events)
            if (each.first.get() == event)
                return; // a queued event that a commit sends on
        events.emplace_back(Brask::Ptr<Brask::BaseEvent>(event), commit);
    }
};

class LogManager : public Brask::BaseEventManager {
public:
    explicit LogManager(SentLog& log) : log(log) {}
    void ProcessEvent(Brask::Ptr<Brask::BaseEvent> event) override { log.Add(event.get(), true); }
    void ProcessEventFromNetwork(Brask::Ptr<Brask::BaseEvent> event) override { log.Add(event.get(), true); }
    void LoadEvent(Brask::Ptr<Brask::BaseEvent>) override {}

private:
    SentLog& log;
};

// Sent events go to `manager` (the plain session keeps its manager to itself).
struct ManagerAccess : VURN::GameSession {
    static void Set(VURN::GameSession& session, Brask::Ptr<Brask::BaseEventManager> manager) {
        auto member = &ManagerAccess::eventManager;
        session.*member = manager;
    }
};

inline uint64_t gClock = 1000;
inline uint64_t Clock() { return gClock; }

// The session's board is the world's scene (the card row the computer
// opponent reads is that scene's).
struct SceneAccess : VURN::GameSession {
    static void Set(VURN::GameSession& session, Brask::Ptr<VURN::GameScene> scene) {
        auto member = &SceneAccess::gameScene;
        session.*member = scene;
    }
};

// The state as the board's gesture routing reaches it: it records what it
// would apply instead of applying it.
class PlayState : public VURN::GameSession::PoliticsAndActions {
public:
    PlayState(VURN::GameScene* scene, SentLog& log) : PoliticsAndActions(scene), log(log) {}
    void Init() override {}
    void SetStateUI(bool) override {}
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> event) override {
        log.Add(event.get(), false);
        if (applyLocally)
            PoliticsAndActions::ProcessGameEvent(event);
    }
    // The board's routing offers a gesture to these handlers in this order.
    bool ProcessEvent(Brask::Ptr<QOR::Component> target, const Brask::GestureEvent* gesture) override {
        return ProcessGestureActionButton(target, gesture) || ProcessGestureCivilCards(target, gesture) ||
               ProcessGestureMilitaryCards(target, gesture);
    }
    // An event arriving from the network, applied as the state applies it.
    void Arrive(Brask::Ptr<QOR::BaseGameEvent> event) { PoliticsAndActions::ProcessGameEvent(event); }
    void SetActing(VURN::Player* player) { actingPlayer = Brask::Ptr<VURN::Player>(player); }
    void SetReplayTextBox(Brask::Ptr<QOR::Component> box) { replayTextBox = box; }
    void SetPhaseOnly(Phase value) {
        phase = value;
        PublishPhase();
    }
    VURN::BaseGameEvent* GetPendingEvent() const { return pendingEvent.get(); }
    size_t GetQueuedCount() const { return eventsToSendFirst.size(); }
    // Queued events are also applied, at once, as the game applies them online.
    bool applyLocally = false;

private:
    SentLog& log;
};

// The event's type and fields as they travel, and its commit flag.
inline std::string Wire(Brask::BaseEvent& event, bool commit) {
    Brask::StringStream stream;
    Brask::StringStreamBinFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, 0, true, 0};
    serializer.version = 300;
    event.Serialize(serializer);
    return std::to_string(event.GetType()) + (commit ? " commit:" : " queued:") + stream.str();
}

class CardPlayWorld : public DecisionTest::DecisionWorld {
public:
    explicit CardPlayWorld(int seats = 2) : DecisionWorld(seats) {
        session->SetOnline(true);
        // A person plays seat 0 on this screen: dialogs are shown.
        game->SetHeadless(false);
        SceneAccess::Set(*session, scene);
        ManagerAccess::Set(*session, Brask::Ptr<Brask::BaseEventManager>(new LogManager(log)));
        state = new PlayState(scene.get(), log);
        session->ChangeState(Brask::Ptr<QOR::State>(state.get()), false);
        state->SetActing(players[0].get());
        state->SetPhaseOnly(VURN::GameSession::PoliticsAndActions::Actions);
        // Seat 0's desk on the board under the card row, zoomed in, as the
        // game's set-up lays it.
        QOR::Area* root = scene->GetRootArea();
        root->AddBefore(Brask::Ptr<QOR::Component>(players[0]->GetPlayerDesk()),
                        Brask::Ptr<QOR::Component>(scene->GetCardRow().get()));
        scene->ZoomInPlayer(players[0].get(), true);
        game->changeScene(Brask::Ptr<Brask::BaseScene>(scene.get()));
        engine.init(false);
        engine.SetClock(&Clock);
        // A measured screen, so that a moving finger starts a drag at once.
        engine.SetDpi(150);
        engine.UpdateVirtualToMilliMeters();
        engine.addDispatcher(game->GetGestureDispatcher());
        Ticks(2);
    }
    ~CardPlayWorld() {
        engine.removeDispatcher(game->GetGestureDispatcher());
        engine.release();
        ManagerAccess::Set(*session, nullptr);
        SceneAccess::Set(*session, nullptr);
        session->SetOnline(false);
    }

    // ---- the pointer, through the gesture engine ----
    void Tick(float ms = 16) {
        gClock += uint64_t(ms);
        Brask::AnimTimeline::updateRunCount();
        game->update(ms);
        engine.update(ms);
    }
    void Ticks(int count, float ms = 16) {
        for (int i = 0; i < count; ++i)
            Tick(ms);
    }
    void Touch(CIwFVec2 at, Brask::TouchPoint::TouchState state) {
        engine.processTouchPoint(0, int(at.x), int(at.y), state);
    }
    // The component takes drags and double taps, as the phase interface makes it.
    static void Touchable(QOR::Component& component) {
        component.AcceptDrag(false);
        component.AcceptDoubleTap(false);
    }
    static CIwFVec2 Centre(QOR::Component& component) { return component.GetWorldPosOfCenter2(); }
    // Where a component drawn through a tilted camera (the tableau) shows
    // on the screen: the middle of its drawn rectangle.
    static CIwFVec2 OnScreen(QOR::Component& component) {
        const Brask::RectT<int> r = component.GetRectInSurfacePixels(0, 0, 0, 0, false);
        return CIwFVec2(r.x + r.width / 2.0f, r.y + r.height / 2.0f);
    }
    // Pressed at `from`, moved to `to` in ten frames, lifted there.
    void DragFromTo(CIwFVec2 from, CIwFVec2 to) {
        Touch(from, Brask::TouchPoint::TOUCH_PRESSED);
        Tick();
        for (int step = 1; step <= 10; ++step) {
            Touch(CIwFVec2(from.x + (to.x - from.x) * step / 10, from.y + (to.y - from.y) * step / 10),
                  Brask::TouchPoint::TOUCH_MOVED);
            Tick();
        }
        Touch(to, Brask::TouchPoint::TOUCH_RELEASED);
        Ticks(5);
    }
    // Pressed at `from` and moved halfway to `to`; the finger stays down.
    void DragStartTowards(CIwFVec2 from, CIwFVec2 to) {
        Touch(from, Brask::TouchPoint::TOUCH_PRESSED);
        Tick();
        for (int step = 1; step <= 5; ++step) {
            Touch(CIwFVec2(from.x + (to.x - from.x) * step / 10, from.y + (to.y - from.y) * step / 10),
                  Brask::TouchPoint::TOUCH_MOVED);
            Tick();
        }
    }
    void Release(CIwFVec2 at) {
        Touch(at, Brask::TouchPoint::TOUCH_RELEASED);
        Ticks(5);
    }
    void DoubleTap(CIwFVec2 at) {
        for (int i = 0; i < 2; ++i) {
            Touch(at, Brask::TouchPoint::TOUCH_PRESSED);
            Tick(30);
            Touch(at, Brask::TouchPoint::TOUCH_RELEASED);
            Tick(30);
        }
        Ticks(30);
    }
    // A drag of `component` from `from` to `to`, handed to the board's
    // gesture entry as the game hands it what the engine recognised.
    void DragOnBoard(QOR::Component& component, CIwFVec2 from, CIwFVec2 to) {
        Brask::DragStartGestureEvent start;
        start.x = from.x, start.y = from.y;
        scene->ProcessGesture(&component, &start);
        for (int step = 1; step <= 10; ++step) {
            Brask::DragMoveGestureEvent move;
            move.x = from.x + (to.x - from.x) * step / 10, move.y = from.y + (to.y - from.y) * step / 10;
            scene->ProcessGesture(&component, &move);
            Tick();
        }
        Brask::DragEndGestureEvent end;
        end.x = to.x, end.y = to.y;
        scene->ProcessGesture(&component, &end);
        Ticks(5);
    }
    // A point of the board away from the hands and the card row.
    CIwFVec2 Board() const { return CIwFVec2(1000, 700); }

    // Seat 0's politics phase in this world's state.
    void PoliticsPhase() {
        ActionPhaseOf(0, 2);
        state->SetPhaseOnly(VURN::GameSession::PoliticsAndActions::Politics);
    }
    // The events sent since the last call, as they travel.
    std::vector<std::string> TakeSent() {
        std::vector<std::string> out;
        for (const auto& [event, commit] : log.events)
            out.push_back(Wire(*event, commit));
        log.events.clear();
        return out;
    }
    // `events` sent for seat 0 the way this device sends a built event,
    // each with the commit flag the state gives it.
    std::vector<std::string> AsSent(const std::vector<Brask::Ptr<VURN::BaseGameEvent>>& events) {
        std::vector<std::pair<Brask::Ptr<Brask::BaseEvent>, bool>> kept;
        kept.swap(log.events);
        for (const auto& event : events)
            if (event)
                session->CustomSendEvent(event.get(), players[0].get(), state->CommitsQueueFirst(*event));
        std::vector<std::string> out = TakeSent();
        log.events.swap(kept);
        return out;
    }
    // A card of the catalogue in a card-row slot, on the board and in the row's image.
    Brask::Ptr<VURN::CivilCard> InRow(int slot, const char* id) {
        Brask::Ptr<VURN::CivilCard> card(new VURN::CivilCard(Brask::Ptr<VURN::Civil>(Civil(id))));
        card->SetStatus(VURN::MyCard::CSInCardRow);
        scene->GetCardRow()->PutCardToSlotByIndex(card, slot);
        scene->GetCardRow()->UpdateCardRowImage();
        return card;
    }
    // The index of the seat's technology slot holding the card (put there).
    int SlotOf(const char* id, int seat = 0) {
        VURN::PlayerImage& image = Image(seat);
        VURN::TechSlot* slot = image.GetTechSlotForTech(Civil(id));
        EXPECT_NE(slot, nullptr) << id;
        if (!slot)
            return -1;
        slot->civil = Civil(id);
        return int(slot - image.techSlots.data());
    }
    // A tap on the button, as the menu hands it to the state.
    bool Tap(VURN::ActionButton& button) {
        Brask::TapGestureEvent tap;
        return state->ProcessGestureActionButton(Brask::Ptr<QOR::Component>(&button), &tap);
    }

    SentLog log;
    Brask::Ptr<PlayState> state;
    Brask::GestureEngine engine;
};

} // namespace CardPlayTest
