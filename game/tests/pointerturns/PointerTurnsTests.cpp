// Seat 0 of a seeded game against a level-0 computer opponent plays its
// turns by pointer actions alone: a level-0 controller for the seat picks
// each move, the move is found on the board by the components that show it
// (BoardMoves) and made with the pointer, and the event the board sends
// must be the one the controller would have sent.
#include "PointerTurns.h"

#include "VURNActionButton.h"
#include "VURNActionButtonIds.h"
#include "VURNActionMenu.h"
#include "VURNCardDetailArea.h"
#include "VURNChooseOpponentDialog.h"
#include "VURNRulesText.h"

#include "BraskRenderer.h"
#include "BraskBaseScene.h"
#include <bgfx/bgfx.h>
#include <bx/math.h>
#include "images/GLOffscreen.h"

#include <array>
#include <map>
#include <memory>
#include <set>

namespace {

using PointerTest::PointerGame;
using PointerTurnsTest::Phase;
using PointerTurnsTest::PointerTurns;
using PointerTurnsTest::PlayUntilTheControllerPicks;

// Eight rounds of seat 0, each of its decisions made with the pointer;
// the run stops at the first move the board cannot be driven to (named in
// the output). Together the seeds play row takes, leaders and a leader's
// political ability, technologies, action cards, population rises, workers built, upgraded and destroyed on
// the board, wonder stages (by a blue token, or from the wonder's card when
// the blue bank is empty), events, tactics and passes in politics, a common
// tactic adopted with the tactic token in the army's zoom, discards with
// their marks, answers to event choices, a building lost on the board,
// defences with and without cards, a leader's unit build by a yellow
// token, an aggression with its target, colonisation bids and the units
// given up for the colony, ends of turn with and without the warning, and
// close the information dialogs on the way.
// `beforeMove` runs each time before a move is looked for on the board.
void PlayEightRounds(PointerTurns& turns, const std::function<void()>& beforeMove) {
    constexpr int kRounds = 8;
    VURN::GameSession& session = *turns.game.Session();
    int moves = 0;
    std::map<std::string, int> made;
    while (session.GetRound() <= kRounds) {
        ASSERT_TRUE(turns.game.RunUntil(
            [&] { return turns.Asked() || turns.Informing() || session.GetRound() > kRounds; }, 20000))
            << "round " << session.GetRound() << ": " << turns.Situation();
        if (session.GetRound() > kRounds)
            break;
        if (VURN::Dialog* shown = turns.Informing()) {
            PointerTest::EngineDelivery delivery(turns.game.Engine(), [&](float ms) { turns.game.Frame(ms); });
            PointerTest::BoardMoves board(turns.game, delivery, *turns.seat, [] { return size_t(0); });
            ASSERT_TRUE(board.Acknowledge(*shown)) << board.Problem();
            continue;
        }
        if (beforeMove)
            beforeMove();
        Brask::Ptr<Brask::BaseEvent> move = PointerTest::AsTheBoardSendsIt(turns.ControllerMove(), *turns.seat);
        ASSERT_TRUE(move) << "move " << moves;
        PointerTest::ReadAsTheRulesDo(*move);
        const size_t sentBefore = turns.events->sent.size();
        std::string problem;
        std::string kind;
        if (!turns.MakeWithPointer(*move, problem, &kind)) {
            std::cout << "stopped in round " << session.GetRound() << " at move " << moves << ": event type "
                      << move->GetType() << ": " << problem << "\n";
            break;
        }
        ASSERT_EQ(turns.events->sent.size(), sentBefore + 1) << "event type " << move->GetType() << ", move " << moves;
        EXPECT_EQ(PointerTest::WireAsTheRulesReadIt(*turns.events->sent.back()), PointerTest::WireAsTheRulesReadIt(*move))
            << "move " << moves;
        ++made[kind];
        ++moves;
    }
    std::cout << "rounds reached " << session.GetRound() << "; moves made with the pointer:";
    for (const auto& [kind, count] : made)
        std::cout << " " << kind << " " << count << ";";
    std::cout << "\n";
    EXPECT_GT(session.GetRound(), kRounds) << "all eight rounds are played through";
    EXPECT_EQ(session.GetConsistencyFailureCount(), 0) << "the seats' copies of the game agree";
    // The saved event log replays to the same seats, compared where the
    // game next waits for a decision of this device's seat.
    ASSERT_TRUE(turns.RunUntilAsked()) << turns.Situation();
    const std::string seats = PointerTurns::Seats(session);
    EXPECT_EQ(turns.SeatsReplayed(), seats);
}

class PointerTurnsOfSeed : public ::testing::TestWithParam<uint32_t> {};

TEST_P(PointerTurnsOfSeed, SeatZerosMovesAreMadeWithThePointerAsTheControllerChoseThem) {
    PointerTurns turns(GetParam());
    ASSERT_TRUE(turns.Start());
    PlayEightRounds(turns, {});
}

// Named by their seeds: the suite's CTest entries pick them by name.
INSTANTIATE_TEST_SUITE_P(Seeds, PointerTurnsOfSeed,
                         ::testing::Values(7u, 4u, 8u, 9u, 15u, 3u, 10u, 6u, 11u, 23u, 38u, 27u, 66u, 53u, 24u, 67u, 149u, 213u, 476u,
                                           370u, 934u, 117u, 814u),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

} // namespace

namespace {


// The choice of the aggression's target names itself in the hint line,
// whether the card is double-tapped or its detail's aggression row is
// tapped; the refreshed interface does not write the phase's hint over it.
TEST(AggressionTarget, TheTargetChoiceKeepsItsHintFromTheDoubleTapAndFromTheCardsMenu) {
    for (bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu ? "menu row" : "double tap");
        PointerTurns turns(12);
        ASSERT_TRUE(turns.Start());
        Brask::Ptr<Brask::BaseEvent> move =
            PlayUntilTheControllerPicks(turns, VURN::VURNGEvent::VURNETEventPlayAggressionOrWar);
        ASSERT_TRUE(move) << "seed 12 reaches an aggression";
        const int index = static_cast<VURN::EventPlayAggressionOrWar&>(*move).handIndex;
        PointerTest::EngineDelivery delivery(turns.game.Engine(), [&](float ms) { turns.game.Frame(ms); });
        PointerTest::BoardMoves board(turns.game, delivery, *turns.seat, [&] { return turns.events->sent.size(); });
        VURN::GameScene& scene = *turns.game.Scene();
        if (fromMenu) {
            ASSERT_TRUE(board.Tap(board.HandMilitary(index), "aggression card")) << board.Problem();
            VURN::CardDetailArea* detail = scene.GetCardDetailArea();
            ASSERT_TRUE(detail && detail->IsShown() && detail->GetActionMenu());
            VURN::ActionButton* row = nullptr;
            for (const Brask::Ptr<VURN::ActionButton>& button : detail->GetActionMenu()->GetButtons())
                if (button && button->id == VURN::ButtonIds::kAggression)
                    row = button.get();
            ASSERT_TRUE(board.Tap(row, "aggression row")) << board.Problem();
        } else {
            ASSERT_TRUE(board.DoubleTap(board.HandMilitary(index), "aggression card")) << board.Problem();
        }
        bool choosing = false;
        for (const Brask::Ptr<VURN::Dialog>& dialog : scene.GetShownDialogs())
            choosing = choosing || dynamic_cast<VURN::ChooseOpponentDialog*>(dialog.get());
        EXPECT_TRUE(choosing) << "the target dialog is open";
        VURN::GameSession::PoliticsAndActions* turn = turns.Turn();
        ASSERT_NE(turn, nullptr);
        EXPECT_EQ(std::string(turn->GetInfo().c_str()), std::string(VURN::GameText("choose_target_aggression").c_str()));
        EXPECT_TRUE(turns.events->sent.empty() ||
                    turns.events->sent.back()->GetType() != VURN::VURNGEvent::VURNETEventPlayAggressionOrWar)
            << "nothing is played before the target is chosen";
    }
}

} // namespace

