// The developer windows drawn for real (OpenGL through Mesa under SDL's
// offscreen driver); the frames are saved beside the test program as PNG.
#include "CardListWorld.h"

#include "QORBugReportWindow.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "VURNBugReport.h"
#include "VURNButton.h"
#include "VURNEditValues.h"
#include "VURNLabel.h"
#include "VURNPlayerImage.h"
#include "WorldPixels.h"

#include <bgfx/bgfx.h>


using CardListTest::CardListWorld;
using namespace ScenePixels;

namespace {

class DevToolsPixels : public WorldPixels<CardListWorld> {
protected:
    void TearDown() override {
        if (world)
            if (auto* editor = world->game->GetSceneByHash(VURN::EditValues::CLASS_NAME))
                world->game->RemoveScene(editor, false);
        WorldPixels<CardListWorld>::TearDown();
    }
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
