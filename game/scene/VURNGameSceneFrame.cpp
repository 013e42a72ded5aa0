// The game scene's frame update and its own gesture handling.
#include "VURNGameScene.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "BraskNetClient.h"
#include "BraskNetMessageGameEvent.h"
#include "QORUIEvents.h"
#include "VURNBugReport.h"
#include "VURNGame.h"
#include "VURNGameEvent.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNMyCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"

#include <algorithm>

namespace VURN {

namespace {
constexpr float kAwakeSeconds = 300;
constexpr const char* kMedal = "GameScene/vornesk-medal.png";
constexpr const char* kMedalShine = "GameScene/vornesk-medal-shine.png";
constexpr const char* kOlympicGames = "GameScene/olympic_games_token.png";
} // namespace

bool GameScene::update(float dt) {
    UpdateCardCountLabels(true);
    RefreshTopEventFacing();
    ShowTurnEndWaiting();
    if (!currentNotification && !notificationDialogs.empty() && rootArea) {
        currentNotification = notificationDialogs.front();
        notificationDialogs.erase(notificationDialogs.begin());
        currentNotification->SetPivot(0.5f, 0.5f);
        currentNotification->SetPosition((float)screenWidth * 0.5f, (float)screenHeight * 0.5f - 20);
        rootArea->Add(currentNotification);
        currentNotification->Show();
    }
    if (zoomDelay > 0) {
        zoomDelay -= dt;
        if (zoomDelay <= 0) {
            zoomDelay = 0;
            // The last request made during the delay wins.
            if (Player* pending = pendingZoomPlayer.get()) {
                pendingZoomPlayer = nullptr;
                ZoomInPlayer(pending, false);
            }
        }
    }
    return QOR::Scene::update(dt);
}

// What this device's player may know of the next event: in pass-and-play
// nobody sees it while another seat is on turn.
void GameScene::RefreshTopEventFacing() {
    Deck* events = onScreenDecks[DT_CURRENT_EVENTS].get();
    Brask::Ptr<QOR::Card> top = events ? events->GetTopCard() : nullptr;
    GameSession* session = Session();
    Player* me = GetThisPlayer();
    if (!top || !session || !me)
        return;
    bool faceUp = false;
    if (session->GetGameType() != GameSession::GTHotSeat || session->GetTurnPlayer() == me) {
        PlayerImage* image = me->GetPlayerImage();
        faceUp = (image && image->HasALeader("SAVETTE_OF_VELLOR") && image->savetteEventKnown) ||
                 me->GetSureEvent() || me->GetSureEventKalvirandus();
    }
    top->SetFacing(faceUp ? QOR::Card::FACE_UP : QOR::Card::FACE_DOWN);
}

bool GameScene::TurnEndWaitsToBeSent() const {
    GameSession* session = Session();
    Player* me = GetThisPlayer();
    Brask::BaseGame* game = Brask::GetGame();
    Brask::NetClient* client = game ? game->GetNetClient() : nullptr;
    if (!session || !me || !session->IsOnline() || session->IsSpectate() || !client)
        return false;
    auto endsMyTurn = [me](const Brask::Ptr<Brask::NetMessage>& message) {
        if (!message || !message->Is(Brask::NetMessageGameEvent_ClassName))
            return false;
        Brask::Ptr<Brask::BaseEvent> event = static_cast<Brask::NetMessageGameEvent&>(*message).GetEvent();
        return event && event->GetType() == VURNGEvent::VURNETEventEndTurn &&
               event->GetSendingPlayerID().id == me->GetID().id;
    };
    // Sent on a live connection, it comes back in a moment.
    const Brask::NetClient::MessageList* sent = client->IsConnected() ? nullptr : &client->GetSentMessages();
    for (const Brask::NetClient::MessageList* list : {sent, &client->GetEventMessagesToResend(), &client->GetOutgoingQueue()})
        if (list && std::any_of(list->begin(), list->end(), endsMyTurn))
            return true;
    return false;
}

void GameScene::ShowTurnEndWaiting() {
    QOR::BMLabel* label = GetInfoLabel();
    if (!label)
        return;
    if (TurnEndWaitsToBeSent()) {
        // The state may set its hint again meanwhile.
        const Brask::String waiting = GameText("hint-turn-ended-unsent");
        if (!turnEndWaitingShown || waiting != Brask::String(label->GetText())) {
            label->SetText(waiting, Brask::TEXT_MODE_RICH);
            turnEndWaitingShown = true;
        }
        return;
    }
    if (!turnEndWaitingShown)
        return;
    turnEndWaitingShown = false;
    // Back to the line of the state the game is in now.
    GameSession* session = Session();
    Brask::Ptr<QOR::State> state = session ? session->GetCurrentState() : nullptr;
    if (auto* shown = dynamic_cast<GameSession::BaseState*>(state.get()))
        shown->SetInfo(shown->GetInfo());
}

Player* GameScene::GetThisPlayer() const {
    GameSession* session = Session();
    return session ? session->GetThisVURNPlayer() : nullptr;
}

Brask::Ptr<NotificationDialog> GameScene::AddNotificationDialog(const Brask::String& text) {
    Brask::Ptr<NotificationDialog> dialog(new NotificationDialog());
    dialog->Init(text);
    dialog->SetDrawLayer(7);
    dialog->SetAnimLayer(7);
    dialog->SetScaleXY(0, 0);
    dialog->SetAlpha(0);
    for (float& margin : dialog->touchExtension)
        margin = 2000;
    notificationDialogs.push_back(dialog);
    return dialog;
}

void GameScene::CloseCurrentNotification() {
    if (!currentNotification)
        return;
    currentNotification->Hide();
    currentNotification->SetAnimationAutoRemoveCallback();
    currentNotification = nullptr;
}

// The board's own gestures go on to the framework, which hands them to the
// session's state: its gates (the tutorial's wait for a tap, the shown
// dialog, a game still loading) come before the scene's gestures, the card
// detail and the rest of the board.
bool GameScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (Brask::BaseGame* game = Brask::GetGame())
        game->ForceScreenAwake(kAwakeSeconds);
    if (bugReportButton && accepter == static_cast<Brask::GestureAccepter*>(bugReportButton.get()) && event &&
        event->Is(QOR::UIButtonEvent::CLASS_NAME)) {
        BugReport::ShowOverBoard(rootArea.get(), &GameScene::BugReportAnalytics);
        return true;
    }
    const bool tap = event && event->Is(Brask::TapGestureEvent_ClassName);
    if (vorneskMedal && vorneskMedalCard && tap && accepter == vorneskMedal.get()) {
        ResetUIState();
        ShowCardDetail(vorneskMedalCard);
        if (GameSession* session = Session())
            session->SetUI(true);
    }
    return QOR::Scene::ProcessGesture(accepter, event);
}

