// The ways out of a game over the board: the forfeit menu of the pause
// menu's resign button, its confirmations (resign, stop watching), the
// window at the end of a replay, and the international agreement's
// confirmation. The answers to the forfeit window come with the scene's
// gestures.
#include "VURNGameScene.h"

#include "BraskFile.h"
#include "QOREventSaver.h"
#include "QORLobbyData.h"
#include "VURNGame.h"
#include "VURNBasicInfoDialog.h"
#include "VURNGameConfirmDialog.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNStatsUploader.h"
#include "VURNStrings.h"

#include <algorithm>
#include <string>
#include <vector>

namespace VURN {

namespace {

struct ConfirmTexts {
    const char* name;
    const char* title;
    const char* text;
    const char* confirm;
    const char* cancel;
};

// The result of a resigned game: a line for the resignation and one per
// other seat.
constexpr float kResignResultWidth = 1400;
constexpr float kResignResultHeight = 900;
constexpr int kResignResultLayer = 7;
constexpr float kResignResultDarkening = 0.7f;

constexpr ConfirmTexts kAgreement{"international_agreement", "", "confirm-international-agreement-text",
                                  "confirm-international-agreement-yes", "confirm-international-agreement-no"};
constexpr ConfirmTexts kStopWatching{"abandon", "stop-watching-confirmation-title", "stop-watching-confirmation",
                                     "stop-watching-yes", "stop-watching-no"};
constexpr ConfirmTexts kEndOfReplay{"replaying_finished", "spectate_end_title", "spectate_end_text",
                                    "spectate_end_keep", "spectate_end_play"};

ConfirmTexts ResignTexts(const char* text) {
    return {"resign", "resign-confirmation-title", text, "resign-yes", "resign-no"};
}

Brask::Ptr<GameConfirmDialog> MakeConfirm(const ConfirmTexts& texts) {
    return Brask::Ptr<GameConfirmDialog>(
        new GameConfirmDialog(texts.name, texts.title, texts.text, texts.confirm, texts.cancel));
}

// An autosave path may be deleted only when it names a file inside the
// active profile's save folder.
bool IsAutosavePath(const Brask::String& path, const Brask::String& folder) {
    const std::string file = path.c_str();
    const std::string inside = folder.c_str();
    if (file.empty() || inside.empty() || file.size() <= inside.size() || file.compare(0, inside.size(), inside) != 0)
        return false;
    return file.find("..") == std::string::npos && file.find('\\') == std::string::npos;
}

// The result of a resigned single-player game. While it shows, every tap is
// its own (the board behind it takes none); its OK leaves for the main menu.
class ResignResultDialog : public BasicInfoDialog {
public:
    using BasicInfoDialog::BasicInfoDialog;
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override {
        return BasicInfoDialog::ProcessGesture(target, event) || IsTapGesture(event);
    }
    void Close() override {
        Hide(false);
        if (Game* game = GetVURNGame())
            game->KickThisPlayerFromSession();
    }
};

} // namespace

void GameScene::ShowInterantionalAgreementConfirmDialog() {
    if (!agreementConfirmDialog) {
        agreementConfirmDialog = MakeConfirm(kAgreement);
        if (rootArea)
            rootArea->Add(agreementConfirmDialog);
    }
    agreementConfirmDialog->Show();
}

void GameScene::ShowForfeitWindow(Brask::Ptr<GameConfirmDialog> window) {
    // Released without hiding, the old window would stay on the board with
    // buttons no tap answers any more (resign tapped again while it shows).
    if (forfeitWindow && forfeitWindow != window)
        forfeitWindow->Hide(true);
    forfeitWindow = window;
    if (rootArea)
        rootArea->Add(forfeitWindow);
    forfeitWindow->Show();
}

void GameScene::ForfeitMenu() {
    GameSession* session = Session();
    if (!session)
        return;
    Analytics* analytics = GameAnalytics();
    switch (session->GetGameType()) {
    case GameSession::GTHotSeat:
        if (analytics)
            analytics->ResignDialogResign();
        ShowForfeitWindow(MakeConfirm(
            ResignTexts(session->GetPlayersCount() > 2 ? "resign-confirmation-pap-more" : "resign-confirmation-pap-2")));
        return;
    case GameSession::GTSinglePlayer:
        if (analytics)
            analytics->ResignDialogResign();
        ShowForfeitWindow(MakeConfirm(ResignTexts("resign-confirmation-custom")));
        return;
    default:
        break;
    }
    Player* local = GetThisPlayer();
    if (local && local->resigned) {
        ShowForfeitWindow(MakeConfirm(kStopWatching));
        return;
    }
    if (analytics)
        analytics->PauseMenuResignBtn();
    if (decisionMenu)
        decisionMenu->RemoveFromParent();
    decisionMenu = ActionMenu::PrepareDecisionMenuForForfeiting(local);
    ShowDecisionMenu();
}

void GameScene::ShowEndSpectateWindow() { ShowForfeitWindow(MakeConfirm(kEndOfReplay)); }

// A resigned single-player game cannot be resumed: its autosave goes and
// the player returns to the main menu; no game event is sent.
void GameScene::ResignCustomGame() {
    Game* game = GetVURNGame();
    if (!game)
        return;
    if (StatsUploader* uploader = game->GetStatsUploader())
        uploader->ResignCustomGame();
    const Brask::String folder = game->GetActiveProfile() ? QOR::EventSaver().GetSaveFolderPath() : Brask::String();
    for (bool events : {false, true}) {
        const Brask::String path = game->GetSaveFilePath(GameSession::GTSinglePlayer, events);
        if (IsAutosavePath(path, folder))
            Brask::File::fileDelete(path.c_str());
    }
    // Players asked to see the result of a resigned game before the menu.
    ShowResignResult();
}

// The resigned game still ends with its result: when this device's player
// resigned, then the others by culture with their places. Its OK leaves for
// the main menu.
void GameScene::ShowResignResult() {
    Game* game = GetVURNGame();
    GameSession* session = Session();
    Player* local = GetThisPlayer();
    if (!game)
        return;
    if (!session || !local || !rootArea) {
        game->KickThisPlayerFromSession();
        return;
    }
    std::vector<Player*> others;
    for (int i = 0; i < session->GetPlayersCount(); ++i)
        if (Player* seat = session->GetVURNPlayer(i); seat && seat != local && seat->GetPlayerImage())
            others.push_back(seat);
    std::stable_sort(others.begin(), others.end(), [](const Player* a, const Player* b) {
        return a->GetPlayerImage()->culturePoints > b->GetPlayerImage()->culturePoints;
    });
    Brask::String text = GameText("label-resign-age", static_cast<const Brask::BraskPlayerI*>(local),
                                  GetAgeString(session->GetCurrentAge()));
    int place = 0;
    int previous = -1;
    for (size_t i = 0; i < others.size(); ++i) {
        const int culture = others[i]->GetPlayerImage()->culturePoints;
        // Equal culture shares a place.
        if (i == 0 || culture != previous)
            place = int(i) + 1;
        previous = culture;
        text.Append("\n");
        text.Append(GameText("log-player-result", static_cast<const Brask::BraskPlayerI*>(others[i]), place, culture));
    }
    resignResult = new ResignResultDialog(GameText("log-game-over"), kResignResultWidth, kResignResultHeight);
    resignResult->PutTextLabel(text);
    // Over the whole board: the control bar, the top bar and the cards in
    // the row stand in the top layer, which a darkening a layer lower left
    // bright (End turn among them, shown again whenever the board's state
    // sets its controls). In the top layer the darkening is drawn after
    // everything the board added before it, and the result after it.
    resignResult->SetDarkeningParams(kResignResultLayer, kResignResultDarkening, 0.5f, 0.5f);
    rootArea->Add(resignResult);
    resignResult->Show();
    resignResult->SetLayersToAll(kResignResultLayer);
    rootArea->MoveChildToIndex(resignResult.get(), int(rootArea->GetChildren().size()));
    // The pause menu over the result would ask to resign a game already
    // over, with buttons the result's taps never let through.
    if (pauseScene)
        pauseScene->CloseForResult();
}

// The confirm and cancel answers of the forfeit window, by its question.
void GameScene::AnswerForfeitWindow(bool confirmed) {
    Brask::Ptr<GameConfirmDialog> window = forfeitWindow;
    GameSession* session = Session();
    Analytics* analytics = GameAnalytics();
    const Brask::String& name = window->name;
    if (name == "resign") {
        if (!confirmed) {
            if (analytics)
                analytics->ResignDialogResignNo();
        } else if (session && session->GetGameType() == GameSession::GTSinglePlayer) {
            if (analytics)
                analytics->ResignDialogResignYesCustom();
            ResignCustomGame();
        } else {
            if (analytics)
                analytics->ResignDialogResignYes();
            SendResign();
        }
    } else if (name == "abandon") {
        if (!confirmed) {
            if (analytics)
                analytics->ResignDialogAbandonNo();
        } else if (session && session->IsOnline()) {
            if (analytics)
                analytics->ResignDialogAbandonYes();
            LeaveForLobby();
        }
    } else if (name == "replaying_finished" && !confirmed && session) {
        session->EndSpectate();
    }
    window->Hide(true);
    if (forfeitWindow == window)
        forfeitWindow = nullptr;
}

// Only a seat this device drives, still in the game, can resign from here.
void GameScene::SendResign() {
    GameSession* session = Session();
    Player* local = GetThisPlayer();
    if (!session || session->IsSpectate() || !local || !local->local || local->HasAI() || local->resigned)
        return;
    session->CustomSendEvent(new EventResign(local), local, true);
}

// The server hears that this device's seat dropped the session; the lobby
// is told not to show its time-out notice for the game left.
void GameScene::LeaveForLobby() {
    Game* game = GetVURNGame();
    if (!game)
        return;
    GameSession* session = Session();
    Player* local = GetThisPlayer();
    if (session && local)
        game->SendDroppSession(session->GetSessionId(), local->userId);
    Brask::Ptr<Brask::DataProvider> provider = game->GetDataProvider(QOR::LobbyData_ClassName);
    if (provider && provider->Is(QOR::LobbyData_ClassName))
        static_cast<QOR::LobbyData*>(provider.get())->SetAbandoned(true);
    game->GoToLobby();
}

} // namespace VURN
