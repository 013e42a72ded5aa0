#pragma once
// A seeded game of the shipped catalogue (TurnFlowWorld) in its politics and
// actions, shown as to a person (not headless), with the gesture engine fed
// mouse input at canvas positions and every sent event recorded on its way
// to the session. While `hold` is set the recorded events stop there, so a
// test can compare an answer without the session applying it.
//
// The seats' units are the catalogue's own: the starting warriors, more of
// them through the seat's own operations, the castle wonder among the
// finished wonders of the rules image.
#include "TurnFlowWorld.h"

#include "BraskCamera2D.h"
#include "BraskEventManagers.h"
#include "BraskGestureEngine.h"
#include "BraskTimerManager.h"
#include "BraskVirtualScreen.h"
#include "SessionWire.h"
#include "VURNCardsTestWorld.h"
#include "VURNCivil.h"
#include "VURNDialog.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNTechSlot.h"
#include "VURNUnitSlot.h"
#include "s3ePointer.h"

#include <string>
#include <vector>

namespace AggressionTest {

inline uint64_t gSeededClock = 1000;
inline uint64_t SeededClock() { return gSeededClock; }

// The single-player manager with every sent event kept.
class RecordingManager : public Brask::SinglePlayerEventManager {
public:
    void ProcessEvent(Brask::Ptr<Brask::BaseEvent> event) override {
        sent.push_back(event);
        if (!hold)
            AddEvent(event);
    }
    std::vector<Brask::Ptr<Brask::BaseEvent>> sent;
    bool hold = false;
};

class SeededTable : public TurnFlowTest::TurnFlowWorld {
protected:
    using PA = VURN::GameSession::PoliticsAndActions;

    void TearDown() override {
        if (engineStarted) {
            engine.removeDispatcher(game->GetGestureDispatcher());
            engine.release();
        }
        if (session && recorder)
            VURNTest::SessionManagerAccess::Set(*session, original);
        recorder = nullptr;
        TurnFlowTest::TurnFlowWorld::TearDown();
    }

    // The game at its first politics and actions, seat 0 on this device.
    void Begin(TurnFlowTest::GameSetup setup = {}) {
        Start(setup);
        ASSERT_TRUE(RunUntil<PA>()) << "the first turn starts";
        game->SetHeadless(false);
        recorder = new RecordingManager();
        original = session->GetEventManager();
        VURNTest::SessionManagerAccess::Set(*session, Brask::Ptr<Brask::BaseEventManager>(recorder.get()));
        if (!scene->GetRootArea()->GetCamera()) {
            camera = new Brask::Camera2D(game->GetVirtualScreen());
            scene->GetRootArea()->SetCamera(camera.get());
        }
        engine.init(false);
        engine.SetClock(&SeededClock);
        // Distances in millimetres tell a drag from a tap, as on the device.
        engine.SetDpi((int)Brask::VirtualScreen::GetScreenDPI());
        engine.addDispatcher(game->GetGestureDispatcher());
        engineStarted = true;
    }

    PA* State() const { return Current<PA>(); }
    VURN::Civil* Civil(const char* id) { return VURNTest::CertainCivil(*loader, id); }
    VURN::Military* Military(const char* id) { return VURNTest::CertainMilitary(*loader, id); }