void GameScene::BugReportAnalytics(bool sent, bool withData) { BugReport::Closed(sent, withData); }

void GameScene::ResetUIState() {
    QOR::Scene::ResetUIState();
    if (!shownDialogs.empty())
        shownDialogs.back()->SetAcceptingEvents();
}

void GameScene::ShowCardDetail(Brask::Ptr<MyCard> card) {
    if (!cardDetailArea || !card)
        return;
    ResetUIState();
    if (cardDetailArea->IsShown()) {
        if (cardDetailArea->GetCard() == card.get()) {
            cardDetailArea->Hide(true);
            return;
        }
        cardDetailArea->Hide(false);
    }
    ClearOpenedWindows(true, cardDetailArea.get());
    cardDetailArea->Show(card.get(), true, nullptr);
}

void GameScene::SetVorneskMedal(Brask::Ptr<QOR::Area> medal, Brask::Ptr<MyCard> card) {
    vorneskMedal = medal;
    vorneskMedalCard = card;
}

// The medal and the games token stand in the icon column beside the
// ratings strip: at the top bar's right end the pause button covered them.
void GameScene::CreateVorneskMedal(MyCard* card) {
    // A medal made again replaces the old one in the icon column.
    RemoveVorneskMedal();
    vorneskMedalCard = card;
    // The picture follows the shine already recorded: a plain picture under a
    // set flag would never shine again, as ShineVorneskMedal(true) sees no change.
    vorneskMedal = new QOR::Area(vorneskMedalShining ? kMedalShine : kMedal, QOR::Area::BgImage);
    vorneskMedal->SetSize(70, 70);
    vorneskMedal->SetPivot(0.5f, 0.5f);
    vorneskMedal->AcceptTap(false);
    if (nationRatingsArea)
        nationRatingsArea->AddIcon(vorneskMedal.get());
}

void GameScene::RemoveVorneskMedal() {
    if (vorneskMedal) {
        if (nationRatingsArea)
            nationRatingsArea->RemoveIcon(vorneskMedal.get());
        vorneskMedal->SafeRemoveFromParent();
    }
    vorneskMedal = nullptr;
    vorneskMedalCard = nullptr;
}

void GameScene::ShineVorneskMedal(bool shine) {
    if (shine == vorneskMedalShining)
        return;
    vorneskMedalShining = shine;
    if (vorneskMedal)
        vorneskMedal->SetTexture(shine ? kMedalShine : kMedal);
}

void GameScene::ShowOlympicGamesIcon(bool show) {
    if (!show) {
        olympicGamesIconShown = false;
        if (olympicGamesIcon && nationRatingsArea)
            nationRatingsArea->RemoveIcon(olympicGamesIcon.get());
        return;
    }
    if (!olympicGamesIcon) {
        olympicGamesIcon = new QOR::Area(kOlympicGames, QOR::Area::BgImage);
        olympicGamesIcon->SetSize(70, 70);
        olympicGamesIcon->SetPivot(0.5f, 0.5f);
        olympicGamesIcon->AcceptTap(false);
    }
    olympicGamesIconShown = true;
    if (nationRatingsArea && !olympicGamesIcon->GetParent())
        nationRatingsArea->AddIcon(olympicGamesIcon.get());
}

bool GameScene::ProcessNetMessage(const Brask::NetMessage&) { return false; }

bool GameScene::ProcessConfigMessage(Brask::NetMessageConfig*) { return false; }

} // namespace VURN
