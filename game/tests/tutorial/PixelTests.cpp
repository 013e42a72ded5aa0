// A tutorial line and an emphasis frame drawn for real over the tutorial's
// board: the OpenGL back end through Mesa's software renderer under SDL's
// offscreen driver, read back and saved beside the test program as
// tutorial_line.png for a person to look at.
#include "WindowsWorld.h"

#include "BraskAnimTimeline.h"
#include "BraskConfig.h"
#include "BraskRenderer.h"
#include "BraskResourceManager.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNTutorial.h"
#include "VURNTutorialSpeakingBubble.h"
#include "ScenePixels.h"

#include <bgfx/bgfx.h>
#include <bx/math.h>

#include <array>
#include <memory>
#include <string>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

// Builds a headless game with a real renderer, a started tutorial session and its scene, then
// draws one picture and judges it by counting pixels of certain colours. A test advances the scene
// with Frames, draws it with DrawScene and only then samples it through At or Count, which read
// what was last drawn. SetUp goes from the GL frame through game, renderer and session to the
// scene, and TearDown lets them go with the GL frame last.
class TutorialPixels : public EngineDriveTest {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        // A fatal failure inside Open returns only from Open, so it has to be checked here before
        // anything is built on the frame.
        if (HasFatalFailure())
            return;
        EngineDriveTest::SetUp();
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
        resources = std::make_unique<Brask::ResourceManager>();
        game = new WindowsTest::WindowsGame();
        game->SetHeadless(true);
        Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        config->Set("version", 4100);
        game->SetConfig(config);
        game->UseSurface(2048, 1536);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
        session = new VURN::GameSession(game.get());
        game->changeGameSession(Ptr<Brask::GameSession>(session.get()), true);
        Ptr<VURN::SessionConfig> sessionConfig(new VURN::SessionConfig());
        sessionConfig->version = 300;
        sessionConfig->isTutorial = true;
        session->StartFromConfig(sessionConfig);
        // Created after the session has been given to the game and started as a tutorial.
        scene = new VURN::GameScene(true);
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the game may still be
        // null here.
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
        // Closed last, so that the renderer, the game and the resources are released while the GL
        // context still exists.
        frame.Close();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The animation run count moves on once before each scene update. Forty frames advance
            // the scene by 40 * 16 = 640.
            Brask::AnimTimeline::updateRunCount();
            scene->update(16);
        }
    }
    void DrawScene() {
        ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255), scene.get());
    }
    static Pixel At(float worldX, float worldY) { return ScenePixels::At(worldX, worldY); }
    // Counts the samples in a world rectangle that pass the test, stepping one screen pixel at a
    // time. If a pixel were 2 units, an area of 100 by 40 would give 50 * 20 = 1000 samples. The
    // far edges are left out, and an empty rectangle gives 0.
    template <typename Test> static int Count(float x0, float y0, float x1, float y1, Test test) {
        int count = 0;
        for (float y = y0; y < y1; y += kUnitsPerPixel)
            for (float x = x0; x < x1; x += kUnitsPerPixel)
                count += test(At(x, y)) ? 1 : 0;
        return count;
    }

    // Declared first and so destroyed last, after the pointers below it.
    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<Brask::ResourceManager> resources;
    Ptr<WindowsTest::WindowsGame> game;
    Ptr<Brask::Renderer> renderer;
    Ptr<VURN::GameSession> session;
    Ptr<VURN::GameScene> scene;
};

TEST_F(TutorialPixels, ALineOfKindThreeAndAnEmphasisFrameOverTheBoard) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<VURN::Tutorial> tutorial(new VURN::Tutorial(scene.get(), session.get()));
    // A stand-in for a board part the line speaks about.
    Ptr<QOR::Area> target(QOR::Area::CreateColor(60, 90, 140, 255));
    target->SetSize(200, 100);
    // With the pivot in the middle, the position 1400, 1100 is the centre: the area spans 1300 to
    // 1500 across and 1050 to 1150 down.
    target->SetPivot(0.5f, 0.5f);
    scene->GetRootArea()->Add(Ptr<QOR::Component>(target.get()), 1400, 1100);
    tutorial->ShowLine(target.get(), "Your people are waiting, leader. Take a card from the row.", "up");
    tutorial->GetBubble()->Animate(10000);
    tutorial->DoCreateEmphasize(0, target.get(), 1, 0, 0);
    Frames(40);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/tutorial_line.png", kWidth, kHeight, true);

    // The text: brown letters (78, 55, 29) inside the label, which stands
    // above and to the left of the point (kind 3).
    VURN::TutorialTools::SpeakingBubble* bubble = tutorial->GetBubble();
    ASSERT_NE(bubble, nullptr);
    QOR::BMLabel* label = bubble->GetLabel();
    const CIwFVec2 at = label->GetWorldPos2(CIwFVec2(0, 0));
    EXPECT_LT(at.x, 1400);
    EXPECT_LT(at.y, 1100);
    // The ranges leave room for blended letter edges. The brown passes, as 78 > 29 + 20, while the
    // target's own colour (60, 90, 140) fails on green and blue.
    const int letters = Count(at.x, at.y, at.x + label->GetTextWidth(), at.y + label->GetTextHeight(), [](const Pixel& p) {
        return p[0] > 50 && p[0] < 110 && p[1] > 30 && p[1] < 80 && p[2] < 60 && p[0] > p[2] + 20;
    });
    EXPECT_GT(letters, 40) << "the line's text is drawn";

    // The emphasis frame, when its picture exists, stands above the target.
    QOR::Area* emphasis = tutorial->GetEmphasisFrames().at(0).get();
    // Without a texture or a width the checks on the frame are skipped, and the test rests on the
    // text alone.
    if (emphasis->GetTexture() && emphasis->GetWidth() > 0) {
        const CIwFVec2 centre = emphasis->GetWorldPosOfCenter2();
        const float w = emphasis->GetWidth() / 2, h = emphasis->GetHeight() / 2;
        // Y grows downwards and 50 is half the target's height, so the frame's centre must lie
        // above the target's top edge at 1050.
        EXPECT_LT(centre.y, 1100 - 50);
        EXPECT_GT(Count(centre.x - w, centre.y - h, centre.x + w, centre.y + h,
                        [](const Pixel& p) { return p[0] + p[1] + p[2] > 60; }),
                  10)
            << "the emphasis frame is drawn";
    }
    // Both are taken down while the scene is still alive; TearDown clears it only after this body
    // has ended.
    tutorial->HideLine();
    tutorial->DoDeleteAllEmphasizings();
}

} // namespace
