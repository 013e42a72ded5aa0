// The pause menu's share and replay buttons of an online game: the session's
// readable code for friends who want to watch, and watching the game again
// from a chosen round (or, while watching, back to the game itself).
#include "VURNPauseScene.h"

#include "BraskConsoleLog.h"
#include "BraskNumberToReadableCodeConvert.h"
#include "QORUIEvents.h"
#include "VURNAnalytics.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNPauseSceneTexts.h"
#include "VURNReplayWindow.h"

#include <SDL.h>

namespace VURN {

namespace {

constexpr float kShareDialogWidth = 1400;
constexpr float kShareDialogHeight = 500;

// A button that does not exist matches nothing, not even a null accepter. The cast turns the
// component into its accepter base, so both sides compare as the same kind of pointer.
bool FromShareSource(Brask::GestureAccepter* accepter, QOR::Component* component) {
    return component && accepter == static_cast<Brask::GestureAccepter*>(component);
}

} // namespace

// Returns silently without a session or the common texts. The code is made from the session's id,
// so every call in the same session shows the same one.
void PauseScene::ShareSpectateCode() {
    Game* game = GetVURNGame();
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    if (!session || !common)
        return;
    const Brask::String code = Brask::NumberToReadableCodeConvert().GetCode((unsigned)session->GetSessionId().id);
    Brask::String message;
    // Either permission puts the code on the clipboard; when both hold, the message for a running
    // game wins. A denied request leaves the clipboard as it was.
    if (session->IsSpectatingAllowed() || session->IsSpectatingFinishedAllowed()) {
        // SDL answers 0 on success. A failure is only logged: the message still carries the code,
        // so the player can read it off the dialog.
        if (SDL_SetClipboardText(code.c_str()) != 0)
            Brask::ConsoleLog::Error("Pause", "the spectate code cannot be put on the clipboard");
        message = common->Msg(session->IsSpectatingAllowed() ? "spectate_share_info"
                                                             : "spectate_share_only_finished_info",
                              code);
    } else {
        message = common->GetText("spectate_share_denied");
    }
    // Built on the first share and kept. Later calls renew the text, the open flag and the
    // visibility, while scale and position stay those of the first time.
    if (!shareDialog) {
        shareDialog = new ConfirmDialog(this, kShareDialogWidth, kShareDialogHeight, nullptr, false);
        shareDialog->SetName("shareDialog");
        shareDialog->OnlyOK(true);
        const float scale = game ? game->GetUIScaling() : 1.0f;
        shareDialog->SetScaleXY(scale, scale);
        rootArea->Add(Brask::Ptr<QOR::Component>(shareDialog.get()));
        shareDialog->SetPosition(rootArea->GetWidth() / 2, rootArea->GetHeight() / 2);
    }
    shareDialog->SetText(message);
    shareDialog->open = true;
    shareDialog->SetVisible(true);
}

// shareDialog is used without a null test, so call this only after ShareSpectateCode has built it.
// Whatever does not end in a Yes goes on to the scene's own handling.
bool PauseScene::OfferToShareDialog(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (shareDialog->ProcessGesture(accepter, event) && shareDialog->answer == ConfirmDialog::Yes) {
        shareDialog->open = false;
        return true;
    }
    return QOR::Scene::ProcessGesture(accepter, event);
}

// True means the source was one of the two buttons, even if nothing could be done for lack of a
// session; false leaves the source to the caller.
bool PauseScene::OnSpectateButton(Brask::GestureAccepter* source) {
    Analytics* analytics = GameAnalytics();
    if (FromShareSource(source, shareButton.get())) {
        ShareSpectateCode();
        if (analytics)
            analytics->PauseMenuShareToSpectateBtn();
        return true;
    }
    if (!FromShareSource(source, replayButton.get()))
        return false;
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    if (!session)
        return true;
    // Ending the replay also closes the menu; opening the replay window leaves the menu up, as the
    // window is given its root area.
    if (session->IsSpectate()) {
        session->EndSpectate();
        HidePauseMenu();
    } else {
        session->ShowSpectateReplayWindow(rootArea.get());
    }
    return true;
}

} // namespace VURN
