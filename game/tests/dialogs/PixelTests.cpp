// The end-of-age dialog with its log drawn for real over the darkened
// board: the OpenGL back end through Mesa's software renderer under SDL's
// offscreen driver, read back and saved beside the test program as
// end_of_age.png for a person to look at.
#include "WindowsWorld.h"

#include "BraskAnimTimeline.h"
#include "BraskConfig.h"
#include "BraskRenderer.h"
#include "BraskResourceManager.h"
#include "ScenePixels.h"
#include "VURNEndOfAgeDialog.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"

#include <memory>
#include <string>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

class DialogPixels : public EngineDriveTest {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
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
        session->StartFromConfig(sessionConfig);
        scene = new VURN::GameScene(false);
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
    void DrawScene() { ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255), scene.get()); }
    template <typename Test> static int Count(float x0, float y0, float x1, float y1, Test test) {
        int count = 0;
        for (float y = y0; y < y1; y += kUnitsPerPixel)
            for (float x = x0; x < x1; x += kUnitsPerPixel)
                count += test(At(x, y)) ? 1 : 0;
        return count;
    }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<Brask::ResourceManager> resources;
    Ptr<WindowsTest::WindowsGame> game;
    Ptr<Brask::Renderer> renderer;
    Ptr<VURN::GameSession> session;
    Ptr<VURN::GameScene> scene;
};

TEST_F(DialogPixels, TheEndOfAgeDialogWithItsLogOverTheDarkenedBoard) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    // A light stand-in for the board, to see the darkening over it.
    Ptr<QOR::Area> board(QOR::Area::CreateColor(200, 190, 170, 255));
    board->SetSize(2048, 1536);
    scene->GetRootArea()->Add(Ptr<QOR::Component>(board.get()), 0, 0);
    Ptr<VURN::EndOfAgeDialog> dialog(new VURN::EndOfAgeDialog(
        2, "Ann loses the leader Tossiverno: the age is over.\nBen loses the unfinished wonder Colossus."));
    scene->GetRootArea()->Add(dialog);
    dialog->Show();
    Frames(200);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/end_of_age.png", kWidth, kHeight, true);

    // The board's corner is darkened, not hidden.
    const Pixel corner = At(20, 1500);
    EXPECT_LT(corner[0], 200 - 30) << "darkened";
    EXPECT_GT(corner[0], 40) << "still seen";

    // The header's numeral and word: gold letters in the header's middle.
    QOR::Area* header = dialog->GetHeader();
    const CIwFVec2 centre = header->GetWorldPosOfCenter2();
    const float halfW = header->GetWidth() * header->GetScaleX() * dialog->GetScaleX() / 2;
    const float halfH = header->GetHeight() * header->GetScaleY() * dialog->GetScaleY() / 2;
    const int gold = Count(centre.x - halfW / 2, centre.y - halfH, centre.x + halfW / 2, centre.y + halfH,
                           [](const Pixel& p) { return p[0] > 180 && p[1] > 140 && p[2] < 150 && p[0] > p[2] + 60; });
    EXPECT_GT(gold, 100) << "the gold lettering is drawn";

    // The log box below the header holds light letters on its dark frame.
    QOR::Area* box = dialog->GetLogBox();
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->IsVisible());
    const CIwFVec2 top = box->GetWorldPos2(CIwFVec2(0, 0));
    const CIwFVec2 bottom = box->GetWorldPos2(CIwFVec2(box->GetWidth(), box->GetHeight()));
    EXPECT_GT(Count(top.x, top.y, bottom.x, bottom.y, [](const Pixel& p) { return p[0] > 170 && p[1] > 150; }), 50)
        << "the log's text is drawn";
}

} // namespace
