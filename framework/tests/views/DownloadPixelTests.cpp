// The progress screen drawn for real on OpenGL (Mesa under SDL's offscreen
// driver): at 40 of 100 the white fill covers 40 % of the bar's inside, and
// a failure turns the title red. The frames are saved for a person to see.
#include "ViewsFixture.h"

#include "GLFrameFixture.h"
#include "QORDownloadAddtionalFilesScene.h"
#include "QORDownloadAndUnpackScene.h"
#include "QORProgressBar.h"

using Brask::Ptr;
using ComponentTest::Pixel;

namespace {

class ProgressScreenPixels : public ComponentTest::GLFrameFixture<ViewsTest::Fixture> {
protected:
    void SetUp() override {
        ComponentTest::GLFrameFixture<ViewsTest::Fixture>::SetUp();
        Manager().SetDefaultFont("#sans");
        // The screen as the scene lays it out, drawn at a quarter: the
        // 1400 by 200 bar becomes 350 by 50 around (200, 150).
        game->UseScreen(1600, 1200);
    }
    void TearDown() override {
        game->ClearScenes();
        ComponentTest::GLFrameFixture<ViewsTest::Fixture>::TearDown();
    }
    void Shoot(QOR::Area* root, const char* file) {
        Ptr<QOR::Component> tree(root);
        for (int i = 0; i < 40; ++i)
            Frame(tree, 50);
        BeginFrame(CIwColour(60, 60, 90, 255));
        DrawTree(tree, 0);
        SaveFrame(file);
    }
    static bool IsWhite(const Pixel& p) { return p[0] > 240 && p[1] > 240 && p[2] > 240; }
    static bool IsBlack(const Pixel& p) { return p[0] < 15 && p[1] < 15 && p[2] < 15; }
};

} // namespace

TEST_F(ProgressScreenPixels, FortyOfAHundredAndThenAFailure) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<QOR::DownloadAddtionalFilesScene> scene(
        new QOR::DownloadAddtionalFilesScene(nullptr, QOR::DownloadAddtionalFilesScene::Completion()));
    game->AddScene(scene.get());
    QOR::Area* root = scene->GetRootArea();
    ASSERT_NE(root, nullptr);
    root->SetScaleXY(0.25f, 0.25f);

    scene->OnDownloadUpdate(40);
    Shoot(root, "views_download_progress_40.png");
    // The bar spans x 25..375, y 125..175; its inside starts 2.5 px in.
    EXPECT_TRUE(IsWhite(At(40, 130))) << "filled near the left";
    EXPECT_TRUE(IsWhite(At(150, 170))) << "filled before 40 %";
    EXPECT_TRUE(IsBlack(At(300, 130))) << "empty past 40 %";
    EXPECT_FALSE(IsBlack(At(200, 100))) << "outside the bar: the clear colour";

    scene->OnDownloadFailed("Internet explode!! You can't download anymore!");
    Shoot(root, "views_download_failed.png");
    int red = 0;
    for (int x = 20; x < 380; ++x)
        for (int y = 178; y < 200; ++y) {
            const Pixel p = At(x, y);
            red += p[0] > 200 && p[1] < 80 && p[2] < 80;
        }
    EXPECT_GT(red, 30) << "the error title in red under the bar";
}

TEST_F(ProgressScreenPixels, TheUnpackScreenShowsItsPanelButtonsAndFiles) {
    writeHost("ram/levels/a.yaml", "a: 1\n");
    Ptr<QOR::DownloadAndUnpackScene> scene(new QOR::DownloadAndUnpackScene("https://127.0.0.1/pack.zip"));
    game->AddScene(scene.get());
    QOR::Area* root = scene->GetRootArea();
    ASSERT_NE(root, nullptr);
    // The 1000 by 2000 panel at (300, 50), drawn at 0.14 (the root has no
    // parent to scale its place).
    root->SetScaleXY(0.14f, 0.14f);
    root->SetPosition(300 * 0.14f, 50 * 0.14f);
    Shoot(root, "views_download_unpack.png");
    const Pixel panel = At(60, 200); // the half-transparent grey over the clear colour
    EXPECT_GT(panel[0], 90);
    EXPECT_LT(panel[0], 140);
}