namespace {

// Every scene of the game drawn over black into a window of the given size
// showing the whole 2048 x 1536 canvas, and the frame ended.
void DrawWindow(Brask::BaseGame& game, Brask::Renderer& renderer, int width, int height) {
    renderer.Cleanup();
    float matrix[16];
    const bgfx::Caps* caps = bgfx::getCaps();
    bx::mtxOrtho(matrix, 0, 2048, 1536, 0, -1, 1, 0, caps ? caps->homogeneousDepth : true);
    renderer.currentState.SetProjViewTransform(matrix);
    renderer.Begin(nullptr, CIwColour(0, 0, 0, 255));
    renderer.viewport[2] = width;
    renderer.viewport[3] = height;
    Brask::BaseScene::DrawParams params;
    params.renderer = &renderer;
    for (unsigned i = 0; i < game.GetScenesCount(); ++i) {
        params.position = i;
        game.GetScene(i)->draw(params);
    }
    renderer.End();
    bgfx::frame();
}

// The same turns drawn on OpenGL (SDL's offscreen driver): the board when
// seat 0 is first asked in an action phase (the cards it cannot play
// greyed), a political phase, a discard (the check marks on the hand) and
// a step that takes a building off the board. The frames are kept as the
// suite's output for a person to look at, beside the test program.
TEST(PointerTurnFrames, TheTurnsPhasesAreDrawnAsTheyArePlayed) {
    ImageFixtures::GLOffscreen frame;
    // The frame is the program's window, so the pointer lands where it does headless.
    constexpr int kWidth = PointerGame::kWindowWidth;
    constexpr int kHeight = PointerGame::kWindowHeight;
    frame.Open(kWidth, kHeight);
    ASSERT_FALSE(HasFatalFailure());
    {
        auto turns = std::make_unique<PointerTurns>(31);
        ASSERT_TRUE(turns->Start());
        Brask::Ptr<Brask::Renderer> renderer(new Brask::Renderer());
        renderer->Initialize();
        VURN::GameSession& session = *turns->game.Session();
        std::map<std::string, bool> drawn = {
            {"actions", false}, {"politics", false}, {"discard", false}, {"building_lost", false}};
        auto drawAs = [&](const std::string& name) {
            if (drawn[name])
                return;
            // The board stands still before it is drawn.
            turns->game.RunUntil([] { return false; }, 60);
            DrawWindow(turns->game.App(), *renderer, kWidth, kHeight);
            ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/pointer_turn_" + name + ".png", kWidth,
                                       kHeight, true);
            // The board is drawn, not left black.
            std::set<std::array<int, 4>> colours;
            for (int y = 0; y < kHeight; y += 16)
                for (int x = 0; x < kWidth; x += 16)
                    colours.insert(ImageFixtures::ReadGLPixel(x, y, kHeight));
            EXPECT_GT(colours.size(), 50u) << name;
            drawn[name] = true;
        };
        while (session.GetRound() <= 8 && std::count_if(drawn.begin(), drawn.end(), [](auto& d) { return !d.second; })) {
            ASSERT_TRUE(turns->RunUntilAsked()) << turns->Situation();
            if (session.GetRound() > 8)
                break;
            if (VURN::GameSession::PoliticsAndActions* turn = turns->Turn()) {
                const int phase = turn->GetPhase();
                if (phase == Phase::Actions)
                    drawAs("actions");
                else if (phase == Phase::Politics)
                    drawAs("politics");
                else if (phase == Phase::Discard)
                    drawAs("discard");
                else if (turn->IsDestroyBuildingStep())
                    drawAs("building_lost");
            }
            Brask::Ptr<Brask::BaseEvent> move = PointerTest::AsTheBoardSendsIt(turns->ControllerMove(), *turns->seat);
            ASSERT_TRUE(move);
            PointerTest::ReadAsTheRulesDo(*move);
            std::string problem;
            ASSERT_TRUE(turns->MakeWithPointer(*move, problem)) << VURN::VURNGEvent::GetTypeName(move->GetType()) << ", round " << session.GetRound() << ": " << problem;
        }
        for (const auto& [name, done] : drawn)
            EXPECT_TRUE(done) << name << " was not reached";
        renderer = nullptr;
        turns.reset();
    }
    frame.Close();
}

