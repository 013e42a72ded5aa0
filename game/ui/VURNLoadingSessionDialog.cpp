/*
 * Wraps a session detail panel in a dialog and merges the buttons of the two. The constructor adds
 * the panel, takes the base dialog's buttons away, adopts the panel's load button as submitButton
 * and puts a new close button into the panel. SetSize lays out the panel first, because the close
 * button's place is derived from the load button.
 */
#include "VURNLoadingSessionDialog.h"

#include "QORLobbyData.h"
#include "QORMultiplayerSession.h"
#include "QORScene.h"
#include "QORUIEvents.h"
#include "VURNGame.h"
#include "VURNGameShortcuts.h"
#include "VURNMultiplayerLobbyV2.h"

namespace VURN {

namespace {

// A finished session's state.
constexpr int kFinishedState = 2;

// Falls back to the key itself when there is no game or no string table.
Brask::String LobbyText(const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetStringManager("lobbyStrings") : nullptr;
    return texts ? texts->GetText(key) : Brask::String(key);
}

// Null without a game or a provider; the type is tested first because static_cast checks nothing.
QOR::LobbyData* RunningLobbyData() {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::DataProvider> provider = game ? game->GetDataProvider(QOR::LobbyData_ClassName) : nullptr;
    return provider && provider->Is(QOR::LobbyData_ClassName) ? static_cast<QOR::LobbyData*>(provider.get())
                                                              : nullptr;
}

} // namespace

LoadingSessionDialog::LoadingSessionDialog(QOR::Scene* scene, QOR::MultiplayerSession* session) {
    sessionDetail = new VURNSessionDetail(scene, RunningLobbyData(), session);
    sessionDetail->InitUI();
    Add(sessionDetail);
    if (scene)
        sessionDetail->RegisterListener(QOR::OnSendSessionLoadEvent::CLASS_NAME, scene);

    // The panel's "Load Game" answers; the dialog's own buttons go.
    if (submitButton)
        submitButton->RemoveFromParent();
    if (closeButton)
        closeButton->RemoveFromParent();
    // The pointer is replaced only after the old button has left the dialog; nothing here could
    // reach that button afterwards.
    submitButton = sessionDetail->GetLoadButton();
    closeButton = new QOR::UITextButton(LobbyText("session_detail_close").c_str(), QOR::UITextArea::FIT_NONE, nullptr);
    closeButton->SetBgColor(255, 255, 255, 255);
    closeButton->SetNormalTexture(Brask::String("common/frames/normal_but.png"));
    closeButton->SetPressedTexture(Brask::String("common/frames/normal_but_pressed.png"));
    closeButton->SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
    closeButton->SetBgType(QOR::Area::Bg3Patch);
    closeButton->Set3PatchU(1.0f / 3, 2.0f / 3);
    closeButton->SetTextfitType(QOR::UITextArea::FIT_SHRINK_TEXT);
    closeButton->SetTextColor(246, 241, 255, 255);
    closeButton->SetPadding(20, 30, 30, 30);
    // The button is added to the panel, so the dialog registers itself to hear its presses.
    closeButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    sessionDetail->Add(closeButton);
    closeOnTap = true;
}

LoadingSessionDialog::~LoadingSessionDialog() { sessionDetail = nullptr; }

void LoadingSessionDialog::SetSize(float width, float height) {
    QOR::UIDialog::SetSize(width, height);
    if (!sessionDetail || !closeButton)
        return;
    sessionDetail->SetSize(width, height);
    QOR::UITextButton* load = sessionDetail->GetLoadButton();
    if (!load)
        return;
    const float s = MultiplayerLobbyV2::GetLobbyUIScaling();
    closeButton->SetVisible(true);
    closeButton->SetScaleXY(s, s);
    const bool centred = load->GetPivot().x == 0.5f && load->GetPivot().y == 0.5f;
    closeButton->SetPivot(centred ? 0.5f : 0.0f, centred ? 0.5f : 0.0f);
    closeButton->SetPosition(load->GetX(), load->GetY());
    closeButton->SetSize(load->GetWidth(), load->GetHeight());
    // Half the space right of the load button plus half the scaled close button: with a width of
    // 1000, a load button ending at 700 and a close button 200 wide at scale 1, x is 150 + 100 =
    // 250.
    float x = (width - load->GetRight()) / 2 + closeButton->GetWidth() * s / 2;
    QOR::MultiplayerSession* session = sessionDetail->GetSession();
    // For a finished session x comes from the panel's small close button, cut to a whole number; y
    // stays that of the load button.
    if (session && session->GetState() == kFinishedState)
        if (QOR::UITextButton* small = sessionDetail->GetCloseButton())
            x = float(int(small->GetX()));
    closeButton->SetPosition(x, closeButton->GetY());
}

bool LoadingSessionDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME))
        PlayClick();
    return QOR::UIDialog::ProcessGesture(sender, event);
}

} // namespace VURN
