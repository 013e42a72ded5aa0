// Which parts of the board accept which gestures, before the current state
// adds what its phase lets the player touch. An open window that must be
// answered first (short hint, resign question, rating details, decision
// menu, dialog) takes the gestures and the rest of the board takes none.
#include "BraskConfig.h"
#include "BraskGestureEvent.h"
#include "QORHotKey.h"
#include "VURNAvatar.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNPactNegotiationArea.h"
#include "VURNPlayer.h"
#include "VURNTokenBanks.h"
#include "VURNTutorial.h"

namespace VURN {

namespace {

void AcceptTapBlockDrag(QOR::Component* component) {
    if (!component)
        return;
    component->AcceptTap(false);
    component->SetBlockingEvent(Brask::DragGestureEvent_ClassName, false);
}

void AcceptTap(QOR::Component* component) {
    if (component)
        component->AcceptTap(false);
}

// A dialog on screen that must be answered before anything else.
bool TakesOverGestures(Dialog* dialog) {
    if (!dialog || !dialog->IsShown())
        return false;
    dialog->SetAcceptingEvents();
    return true;
}

} // namespace

void GameScene::SetGenericUI() {
    tapHotKeys.clear();
    infoLineLeadsTo = nullptr;
    GameSession* session = Session();
    // The hands shown must agree with the rules before anything is offered;
    // a tutorial's fixed decks are its own.
    if (session && !session->GetTutorial())
        CheckForConsistency();
    Game* game = GetVURNGame();
    Player* zoomed = zoomedPlayer.get();
    TokenBanks* banks = GetZoomedPlayerTokenBanks();

    if (fastHintBackdrop) {
        AcceptTap(fastHintBackdrop.get());
        AcceptTap(fastHint.get());
        return;
    }
    if (TakesOverGestures(forfeitWindow.get()) || TakesOverGestures(agreementConfirmDialog.get()))
        return;

    if (game && game->GetEditMode()) {
        AcceptTap(nationRatingsArea.get());
    } else {
        if (nationRatingsArea)
            nationRatingsArea->SetAreasClickable();
        if (zoomed)
            AcceptTapBlockDrag(zoomed->GetPlayerAvatar().get());
        if (banks)
            AcceptTapBlockDrag(banks->GetFaceRowArea());
        if (ratingDetails) {
            AcceptTap(ratingDetailsBackdrop.get());
            AcceptTap(ratingDetails.get());
            return;
        }
    }

    AcceptTap(timerArea.get());
    if (Tutorial* tutorial = session ? session->GetTutorial() : nullptr)
        tutorial->SetUI();
    AcceptTap(logButton.get());
    // The info line may ask for a tap to go back to a tableau or a dialog.
    AcceptTap(infoLabel.get());
    if (QOR::LogArea* log = logArea.get()) {
        log->AcceptTap(false);
        log->AcceptDrag(false);
        log->SetAcceptingEvent(Brask::ScrollGestureEvent_ClassName, false);
        log->SetBlockingEvent(Brask::MouseoverGestureEvent_ClassName, false);
    }
    if (decisionMenu) {
        decisionMenu->ArrangeAndShow(true);
        decisionMenu->SetGenericUI();
        return;
    }

    if (playersOverview)
        AcceptTap(playersOverview->GetButton().get());
    if (currentNotification) {
        currentNotification->AcceptTap(false);
        currentNotification->AcceptDrag(false);
        currentNotification->AcceptSwipe(false);
    }
    if (cardRow)
        cardRow->UpdateCardsTechCosts();
    if (HandManager* hand = zoomed ? zoomed->GetHandManager() : nullptr)
        hand->RefreshCivilCardsCost();
    EmphasizeVisualNotification();
    if (!shownDialogs.empty() && shownDialogs.back()) {
        shownDialogs.back()->SetAcceptingEvents();
        return;
    }

    if (IsZoomAreaShown())
        zoomArea->SetGenericUI();
    if (IsCardDetailShown()) {
        cardDetailArea->SetGenericUI();
        RegisterTapHotKey("prev", cardDetailArea->GetPrevButton());
        RegisterTapHotKey("next", cardDetailArea->GetNextButton());
    }
    if (pactNegotiationArea)
        pactNegotiationArea->SetAcceptingEvents();
    // The four kinds of every game have an entry from here on (null until
    // their deck is on the board).
    for (DeckType kind : {DT_CIVIL, DT_MILITARY, DT_CURRENT_EVENTS, DT_FUTURE_EVENTS})
        onScreenDecks[kind];
    for (auto& [kind, deck] : onScreenDecks)
        AcceptTap(deck.get());

    // The state shows the control buttons it needs afterwards.
    HideControlArea();
    if (session && session->IsSpectate() && controlArea)
        controlArea->ShowSpectateControls();
    if (cardRow)
        cardRow->SetCardsResponseToTap();
    if (session)
        for (const Brask::Ptr<Player>& player : session->GetAllPlayers())
            if (player)
                player->SetGenericUI();
    if (HandManager* hand = zoomed ? zoomed->GetHandManager() : nullptr) {
        if (QOR::PlayerHand* civil = hand->GetCivilHand())
            civil->AcceptMouseover(false);
        if (QOR::PlayerHand* military = hand->GetMilitaryHand())
            military->AcceptMouseover(false);
    }
    AcceptTap(vorneskMedal.get());
    if (session)
        for (int seat = 0; seat < session->GetPlayersCount(); ++seat)
            if (Player* player = session->GetVURNPlayer(seat))
                if (Brask::Ptr<Avatar> avatar = player->GetPlayerAvatar())
                    avatar->SetRedCrossReminderVisible(false);
}

void GameScene::RegisterTapHotKey(const char* name, QOR::Component* component) {
    if (name && component)
        tapHotKeys[name] = component;
}

QOR::Component* GameScene::GetTapHotKeyTarget(const char* name) const {
    const auto found = name ? tapHotKeys.find(name) : tapHotKeys.end();
    return found == tapHotKeys.end() ? nullptr : found->second.get();
}

bool GameScene::ProcessTapHotKey(s3eKeyboardEvent* event) {
    Game* game = GetVURNGame();
    Brask::Config* config = game ? game->GetConfig() : nullptr;
    Brask::Ptr<Brask::Config> keys = config && config->IsMap()
                                         ? static_cast<Brask::ConfigMapping*>(config)->GetValue("tapHotKeys")
                                         : nullptr;
    if (!event || !event->m_Pressed || !keys || !keys->IsMap() || IsInputPaused())
        return false;
    const auto& bindings = *static_cast<Brask::ConfigMapping*>(keys.get());
    for (const auto& [name, target] : tapHotKeys) {
        QOR::Component* component = target.get();
        if (!component || !component->IsVisible() ||
            !component->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0))
            continue;
        Brask::Ptr<Brask::ConfigMapping> binding(new Brask::ConfigMapping());
        binding->Set("name", name.c_str());
        binding->Set("shortcut", bindings.GetValueAsString(name.c_str(), "").c_str());
        const QOR::HotKey hotKey(*binding);
        if (!hotKey.key || !hotKey.CheckEvent(event))
            continue;
        Brask::TapGestureEvent tap;
        const CIwFVec2 at = component->GetWorldPosOfCenter2();
        tap.x = at.x;
        tap.y = at.y;
        ProcessGesture(component, &tap);
        return true;
    }
    return false;
}

} // namespace VURN