// The same turns with the board drawn on OpenGL (SDL's offscreen driver)
// in the program's window before each move: the pictures have their real
// sizes, and each move is still found and made where the board shows it.
class PointerTurnsOnOpenGL : public ::testing::TestWithParam<uint32_t> {};

TEST_P(PointerTurnsOnOpenGL, SeatZerosMovesAreMadeWithThePointerOnTheDrawnBoard) {
    ImageFixtures::GLOffscreen frame;
    constexpr int kWidth = PointerGame::kWindowWidth;
    constexpr int kHeight = PointerGame::kWindowHeight;
    frame.Open(kWidth, kHeight);
    ASSERT_FALSE(HasFatalFailure());
    {
        auto turns = std::make_unique<PointerTurns>(GetParam());
        ASSERT_TRUE(turns->Start());
        Brask::Ptr<Brask::Renderer> renderer(new Brask::Renderer());
        renderer->Initialize();
        PlayEightRounds(*turns, [&] { DrawWindow(turns->game.App(), *renderer, kWidth, kHeight); });
        renderer = nullptr;
        turns.reset();
    }
    frame.Close();
}

INSTANTIATE_TEST_SUITE_P(Seeds, PointerTurnsOnOpenGL, ::testing::Values(67u, 117u, 814u),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

} // namespace
