#pragma once
// A game scene drawn for real: the OpenGL back end through Mesa's software
// renderer under SDL's offscreen driver, on the game object with the
// build's rom tree, a started session and its board. A fixture deriving
// from it may ask for a tutorial board.
#include "WindowsWorld.h"

#include "BraskAnimTimeline.h"
#include "BraskConfig.h"
#include "BraskRenderer.h"
#include "BraskResourceManager.h"
#include "ScenePixels.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"

#include <memory>

namespace ScenePixels {

class GameScenePixels : public EngineDriveTest {
protected:
    // The board of a tutorial game instead of a free one.
    virtual bool IsTutorialBoard() const { return false; }

    void SetUp() override {
        frame.Open(windowWidth > 0 ? windowWidth : kWidth, windowHeight > 0 ? windowHeight : kHeight);
        if (HasFatalFailure())
            return;
        EngineDriveTest::SetUp();
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
        resources = std::make_unique<Brask::ResourceManager>();
        game = new WindowsTest::WindowsGame();
        game->SetHeadless(true);
        Brask::Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        config->Set("version", 4100);
        game->SetConfig(config);
        if (windowWidth > 0)
            game->UseSurface(windowWidth, windowHeight);
        else
            game->UseSurface(2048, 1536);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
        session = new VURN::GameSession(game.get());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        Brask::Ptr<VURN::SessionConfig> sessionConfig(new VURN::SessionConfig());
        sessionConfig->version = 300;
        sessionConfig->isTutorial = IsTutorialBoard();
        session->StartFromConfig(sessionConfig);
        scene = new VURN::GameScene(IsTutorialBoard());
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
    }
    void TearDown() override {
        if (game) {
            game->ClearScenes();
            game->SetMainScene(nullptr);
            game->changeGameSession(nullptr, true);
        }
        scene = nullptr;
        session = nullptr;
        renderer = nullptr;
        game = nullptr;
        resources.reset();
        EngineDriveTest::TearDown();
        frame.Close();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Brask::AnimTimeline::updateRunCount();
            scene->update(16);
        }
    }
    void DrawScene() { Draw(*game, *renderer, CIwColour(0, 0, 0, 255), scene.get()); }
    // Seat 0 of the session, this device's player, its tableau on the board
    // under the top bar; made on first use.
    VURN::Player& Seat() {
        if (!seat) {
            seat = new VURN::Player(0, nullptr, session.get());
            seat->SetName("Ada");
            seat->SetPlayerColor(Brask::COLOR_RED);
            session->AddPlayer(seat.get());
            session->SetThisPlayer(seat.get());
            seat->CreateComponents();
            scene->GetRootArea()->AddBefore(Brask::Ptr<QOR::Component>(seat->GetPlayerDesk()),
                                            Brask::Ptr<QOR::Component>(scene->GetTopBar()));
        }
        return *seat;
    }
    // How many frame pixels of the world rectangle pass the test.
    template <typename Test> static int Count(float x0, float y0, float x1, float y1, Test test) {
        int count = 0;
        for (float y = y0; y < y1; y += kUnitsPerPixel)
            for (float x = x0; x < x1; x += kUnitsPerPixel)
                count += test(At(x, y)) ? 1 : 0;
        return count;
    }

    // A window of its own shape, drawn by DrawWindow; zero keeps the 4 : 3 frame.
    int windowWidth = 0, windowHeight = 0;
    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<Brask::ResourceManager> resources;
    Brask::Ptr<WindowsTest::WindowsGame> game;
    Brask::Ptr<Brask::Renderer> renderer;
    Brask::Ptr<VURN::GameSession> session;
    Brask::Ptr<VURN::GameScene> scene;
    Brask::Ptr<VURN::Player> seat;
};

} // namespace ScenePixels
