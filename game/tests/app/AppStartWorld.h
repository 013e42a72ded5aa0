#pragma once
// The application object as the program starts it: the engine's application
// (resource manager, sound system, HTTP manager) with temporary "rom://" and
// "ram://" drives, the platform's kernel and silent music output, options in
// "ram://options" and the Noop renderer. Frames run update then draw, as the
// main loop does.
#include "EngineDriveFixture.h"

#include <SDL.h>
#include <bgfx/bgfx.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BraskBaseApp.h"
#include "BraskConfig.h"
#include "BraskOptions.h"
#include "BraskRenderer.h"
#include "KernelTestSupport.h"
#include "VURNGame.h"
#include "s3eAudio.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

namespace AppTest {

class AppStartWorld : public EngineDriveTest {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
        ASSERT_TRUE(kerneltest::StartKernel());
        EngineDriveTest::SetUp();
        ASSERT_EQ(s3eAudioInit(), S3E_RESULT_SUCCESS) << "OpenAL Soft needs ALSOFT_DRIVERS=null";
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_AUDIO, true);
        ASSERT_TRUE(bgfx::init(bgfx::Init{}));
        app = new Brask::BaseApp();
        app->GetRenderer()->Initialize();
    }

    void TearDown() override {
        game = nullptr;
        app = nullptr;
        bgfx::shutdown();
        s3eAudioTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_AUDIO, false);
        EngineDriveTest::TearDown();
        kerneltest::StopKernel();
        SDL_Quit();
    }

    // A game object with its configuration and options, not yet started.
    VURN::Game& MakeGame() {
        game = nullptr;
        game = new VURN::Game();
        game->SetConfig(Brask::Ptr<Brask::Config>(new Brask::ConfigMapping()));
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        game->SetRenderer(app->GetRenderer());
        return *game;
    }

    // A game object after its first start-up phase.
    VURN::Game& StartGame() {
        VURN::Game& started = MakeGame();
        started.init();
        return started;
    }

    void Frame() {
        game->update(16.0f);
        game->draw(false);
    }

    const char* CurrentSceneName() const {
        Brask::Ptr<Brask::BaseScene> scene = game->getCurrentScene();
        return scene ? scene->GetQORClassName() : "";
    }

    static std::string ReadFixture(const std::string& fixture) {
        std::ifstream in(std::filesystem::path(TEST_DATA_DIR) / "app" / fixture, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Brask::Ptr<Brask::BaseApp> app;
    Brask::Ptr<VURN::Game> game;
};

} // namespace AppTest
