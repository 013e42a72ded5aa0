/*
 * Draws two developer-console tabs in ImGui's immediate mode: a button is declared anew on each
 * call, and its action runs in the same call that reports the click. Nothing is kept here between
 * calls. The game's current scene is looked up each time and decides which menu shortcuts appear
 * and whether the layout editor has anything to show.
 */
#include "VURNDeveloperTab.h"

#include "BraskFile.h"
#include "QORConsole.h"
#include "QORConsoleData.h"
#include "VURNBugReport.h"
#include "VURNComponentTestScene.h"
#include "VURNComponentsLoader.h"
#include "VURNGame.h"
#include "VURNMenuScene1.h"
#include "VURNSpectateInputWindow.h"

#include <imgui.h>

namespace VURN {

namespace {

// The main menu when it is the current scene.
MenuScene1* CurrentMenu(Game& game) {
    Brask::Ptr<Brask::BaseScene> current = game.getCurrentScene();
    // The class name is compared first because static_cast checks nothing itself.
    return current && current->Is(MenuScene1::CLASS_NAME) ? static_cast<MenuScene1*>(current.get()) : nullptr;
}

} // namespace

void DrawDeveloperTab(Game& game) {
    if (QOR::Console::BeginTab("VURN", false)) {
        // Null outside the main menu; the && tests below then skip ImGui::Button, so those buttons
        // are not even drawn.
        MenuScene1* menu = CurrentMenu(game);
        if (menu && ImGui::Button("Load"))
            menu->ShowLoadWindow();
        if (ImGui::Button("Continue"))
            game.LoadLastGame();
        ImGui::TextUnformatted("Scale:");
        ImGui::SameLine();
        if (ImGui::Button("-0.1"))
            game.StepUIScaling(-0.1f);
        ImGui::SameLine();
        if (ImGui::Button("+0.1"))
            game.StepUIScaling(0.1f);
        if (ImGui::Button("Parse PSDs"))
            game.ParseAllPsds();
        // Without an uploader a report could never be sent.
        if (menu && game.GetCrashReportUploader() && ImGui::Button("Report Bug"))
            BugReport::Show();
        if (ImGui::Button("Component loader"))
            game.changeScene(Brask::Ptr<Brask::BaseScene>(new CreateComponentsScene()));
        if (ImGui::Button("Spectate"))
            game.ShowSpectateInputWindow();
        if (ImGui::Button("Debug achiev"))
            game.DebugAchievementStep();
        if (menu && ImGui::Button("Update News test")) {
            // Both marks are cleared before the check, as an entry already shown does not open the
            // window again by itself.
            Brask::File::fileDelete("seenNews.yaml");
            game.NewsShownThisRun() = 0;
            menu->CheckUpdateNews();
        }
    }
    // Stands outside the if, so it runs even when BeginTab answers false.
    QOR::Console::EndTab();
}

void DrawLayoutEditorTab(Game& game) {
    Brask::Ptr<Brask::BaseScene> current = game.getCurrentScene();
    // The preview answers as a framework scene: known by its type alone.
    auto* preview = dynamic_cast<CreateComponentsScene*>(current.get());
    // Also covers having no scene, since dynamic_cast of null gives null.
    if (!preview)
        return;
    ComponentsLoader* loader = preview->GetLoader();
    if (loader)
        QOR::ConsoleData::Get().ComponentsLoaderTabContent(game, loader);
}

} // namespace VURN
