// The layout preview: which paths it opens, the keys that resize the area
// and change the interface scale (each released key rebuilds the layout),
// and the back key to the main menu; opened only in developer mode.
#include "MenuWorld.h"

#include "QORUIInputBox.h"
#include "QORUITextButton.h"
#include "VURNComponentTestScene.h"
#include "VURNComponentsLoader.h"

#include <string>

using VURN::CreateComponentsScene;

namespace {

// Holds the preview that the tests drive through the game, with taps and key events. OpenPreview()
// has to come first, since Confirm() works on the stored preview. The tests then confirm a path,
// release keys and read back the size, the scale and the rebuild count.
class ComponentTestWorld : public MenuTest::MenuWorld {
protected:
    // The scene opened in developer mode and made the main scene.
    CreateComponentsScene& OpenPreview() {
        // Open() refuses outside developer mode.
        game->SetDebugMode(true);
        EXPECT_TRUE(CreateComponentsScene::Open());
        // The scene is read as the current one only after an update has let the game take it up.
        game->update(16);
        Brask::Ptr<Brask::BaseScene> current = game->getCurrentScene();
        preview = dynamic_cast<CreateComponentsScene*>(current.get());
        EXPECT_TRUE(preview);
        return *preview;
    }
    // Sends the press and then the release through the game's own handler. The preview acts on the
    // release, so one call is one step.
    void Release(s3eKey key) {
        for (int pressed : {1, 0}) {
            s3eKeyboardEvent event{key, pressed};
            game->HandleKeyboardEvent(&event);
        }
    }
    void Confirm(const char* path) {
        preview->GetPathBox()->SetText(path);
        TapOn(preview->GetConfirmButton());
    }
    void TearDown() override {
        // Let go before the world that the scene lives in is torn down.
        preview = nullptr;
        MenuWorld::TearDown();
    }
    Brask::Ptr<CreateComponentsScene> preview;
};

TEST(ComponentTestScene, OnlyRomFilesWithoutParentStepsOpen) {
    struct Case {
        const char* typed;
        const char* file; // empty: refused
    } cases[] = {
        {"ComponentsConf/bug_report_new.yaml", "rom://ComponentsConf/bug_report_new.yaml"},
        {" rom://ComponentsConf/replay_window.yaml ", "rom://ComponentsConf/replay_window.yaml"},
        {"ram://ui_configs/tmpUI.yaml", ""},
        {"raw://ComponentsConf/x.yaml", ""},
        {"https://example.org/x.yaml", ""},
        {"../ComponentsConf/x.yaml", ""},
        {"ComponentsConf/../../options.yaml", ""},
        {"rom://../x.yaml", ""},
        {"/etc/x.yaml", ""},
        {"C:/x.yaml", ""},
        {"ComponentsConf\\x.yaml", ""},
        {"ComponentsConf/bug_report_new.png", "rom://ComponentsConf/bug_report_new.png"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(CreateComponentsScene::LayoutFile(c.typed).c_str()), c.file) << c.typed;
}

TEST_F(ComponentTestWorld, OutsideDeveloperModeNothingOpens) {
    OpenMenu();
    game->changeScene(Brask::Ptr<Brask::BaseScene>(menu.get())); // the menu stays at the next update
    game->SetDebugMode(false);
    EXPECT_FALSE(CreateComponentsScene::Open());
    game->update(16);
    ASSERT_TRUE(game->getCurrentScene());
    EXPECT_TRUE(game->getCurrentScene()->Is(VURN::MenuScene1::CLASS_NAME));
}

TEST_F(ComponentTestWorld, AConfirmedLayoutIsBuiltAndAMissingOrForeignOneIsNot) {
    OpenPreview();
    ASSERT_TRUE(Brask::File::fileExists("ram://seenNews.yaml"));
    for (const char* refused : {"ComponentsConf/none.yaml", "ram://seenNews.yaml", "../seenNews.yaml"}) {
        Confirm(refused);
        EXPECT_TRUE(preview->GetPathBox()->IsVisible()) << refused;
        EXPECT_TRUE(preview->GetLayoutPath().isEmpty()) << refused;
        EXPECT_EQ(preview->GetLayoutArea()->GetChildren().size(), 0u) << refused;
    }
    Confirm("ComponentsConf/bug_report_new.yaml");
    EXPECT_FALSE(preview->GetPathBox()->IsVisible());
    EXPECT_FALSE(preview->GetConfirmButton()->IsVisible());
    EXPECT_GT(preview->GetLayoutArea()->GetChildren().size(), 0u);
    // One, although four paths were confirmed: a refused path doesn't count as a rebuild.
    EXPECT_EQ(preview->GetRebuildCount(), 1);
}

// Any file that exists is confirmed; one that is no layout builds nothing,
// and the box goes all the same.
TEST_F(ComponentTestWorld, AnExistingFileThatIsNoLayoutIsConfirmedAndBuildsNothing) {
    OpenPreview();
    // Makes sure that the empty result comes from the content and not from a missing file.
    ASSERT_TRUE(Brask::File::fileExists("rom://common/connecting.png"));
    Confirm("common/connecting.png");
    EXPECT_STREQ(preview->GetLayoutPath().c_str(), "rom://common/connecting.png");
    EXPECT_FALSE(preview->GetPathBox()->IsVisible());
    EXPECT_FALSE(preview->GetConfirmButton()->IsVisible());
    EXPECT_EQ(preview->GetLayoutArea()->GetChildren().size(), 0u);
    // The attempt counts as a rebuild even though it made no components.
    EXPECT_EQ(preview->GetRebuildCount(), 1);
}

// Each step of the scale is 0.1 from a start of 1: three times D and once S give 1 + 0.3 - 0.1 =
// 1.2. The comparison allows a small error because 0.1 has no exact binary form.
TEST_F(ComponentTestWorld, ReleasedKeysScaleResizeAndRebuild) {
    OpenPreview();
    Confirm("ComponentsConf/bug_report_new.yaml");
    const int before = preview->GetRebuildCount();
    for (s3eKey key : {s3eKeyD, s3eKeyD, s3eKeyD, s3eKeyS})
        Release(key);
    EXPECT_NEAR(preview->GetUIScale(), 1.2f, 1e-5f);
    EXPECT_EQ(preview->GetRebuildCount(), before + 4);
    EXPECT_GT(preview->GetLayoutArea()->GetChildren().size(), 0u) << "rebuilt, not emptied";

    // A press alone does nothing; other keys are left to the game.
    s3eKeyboardEvent press{s3eKeyD, 1};
    // Given to the preview directly, since its return value tells whether it took the key.
    EXPECT_EQ(preview->ProcessKeyboardEvent(&press), Brask::KEY_NOT_HANDLED);
    s3eKeyboardEvent other{s3eKeyA, 0};
    EXPECT_EQ(preview->ProcessKeyboardEvent(&other), Brask::KEY_NOT_HANDLED);
    EXPECT_EQ(preview->GetRebuildCount(), before + 4);

    QOR::Area& area = *preview->GetLayoutArea();
    const float width = area.GetWidth(), height = area.GetHeight();
    struct Step {
        s3eKey key;
        // The difference to the starting size after this step, not the change it makes: left adds
        // 20 to the width, up adds 20 to the height, then right and down take them back to 0.
        float dw, dh;
    } steps[] = {{s3eKeyLeft, 20, 0}, {s3eKeyUp, 20, 20}, {s3eKeyRight, 0, 20}, {s3eKeyDown, 0, 0}};
    for (const Step& step : steps) {
        Release(step.key);
        EXPECT_FLOAT_EQ(area.GetWidth(), width + step.dw) << step.key;
        EXPECT_FLOAT_EQ(area.GetHeight(), height + step.dh) << step.key;
        const QOR::Area& root = *preview->GetRootArea();
        // The middle of the area must stay on the middle of the root, so a resize has to move the
        // position by half the change too.
        EXPECT_NEAR(area.GetX() + area.GetWidth() / 2, root.GetWidth() / 2, 0.5f) << "centred again";
        EXPECT_NEAR(area.GetY() + area.GetHeight() / 2, root.GetHeight() / 2, 0.5f) << "centred again";
    }
}

// Without a floor: the arrows take the area's size past 0 to negative
// values, every step is rebuilt at that size, and the opposite arrows
// count back from there.
TEST_F(ComponentTestWorld, TheArrowsTakeTheAreaBelowZero) {
    OpenPreview();
    Confirm("ComponentsConf/bug_report_new.yaml");
    QOR::Area& area = *preview->GetLayoutArea();
    const QOR::Area& root = *preview->GetRootArea();
    const float width = area.GetWidth(), height = area.GetHeight();
    ASSERT_GT(width, 0.0f);
    ASSERT_GT(height, 0.0f);
    struct Case {
        s3eKey shrink, grow;
        float start;
        bool horizontal;
    } cases[] = {{s3eKeyRight, s3eKeyLeft, width, true}, {s3eKeyDown, s3eKeyUp, height, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horizontal ? "width" : "height");
        // The cut to whole steps leaves the side between 40 and 60 below 0. A width of 650 takes
        // 32 + 3 = 35 steps and ends at 650 - 700 = -50.
        const int steps = int(c.start / 20) + 3; // three steps past 0
        const int before = preview->GetRebuildCount();
        for (int i = 0; i < steps; ++i)
            Release(c.shrink);
        const float below = c.start - 20.0f * float(steps);
        ASSERT_LT(below, 0.0f);
        EXPECT_FLOAT_EQ(c.horizontal ? area.GetWidth() : area.GetHeight(), below);
        // Picks the side that the keys of this case must not touch.
        EXPECT_FLOAT_EQ(c.horizontal ? area.GetHeight() : area.GetWidth(), c.horizontal ? height : width)
            << "the other side unchanged";
        EXPECT_EQ(preview->GetRebuildCount(), before + steps);
        EXPECT_NEAR(area.GetX() + area.GetWidth() / 2, root.GetWidth() / 2, 0.5f) << "centred again";
        EXPECT_NEAR(area.GetY() + area.GetHeight() / 2, root.GetHeight() / 2, 0.5f) << "centred again";
        // Two steps back add 40, which still leaves the side at or below 0: -50 becomes -10. A
        // floor at 0 anywhere on the way would show up as a different number here.
        for (int i = 0; i < 2; ++i)
            Release(c.grow);
        EXPECT_FLOAT_EQ(c.horizontal ? area.GetWidth() : area.GetHeight(), below + 40.0f) << "counted from below 0";
        game->update(16); // a frame at that size
        // Two steps are already taken back, so the rest brings the side to its starting size,
        // ready for the next case.
        for (int i = 0; i < steps - 2; ++i)
            Release(c.grow);
        EXPECT_FLOAT_EQ(c.horizontal ? area.GetWidth() : area.GetHeight(), c.start);
    }
}

// Without bounds: "s" takes the scale to 0 and below, and each rebuild
// hands it to the layout as it stands.
TEST_F(ComponentTestWorld, TheScaleGoesToZeroAndBelow) {
    OpenPreview();
    Confirm("ComponentsConf/bug_report_new.yaml");
    const int before = preview->GetRebuildCount();
    // Fifteen steps of 0.1 from 1 pass through 0 on the tenth and end at -0.5.
    for (int i = 0; i < 15; ++i)
        Release(s3eKeyS);
    EXPECT_NEAR(preview->GetUIScale(), -0.5f, 1e-5f);
    // The loader has its own scale, so this shows that the rebuild passed the value on without
    // limiting it.
    EXPECT_NEAR(preview->GetLoader()->GetUIScale(), -0.5f, 1e-5f);
    EXPECT_EQ(preview->GetRebuildCount(), before + 15);
    // One step up counts on from the negative value and doesn't jump back to a positive one.
    Release(s3eKeyD);
    EXPECT_NEAR(preview->GetUIScale(), -0.4f, 1e-5f);
}

TEST_F(ComponentTestWorld, TheBackKeyReturnsToTheMainMenuInEitherState) {
    // Both states run in the same game: the second pass opens the preview again from the main menu
    // that the first one returned to.
    for (bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "layout shown" : "path entry");
        OpenPreview();
        if (confirmed)
            Confirm("ComponentsConf/bug_report_new.yaml");
        Release(s3eKeyEsc);
        // Drops the test's own reference before the update that changes the scene, so it doesn't
        // keep the left preview alive.
        preview = nullptr;
        game->update(16);
        ASSERT_TRUE(game->getCurrentScene());
        EXPECT_TRUE(game->getCurrentScene()->Is(VURN::MenuScene1::CLASS_NAME));
    }
}

} // namespace
