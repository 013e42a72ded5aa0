#pragma once
// A headless game object whose camera maps world units to surface pixels
// one to one, with a session of seated players of given colours, and
// series built round by round for the graph canvases. Vector drawing is
// read back from the recording back end.
#include <gtest/gtest.h>

#include "BraskCamera2D.h"
#include "BraskVirtualScreen.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNGraphStats.h"
#include "VURNGraphStatsCanvas.h"
#include "VURNPlayer.h"
#include "nanovg_backend.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include <string>
#include <vector>

namespace GraphTest {

constexpr int kSurfaceWidth = 1600;
constexpr int kSurfaceHeight = 900;

class PixelGame : public VURN::Game {
public:
    void UseSurface(int width, int height) {
        virtualScreen = new Brask::VirtualScreen();
        virtualScreen->setVirtualTransform(width, height, Brask::VirtualScreen::FitPixel,
                                           Brask::VirtualScreen::OriginTopLeft);
        virtualScreen->update(width, height, s3eScreenInsetsCallbackData{}, true);
        camera = new Brask::Camera2D(virtualScreen.get());
    }
};

// Seats in the starting order with their colours.
class SeatedSession : public VURN::GameSession {
public:
    SeatedSession(Brask::BaseGame* game, const std::vector<Brask::Color>& colours) : VURN::GameSession(game) {
        for (Brask::Color colour : colours) {
            Brask::Ptr<VURN::Player> seat(new VURN::Player(this));
            seat->SetPlayerColor(colour);
            originalPlayers.push_back(seat);
        }
    }
    void Resign(int seat) { originalPlayers[size_t(seat)]->resigned = true; }
};

// Canvas members the tests read and set beyond the public interface.
template <typename Canvas>
class Open : public Canvas {
public:
    using Canvas::Canvas;
    using VURN::GraphStatsCanvas::amountTops;
    using VURN::GraphStatsCanvas::drawAggressions;
    using VURN::GraphStatsCanvas::drawColonizations;
    using VURN::GraphStatsCanvas::drawWars;
    using VURN::GraphStatsCanvas::markerGap;
    using VURN::GraphStatsCanvas::markerWidth;
    using VURN::GraphStatsCanvas::playerGraphColors;
    using VURN::GraphStatsCanvas::productionTops;
    using VURN::GraphStatsCanvas::SlotWidth;
    using VURN::GraphStatsCanvas::yScale;
};

class GraphWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
        game = new PixelGame();
        game->SetHeadless(true);
        game->UseSurface(kSurfaceWidth, kSurfaceHeight);
    }
    void TearDown() override {
        session = nullptr;
        if (game)
            game->changeGameSession(nullptr, true);
        game = nullptr;
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
    }

    void Seat(const std::vector<Brask::Color>& colours) {
        session = new SeatedSession(game.get(), colours);
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
    }

    // Series of `players` seats over `rounds` rounds (graph round rounds-1).
    static Brask::Ptr<VURN::GraphStats> Series(int players, int rounds) {
        Brask::Ptr<VURN::GraphStats> stats(new VURN::GraphStats(players));
        for (int r = 1; r < rounds; ++r)
            stats->IncrementRoundNumber();
        return stats;
    }

    // Lays the canvas out at the surface's top-left corner, marks it
    // changed and draws one pass; the pass's recorded calls.
    template <typename Canvas>
    static const std::vector<NVGrecordedCall>& Draw(Canvas& canvas, float width, float height,
                                                    std::vector<int> players, bool changed = true) {
        canvas.SetSize(width, height);
        canvas.SetDefaultCanvasHeight(height);
        canvas.SetDefaultCanvasWidth(width);
        canvas.SetPlayersToDraw(std::move(players));
        if (changed)
            canvas.CanvasIsChanged(true);
        canvas.DrawContent(QOR::Component::DrawParams{});
        return nvgLastFrameCalls(canvas.GetContext());
    }

    static std::vector<std::string> Texts(const std::vector<NVGrecordedCall>& calls) {
        std::vector<std::string> texts;
        for (const NVGrecordedCall& call : calls)
            if (call.kind == NVGrecordedCall::Text)
                texts.push_back(call.text);
        return texts;
    }

    Brask::Ptr<PixelGame> game;
    Brask::Ptr<SeatedSession> session;
};

} // namespace GraphTest
