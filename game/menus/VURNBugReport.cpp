/*
 * Builds and opens the bug report window from two places, the menu and the board. Both ways make
 * the same window, with the common texts, a clear backdrop and layer 7, then hand it to a window
 * scene and tag the opening in the analytics. They differ in the scaling, in who centres and opens
 * the window, and in where the result goes: from the menu it reaches Closed, from the board the
 * caller's callback.
 */
#include "VURNBugReport.h"

#include "QORUIWindowScene.h"
#include "VURNAnalytics.h"
#include "VURNGame.h"

#include <utility>

namespace VURN {

Brask::Ptr<QOR::BugReportWindow> BugReport::Show() {
    Game* game = GetVURNGame();
    if (!game)
        return nullptr;
    Brask::Ptr<QOR::StringManager> texts = game->GetCommonTexts();
    Brask::Ptr<QOR::BugReportWindow> window(
        new QOR::BugReportWindow(new QOR::ComponentsLoader(), texts.get(), QOR::BugReportWindow::LAYOUT));
    window->closedCallback = &BugReport::Closed;
    window->SetBackdrop(255, 255, 255, 0, true);
    window->removeOnClose = true;
    window->closeOnTap = true;
    window->SetDrawLayerToAll(7);
    window->SetAnimLayerToAll(7);
    window->SetSize(kWidth, kHeight);
    const float scale = game->GetUIScaling();
    if (QOR::Area* panel = window->GetPanel())
        panel->SetScaleXY(scale, scale);
    // The window scene adds the window to its root area, centres and opens it.
    // Its own scene takes the back key: Escape closes the report and leaves
    // the page under it alone (in the menu's root the key turned the page).
    game->AddScene(new QOR::UIWindowScene(window.get(), true));
    game->GetAnalytics().ReportWindowOpen();
    return window;
}

Brask::Ptr<QOR::BugReportWindow> BugReport::ShowOverBoard(QOR::Area* root,
                                                          QOR::BugReportWindow::ClosedCallback closed) {
    Game* game = GetVURNGame();
    if (!game || !root)
        return nullptr;
    Brask::Ptr<QOR::StringManager> texts = game->GetCommonTexts();
    Brask::Ptr<QOR::BugReportWindow> window(
        new QOR::BugReportWindow(new QOR::ComponentsLoader(), texts.get(), QOR::BugReportWindow::LAYOUT));
    window->closedCallback = std::move(closed);
    window->SetBackdrop(255, 255, 255, 0, true);
    window->removeOnClose = true;
    window->closeOnTap = true;
    window->SetDrawLayerToAll(7);
    window->SetAnimLayerToAll(7);
    root->Add(Brask::Ptr<QOR::Component>(window.get()));
    window->SetSize(kWidth, kHeight);
    window->Center();
    window->OpenWindow(true);
    // The window already hangs in the board's root and is open, so the scene gets false where Show
    // passes true to have that done.
    game->AddScene(new QOR::UIWindowScene(window.get(), false));
    game->GetAnalytics().ReportWindowOpen();
    return window;
}

// The second flag counts only for a sent report; a window closed without sending is tagged without
// it.
void BugReport::Closed(bool sent, bool withLocalFiles) {
    Game* game = GetVURNGame();
    if (!game)
        return;
    if (sent)
        game->GetAnalytics().ReportWindowSend(withLocalFiles);
    else
        game->GetAnalytics().ReportWindowClose();
}

} // namespace VURN