    // The seat's warriors manned by `units` workers, board and rules alike
    // (new workers from the bank when it has too few free).
    void ManWarriors(VURN::Player& seat, int units) {
        VURN::Civil* warriors = Civil("WARRIORS");
        VURN::PlayerImage* image = seat.GetPlayerImage();
        VURN::TechSlot* slot = image->GetTechSlotForTech(warriors);
        ASSERT_NE(slot, nullptr);
        const int more = units - slot->workers;
        if (more > image->freeWorkers)
            seat.DoChangePopulation(more - image->freeWorkers);
        seat.DoChangeYellowTokens(warriors, more);
        ASSERT_EQ(slot->workers, units);
    }
    // The seat's strength made `target` by its warriors, the rest of its
    // strength as it stands; the rules image recounted as play recounts it.
    void SetStrength(VURN::Player& seat, int target) {
        VURN::Civil* warriors = Civil("WARRIORS");
        VURN::PlayerImage* image = seat.GetPlayerImage();
        image->RecountStats(false, false);
        const int others = image->strengthRating - image->GetTechSlotForTech(warriors)->workers * warriors->GetStrength();
        ASSERT_GE(target, others);
        ManWarriors(seat, (target - others) / warriors->GetStrength());
        image->RecountStats(false, false);
        ASSERT_EQ(image->strengthRating, target);
    }
    void GiveCastle(VURN::Player& seat) { seat.GetPlayerImage()->finishedWonders.push_back(Civil("HIMEJI_CASTLE")); }
    // A catalogue card into the seat's military hand, board and rules, its
    // flight into the hand played out; its hand index.
    int Deal(VURN::Player& seat, const char* id) {
        seat.CreateMilitaryCardInHand(Military(id));
        Settle();
        return int(seat.GetPlayerImage()->militaryHand.size()) - 1;
    }
    VURN::MilitaryCard* HandCard(VURN::Player& seat, int index) {
        return seat.GetHandManager()->GetMilitaryCardOnIndex(index);
    }

    template <typename Event> std::vector<Event*> Sent() const {
        std::vector<Event*> out;
        for (const auto& event : recorder->sent)
            if (auto* e = dynamic_cast<Event*>(event.get()))
                out.push_back(e);
        return out;
    }

    // One frame in the main loop's order: the game, then the gesture engine.
    void Tick(float ms = kFrameMs) {
        gSeededClock += uint64_t(ms);
        Frame(ms);
        engine.update(ms);
    }
    void Ticks(int count, float ms = kFrameMs) {
        for (int i = 0; i < count; ++i)
            Tick(ms);
    }
    void Settle() { Ticks(60, 20); }
    void Tap(QOR::Component& component) {
        const CIwFVec2 at = component.GetWorldPosOfCenter2();
        Button(true, at.x, at.y);
        Tick(50);
        Button(false, at.x, at.y);
        Ticks(20, 50);
    }
    // A press, a slow move in steps and a release, then frames to settle.
    void Drag(CIwFVec2 from, CIwFVec2 to) { DragVia(from, to, to); }
    // The same through `via` on the way.
    void DragVia(CIwFVec2 from, CIwFVec2 via, CIwFVec2 to) {
        Button(true, from.x, from.y);
        Tick();
        CIwFVec2 at = from;
        for (CIwFVec2 next : {via, to}) {
            for (int i = 1; i <= 8; ++i) {
                s3ePointerMotionEvent e{int(at.x + (next.x - at.x) * float(i) / 8),
                                        int(at.y + (next.y - at.y) * float(i) / 8), 0};
                Brask::GestureEngine::singleTouchMotionCB(&e, &engine);
                Tick();
            }
            at = next;
        }
        Button(false, to.x, to.y);
        Ticks(20, 50);
    }
    // One unit of the card dragged out of the display by (dx, dy); false
    // when the display shows none.
    bool DragUnit(VURN::PlayerMilitaryVis* display, VURN::Civil* unit, float dx, float dy) {
        VURN::UnitSlot* slot = display ? display->GetSlotByCivil(unit) : nullptr;
        if (!slot || !slot->HasUnits())
            return false;
        const CIwFVec2 from = slot->GetWorldPosOfCenter2();
        Drag(from, CIwFVec2(from.x + dx, from.y + dy));
        return true;
    }
    // The dialog added to the board as the states add theirs, shown and laid out.
    template <typename D> Brask::Ptr<D> Open(D* made) {
        Brask::Ptr<D> dialog(made);
        scene->GetRootArea()->Add(dialog);
        dialog->CenterDialog();
        dialog->Show();
        Settle();
        return dialog;
    }

    Brask::Ptr<RecordingManager> recorder;
    Brask::Ptr<Brask::BaseEventManager> original;
    Brask::GestureEngine engine;
    Brask::Ptr<Brask::Camera2D> camera;
    bool engineStarted = false;

private:
    void Button(bool pressed, float x, float y) {
        s3ePointerEvent e{S3E_POINTER_BUTTON_SELECT, pressed ? 1 : 0, int(x), int(y), 0};
        Brask::GestureEngine::singleTouchButtonCB(&e, &engine);
    }
};

} // namespace AggressionTest
