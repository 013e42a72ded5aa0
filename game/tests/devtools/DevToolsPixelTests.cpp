// The developer windows drawn for real (OpenGL through Mesa under SDL's
// offscreen driver); the frames are saved beside the test program as PNG.
#include "CardListWorld.h"

#include "BraskRenderer.h"
#include "ScenePixels.h"
#include "QORBugReportWindow.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "VURNBugReport.h"
#include "VURNButton.h"
#include "VURNEditValues.h"
#include "VURNLabel.h"
#include "VURNPlayerImage.h"
#include "images/GLOffscreen.h"

#include <bgfx/bgfx.h>

#include <memory>
#include <string>

using CardListTest::CardListWorld;
using namespace ScenePixels;

namespace {

const CIwColour kClear(0, 0, 0, 255);

// Pixels of a component's drawn rectangle brighter than the clear colour.
int Drawn(QOR::Component& c) {
    const CIwFVec2 a = c.GetWorldPosCenter2(CIwFVec2(0, 0));
    const CIwFVec2 b = c.GetWorldPosCenter2(CIwFVec2(c.GetWidth(), c.GetHeight()));
    int count = 0;
    for (float y = a.y; y < b.y; y += kUnitsPerPixel)
        for (float x = a.x; x < b.x; x += kUnitsPerPixel) {
            const Pixel p = At(x, y);
            count += p[0] + p[1] + p[2] > 60;
        }
    return count;
}

class DevToolsPixels : public ::testing::Test {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        world = std::make_unique<CardListWorld>();
        world->game->LoadDefaultCommonResources();
        renderer = new Brask::Renderer();
        renderer->Initialize();
    }
    void TearDown() override {
        if (world)
            if (auto* editor = world->game->GetSceneByHash(VURN::EditValues::CLASS_NAME))
                world->game->RemoveScene(editor, false);
        renderer = nullptr;
        world.reset();
        frame.Close();
    }
    void DrawAndSave(const char* name) {
        for (int i = 0; i < 40; ++i)
            world->Frame(25);
        Draw(*world->game, *renderer, kClear);
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kWidth, kHeight, true);
    }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<CardListWorld> world;
    Brask::Ptr<Brask::Renderer> renderer;
};

TEST_F(DevToolsPixels, TheValueEditorShowsItsRowsAndButtons) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->game->SetEditMode(true);
    world->session->GetSessionConfig()->gameType = VURN::GameSession::GTSinglePlayer;
    world->Seat(1).GetPlayerImage()->culturePoints = 40;
    VURN::EditValues* editor = VURN::EditValues::Open(world->scene.get(), &world->Seat(1));
    ASSERT_NE(editor, nullptr);
    editor->ChangeCulture(3);
    DrawAndSave("devtools_edit_values.png");
    for (int row = 0; row < VURN::EditValues::RowCount; ++row) {
        const auto r = VURN::EditValues::Row(row);
        EXPECT_GT(Drawn(*editor->GetPlus(r)), 50) << row;
        EXPECT_GT(Drawn(*editor->GetMinus(r)), 50) << row;
        EXPECT_GT(Drawn(*editor->GetLabel(r)), 20) << row;
    }
}

TEST_F(DevToolsPixels, TheBugReportWindowShowsItsForm) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Brask::Ptr<QOR::BugReportWindow> window = VURN::BugReport::Show();
    ASSERT_TRUE(window);
    static_cast<QOR::UIInputBox*>(window->GetPart("emailInput"))->SetText("kit@example.org");
    static_cast<QOR::UIInputBox*>(window->GetPart("reportInput"))->SetText("The game froze after the war.");
    DrawAndSave("devtools_bug_report.png");
    for (const char* part : {"emailLabel", "emailInput", "reportLabel", "reportInput", "localFilesChB", "sendBtn", "closeButton"})
        EXPECT_GT(Drawn(*window->GetPart(part)), 50) << part;
    window->ShowSuccessDialog();
    DrawAndSave("devtools_bug_report_result.png");
    EXPECT_GT(Drawn(*window->GetPart("okBtn")), 50);
    world->game->RemoveScene(world->game->GetScene(world->game->GetScenesCount() - 1), false);
}

} // namespace
