// The pointer on the board of a game started as the program starts one:
// mouse events taken from SDL's queue by the device's yield reach the
// current state through the platform's pointer callbacks, the gesture
// engine, the game's dispatcher and the board, in window pixels over a
// larger canvas.
#include <gtest/gtest.h>

#include "BraskGestureEvent.h"
#include "PointerGame.h"
#include "VURNCardRow.h"
#include "VURNCivilCard.h"

#include <functional>
#include <string>

namespace {

using PointerTest::PointerGame;

// The first slot of the row whose card the phase interface lets this
// device take, or -1.
int OfferedSlot(PointerGame& game) {
    VURN::GameScene* scene = game.Scene();
    VURN::CardRow* row = scene ? scene->GetCardRow().get() : nullptr;
    if (!row)
        return -1;
    for (int slot = 0; slot < row->GetSlotCount(); ++slot)
        if (VURN::CivilCard* card = row->GetCardBySlotIndex(slot).get();
            card && card->IsAcceptingEvent(Brask::DoubleTapGestureEvent_ClassName, 0, 0) &&
            card->IsAcceptingEvent(Brask::DragGestureEvent_ClassName, 0, 0))
            return slot;
    return -1;
}

// The rules' copy of the row: the card still in the slot, or null.
VURN::Civil* RuleRowCard(PointerGame& game, int slot) {
    VURN::CardRow* row = game.Scene()->GetCardRow().get();
    return row->GetCardRowImage() ? row->GetCardRowImage()->GetCivil(slot) : nullptr;
}

void Frames(PointerGame& game, int count) {
    for (int i = 0; i < count; ++i)
        game.Frame();
}

// Two clicks 80 ms apart, as a mouse sends them: motion, then the buttons.
void DoubleClick(PointerGame& game, CIwFVec2 at) {
    PointerGame::PushMotion(int(at.x), int(at.y));
    game.Frame();
    for (int click = 0; click < 2; ++click) {
        PointerGame::PushButton(true, int(at.x), int(at.y));
        Frames(game, 2);
        PointerGame::PushButton(false, int(at.x), int(at.y));
        Frames(game, 3);
    }
    Frames(game, 30);
}

// Pressed, moved in twelve steps of a frame each, released.
void DragTo(PointerGame& game, CIwFVec2 from, CIwFVec2 to) {
    PointerGame::PushMotion(int(from.x), int(from.y));
    game.Frame();
    PointerGame::PushButton(true, int(from.x), int(from.y));
    game.Frame();
    for (int step = 1; step <= 12; ++step) {
        PointerGame::PushMotion(int(from.x + (to.x - from.x) * step / 12), int(from.y + (to.y - from.y) * step / 12));
        game.Frame();
    }
    PointerGame::PushButton(false, int(to.x), int(to.y));
    Frames(game, 30);
}

TEST(PlatformPointer, ADoubleClickOrADragTakesTheOfferedRowCard) {
    struct Case {
        const char* name;
        std::function<void(PointerGame&, CIwFVec2)> act;
    } cases[] = {
        {"double click", [](PointerGame& game, CIwFVec2 at) { DoubleClick(game, at); }},
        // Onto the middle of the board, well below the row.
        {"drag", [](PointerGame& game, CIwFVec2 at) {
             DragTo(game, at, CIwFVec2(PointerGame::kWindowWidth / 2.0f, PointerGame::kWindowHeight * 0.6f));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointerGame game(5);
        ASSERT_TRUE(game.Started());
        // Seat 0 acts in round 1: the row offers what it may take.
        ASSERT_TRUE(game.RunUntil([&] { return OfferedSlot(game) >= 0; }));
        const int slot = OfferedSlot(game);
        VURN::Civil* offered = RuleRowCard(game, slot);
        ASSERT_NE(offered, nullptr);
        const CIwFVec2 at = PointerGame::OnScreen(*game.Scene()->GetCardRow()->GetCardBySlotIndex(slot));
        ASSERT_GT(at.x, 0);
        ASSERT_LT(at.x, PointerGame::kWindowWidth);

        c.act(game, at);

        // The event goes out, comes back and is applied: the slot is empty.
        EXPECT_TRUE(game.RunUntil([&] { return RuleRowCard(game, slot) == nullptr; }, 600)) << slot;
    }
}

} // namespace
