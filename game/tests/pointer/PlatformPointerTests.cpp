// The pointer on the board of a game started as the program starts one:
// mouse events taken from SDL's queue by the device's yield reach the
// current state through the platform's pointer callbacks, the gesture
// engine, the game's dispatcher and the board, in window pixels over a
// larger canvas.
#include <gtest/gtest.h>

#include "BraskGestureEvent.h"
#include "MovePointer.h"
#include "PointerGame.h"
#include "VURNBasicInfoDialog.h"
#include "VURNCardRow.h"
#include "VURNCivilCard.h"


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

// Both ways into the game: SDL's queue (the program's) and the gesture
// engine's entry (other suites' fixtures).
enum class Way { Sdl, Engine };

TEST(PlatformPointer, ADoubleClickOrADragTakesTheOfferedRowCard) {
    struct Case {
        const char* name;
        Way way;
        bool drag;
    } cases[] = {
        {"double click through SDL", Way::Sdl, false},
        {"drag through SDL", Way::Sdl, true},
        {"double tap through the engine", Way::Engine, false},
        {"drag through the engine", Way::Engine, true},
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
        VURN::CivilCard& card = *game.Scene()->GetCardRow()->GetCardBySlotIndex(slot);
        const CIwFVec2 at = PointerTest::OnScreen(card);
        ASSERT_GT(at.x, 0);
        ASSERT_LT(at.x, PointerGame::kWindowWidth);

        PointerTest::SdlDelivery sdl(game);
        PointerTest::EngineDelivery engine(game.Engine(), [&game](float ms) { game.Frame(ms); });
        PointerTest::PointerDelivery& delivery = c.way == Way::Sdl ? static_cast<PointerTest::PointerDelivery&>(sdl)
                                                                   : engine;
        // Onto the middle of the board, well below the row.
        const CIwFVec2 board(PointerGame::kWindowWidth / 2.0f, PointerGame::kWindowHeight * 0.6f);
        PointerTest::Perform(delivery, c.drag ? PointerTest::DragOnto(card, board) : PointerTest::DoubleTapOn(card));

        // The event goes out, comes back and is applied: the slot is empty.
        EXPECT_TRUE(game.RunUntil([&] { return RuleRowCard(game, slot) == nullptr; }, 600)) << slot;
    }
}

// One click, one action: a dialog's OK, whose dialog takes double taps,
// acts at the release, and a double click right after it, on the card that
// lay behind the dialog, takes that card.
TEST(PlatformPointer, ADialogsOkActsAtItsReleaseAndTheNextClicksReachTheBoard) {
    PointerGame game(5);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.RunUntil([&] { return OfferedSlot(game) >= 0; }));
    const int slot = OfferedSlot(game);
    VURN::CivilCard& card = *game.Scene()->GetCardRow()->GetCardBySlotIndex(slot);
    Brask::Ptr<VURN::BasicInfoDialog> dialog(new VURN::BasicInfoDialog("", 1000, 700));
    game.Scene()->GetRootArea()->Add(dialog);
    dialog->Show();
    for (int frame = 0; frame < 40; ++frame)
        game.Frame();
    ASSERT_TRUE(dialog->IsAcceptingEvent(Brask::DoubleTapGestureEvent_ClassName, 0, 0));

    const CIwFVec2 ok = PointerTest::OnScreen(*dialog->GetOkButton());
    PointerGame::PushMotion(int(ok.x), int(ok.y));
    PointerGame::PushButton(true, int(ok.x), int(ok.y));
    game.Frame();
    PointerGame::PushButton(false, int(ok.x), int(ok.y));
    game.Frame();
    EXPECT_FALSE(dialog->IsShown()) << "closed at the release, not 300 ms later";

    for (int frame = 0; frame < 3; ++frame)
        game.Frame();
    PointerTest::SdlDelivery sdl(game);
    PointerTest::Perform(sdl, PointerTest::DoubleTapOn(card));
    EXPECT_TRUE(game.RunUntil([&] { return RuleRowCard(game, slot) == nullptr; }, 600)) << slot;
}

} // namespace
