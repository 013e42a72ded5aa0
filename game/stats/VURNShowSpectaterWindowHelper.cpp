/*
 * Runs one look-up of a session from request to window. LoadSession stores the id and sends the
 * request; the answer or the give-up callback then ends in the spectator window or an information
 * dialog, and clears the id. The static checks and text look-ups are shared with the replay
 * window, which passes its own requested id.
 */
#include "VURNShowSpectaterWindowHelper.h"

#include "BraskVirtualScreen.h"
#include "QORStartSessionMsg.h"
#include "QORUIWindowScene.h"
#include "VURNGame.h"
#include "VURNSpectatorWindow.h"
#include "VURNUIInfoDialog.h"

namespace VURN {

namespace {

constexpr float kSpectateWidth = 1200;
constexpr float kSpectateHeight = 1100;

// The game's drawing canvas; the window sizes of the Parts are virtual units.
void CanvasSize(float& width, float& height) {
    Game* game = GetVURNGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    width = screen ? screen->canvasWidth : 2048;
    height = screen ? screen->canvasHeight : 1536;
}

// Without a game no scene is made, and the window lives only as long as its caller's pointer.
void ShowInOwnScene(QOR::UIWindow* window, int pinPosition) {
    if (Game* game = GetVURNGame()) {
        QOR::UIWindowScene* scene = new QOR::UIWindowScene(window, false);
        scene->SetPinPosition(pinPosition);
        game->AddScene(scene);
    }
}

} // namespace

ShowSpectatorWindowHelper::ShowSpectatorWindowHelper()
    : request([this](Brask::Ptr<Brask::ConfigMapping> answer) { ProcessLoadData(answer); }, [this] { OnGiveUp(); }) {}

ShowSpectatorWindowHelper::~ShowSpectatorWindowHelper() = default;

Brask::String ShowSpectatorWindowHelper::CommonText(const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    // Without the common table the key itself is shown, so a dialog still has some text.
    return common ? common->GetText(key) : Brask::String(key);
}

bool ShowSpectatorWindowHelper::LoadSession(int id) {
    if (!IsSessionIDValid(id))
        return false;
    requestedSessionId = id;
    // Only to look at the session: the load button enters it.
    if (!request.Send(id, false, false)) {
        // A failed send is reported here and the method still returns true. False is kept for an
        // invalid id, which lets the input window show its wrong code message without a second
        // dialog.
        requestedSessionId = 0;
        ShowInfoDialog(CommonText("spectate_input_error"));
    }
    return true;
}

void ShowSpectatorWindowHelper::ProcessLoadData(Brask::Ptr<Brask::ConfigMapping> config) {
    // An id of 0 or less means that no request is open, so an answer arriving then is not shown as
    // a session.
    if (!config || requestedSessionId <= 0) {
        ShowInfoDialog(CommonText("spectate_input_error"));
    } else if (const int reason = IsSessionDataValid(config.get()); reason == 0) {
        CreateAndShowSpectateWindow(config);
    } else {
        ShowInfoDialog(CommonText(ReasonKey(reason)));
    }
    // Cleared only after the check above, which reads it through the one-argument overload.
    requestedSessionId = 0;
}

void ShowSpectatorWindowHelper::OnGiveUp() {
    requestedSessionId = 0;
    ShowInfoDialog(CommonText("spectate_input_error"));
}

int ShowSpectatorWindowHelper::IsSessionDataValid(const Brask::Config* config, int requestedId) {
    if (!config || !config->IsMap())
        return QOR::LOAD_SESSION_ERR_DOESNT_EXIST;
    // The keys in the mapping's order (a longer key first): "sessionID"
    // comes before "error", and the first of them that decides ends the walk.
    for (const auto& [key, value] : config->AsMapping().GetNodes()) {
        if (key == "error") {
            const Brask::String name = value ? value->AsString() : Brask::String();
            const QOR::LoadSessionResult result = QOR::LoadSessionResultConverter::GetLoadSessionResult(name);
            // The result is converted back to its name, and only an exact match counts. This tells
            // a real result from whatever the converter returns for a name it does not know.
            if (QOR::LoadSessionResultConverter::GetLoadSessionResultAsStr(result) != name)
                return QOR::LOAD_SESSION_ERR_DOESNT_EXIST;
            return result;
        }
        // A matching id does not end the walk, so a later "error" still decides. If 7 was
        // requested, an answer with id 7 and an error gives that error; with id 8 it ends here and
        // the error is not read.
        if (key == "sessionID" && (!value || !value->IsScalar() || value->AsInt() != requestedId))
            return QOR::LOAD_SESSION_ERR_DOESNT_EXIST;
    }
    return QOR::LOAD_SESSION_ENABLED;
}

const char* ShowSpectatorWindowHelper::ReasonKey(int reason) {
    switch (reason) {
    case QOR::LOAD_SESSION_ERR_DOESNT_EXIST:
        return "spectate_input_cant_load_exist";
    case QOR::LOAD_SESSION_ERR_USER_PRIVACY_SETTING:
        return "spectate_input_cant_load_pl";
    case QOR::LOAD_SESSION_ERR_TOURNAMENT_PRIVACY_SETTING:
        return "spectate_input_cant_load_tr";
    case QOR::LOAD_SESSION_ERR_CANT_SPECTATE_RUNNING:
        return "spectate_input_cant_load_running";
    default:
        return "spectate_input_cant_load";
    }
}

// A ui scale of 0.8 gives 0.9; the 1100 high window plus 200 then needs 1170, which fits 1536. At
// ui scale 1 on a height of 1000, 1300 does not fit, so the scale becomes 1000 / 1300, about 0.77.
// The fixed 1300 matches the 1100 passed by CreateAndShowSpectateWindow.
float ShowSpectatorWindowHelper::SpectateWindowScale(float uiScale, float screenHeight, float windowHeight) {
    const float scale = 1 - 0.5f * (1 - uiScale);
    const float height = (float)(int)screenHeight;
    return scale * (windowHeight + 200) > height ? height / 1300 : scale;
}

Brask::Ptr<SpectatorWindow> ShowSpectatorWindowHelper::CreateAndShowSpectateWindow(
    Brask::Ptr<Brask::ConfigMapping> config) {
    Brask::Ptr<SpectatorWindow> window(new SpectatorWindow(config));
    window->SetName("spectatorWindow");
    Game* game = GetVURNGame();
    float width = 0, height = 0;
    CanvasSize(width, height);
    const float scale = SpectateWindowScale(game ? game->GetUIScaling() : 1.0f, height, kSpectateHeight);
    window->SetBackdrop(20, 20, 20, 50, true);
    // Divided by the scale to cancel the SetScaleXY below, so the backdrop measures the whole
    // canvas again.
    window->SetBackdropSize(width / scale, (float)(int)height / scale);
    window->SetUnmovableAndCentered();
    window->closeOnTap = true;
    window->removeOnClose = true;
    window->SetSize(kSpectateWidth, kSpectateHeight);
    window->SetScaleXY(scale, scale);
    ShowInOwnScene(window.get(), Brask::BaseScene::PIN_FRONT);
    // Runs once the new window has its scene; the code input window uses it to close itself.
    if (onWindowShown)
        onWindowShown();
    return window;
}

void ShowSpectatorWindowHelper::ShowInfoDialog(const Brask::String& text) {
    Brask::Ptr<UIInfoDialog> dialog(new UIInfoDialog(text));
    dialog->SetName("spectateInfo");
    dialog->SetDrawLayerToAll(8);
    dialog->SetAnimLayerToAll(8);
    dialog->SetBackdrop(20, 20, 20, 50, true);
    dialog->SetUnmovableAndCentered();
    dialog->closeOnTap = true;
    dialog->removeOnClose = true;
    dialog->SetKeepsGivenSize(true); // a short reason in a full-sized frame, its button inside
    dialog->SetSize(1400, 880);
    ShowInOwnScene(dialog.get(), Brask::BaseScene::PIN_NONE);
}

} // namespace VURN
