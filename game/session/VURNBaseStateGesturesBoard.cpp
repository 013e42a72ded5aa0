// The board parts every state shares: the game log and its button, the
// zoom area (tap closes it, a long sideways swipe turns its view), the
// zoomed player's ratings, token banks and revealed-cards log, the
// avatars, the reminders and the action buttons of the resign and abandon
// menus.
#include "VURNGameSessionStates.h"

#include "BraskGestureEvent.h"
#include "QORLogArea.h"
#include "QORUIEvents.h"
#include "VURNActionButton.h"
#include "VURNActionMenu.h"
#include "VURNAnalytics.h"
#include "VURNAvatar.h"
#include "VURNCivilCard.h"
#include "VURNCardDetailArea.h"
#include "VURNGame.h"
#include "VURNGameConfirmDialog.h"
#include "VURNEditValues.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPactNegotiationArea.h"
#include "VURNPauseScene.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNReminder.h"
#include "VURNSounds.h"
#include "VURNTokenBanks.h"
#include "VURNTokenBanksDetailDialog.h"

#include <cmath>

namespace VURN {

namespace {

// A sideways swipe on the zoom area must be longer than this to turn its view.
constexpr float kZoomSwipeThreshold = 80;
// How far one wheel notch moves the log.
constexpr float kLogWheelStep = 10;

bool BaseStateGesturesBoardIsTap(const Brask::GestureEvent* g) { return g->Is(Brask::TapGestureEvent_ClassName); }

// The hand drops its emphasised card and lays itself out over `seconds`.
void DropEmphasis(QOR::PlayerHand* hand, float seconds) {
    // Null is accepted because the cancel branch of BaseActionButtonTapped passes null when no
    // player is zoomed.
    if (!hand)
        return;
    hand->BeginAnimationOnAllCards();
    hand->EmphasizeCard(nullptr);
    hand->CommitAnimationOnAllCards(seconds, Brask::ANIM_EASE_LINEAR);
}

} // namespace

// ---- the log ------------------------------------------------------------------

void GameSession::BaseState::LogTapped() {
    // The click sounds before the tutorial is asked, so a refused tap is still heard. A missing
    // log counts as closed: `open` is then false and the tap takes the opening path for the
    // background, the version text and the button.
    PlayClick();
    if (!scene)
        return;
    QOR::LogArea* log = scene->GetLogArea();
    const bool open = log && log->IsVisible();
    if (session && session->GetTutorial()) {
        // A refused close is followed by a second question with the opening key. Its answer is
        // dropped, so that call matters only for what the tutorial does with the key; the log
        // stays open either way.
        if (open && TutorialRefuses("log-close")) {
            TutorialRefuses("log-open");
            return;
        }
        if (!open && TutorialRefuses("log-open"))
            return;
    }
    // All parts follow the one `open` read before anything changed; asking the log again after
    // SetVisible would turn the others the wrong way. From closed, the button's angle becomes pi,
    // half a turn; from open, it goes back to 0.
    if (log)
        log->SetVisible(!open);
    if (QOR::Area* background = scene->GetLogBackground())
        background->SetVisible(!open);
    if (PauseScene* pause = scene->GetPauseScene())
        pause->DisplayVersionInfo(!open);
    if (QOR::Area* button = scene->GetLogButton())
        button->SetAngle(open ? 0.0f : 3.1415927f);
}

// Route calls this ahead of the dialogs, the spectate controls and the loading check, so the log
// can be opened and scrolled while a saved game loads. Moved below the loading check, it would be
// frozen during a load.
bool GameSession::BaseState::ProcessGestureLog(Target c, Gesture g) {
    if (!c || !scene)
        return false;
    // `Is` also matches base classes: the drag class covers start, move and end, which the branch
    // for log areas below tells apart.
    const bool swipeOrDrag = g->Is(Brask::SwipeGestureEvent_ClassName) || g->Is(Brask::DragGestureEvent_ClassName);
    if (c.get() == scene->GetLogButton()) {
        if (BaseStateGesturesBoardIsTap(g))
            LogTapped();
        // Swipes and drags on the button are consumed without effect, so no later handler in the
        // chain reacts to them. A wheel turn on the button is passed on.
        return BaseStateGesturesBoardIsTap(g) || swipeOrDrag;
    }
    if (!c->Is(QOR::LogArea::CLASS_NAME))
        return false;
    // Any log area is dragged and scrolled here, not just the scene's main log; the tap that
    // toggles the log is limited to the main one further down.
    auto* log = static_cast<QOR::LogArea*>(c.get());
    if (g->Is(Brask::DragGestureEvent_ClassName)) {
        const auto* drag = static_cast<const Brask::DragGestureEvent*>(g);
        if (g->Is(Brask::DragStartGestureEvent_ClassName)) {
            // The scene's drag starts only when the log accepted the point and has an item to
            // move. Otherwise, with no other drag under way, the move and end branches find
            // IsDragging() false and leave the log alone.
            if (log->StartDragging(drag->x, drag->y) && log->GetDraggedItem())
                scene->StartDrag(Brask::Ptr<QOR::Component>(log->GetDraggedItem()), drag->x, drag->y);
        } else if (g->Is(Brask::DragMoveGestureEvent_ClassName)) {
            if (scene->IsDragging())
                log->Dragging(log->GetDraggedItem(), drag->x, drag->y);
        } else if (g->Is(Brask::DragEndGestureEvent_ClassName) && scene->IsDragging()) {
            log->EndDragging(log->GetDraggedItem(), drag->x, drag->y);
            scene->EndDrag(nullptr);
        }
        // Consumed even when the log refused the start. FollowDrag then records this state as the
        // drag's owner, so a log drag is cut off like a card's when a game event arrives or the
        // state changes.
        return true;
    }
    if (g->Is(Brask::ScrollGestureEvent_ClassName)) {
        const auto* wheel = static_cast<const Brask::ScrollGestureEvent*>(g);
        const float d = g->Is(Brask::ScrollUpGestureEvent_ClassName) ? kLogWheelStep : -kLogWheelStep;
        // A wheel notch is played as a whole drag within one call: a notch up at y 200 drags the
        // item to 210, a notch down to 190. The item is fetched once and held, so the later calls
        // do not depend on what the log reports as dragged after EndDragging.
        if (log->StartDragging(wheel->x, wheel->y) && log->GetDraggedItem()) {
            Brask::Ptr<QOR::ScrollItem> item(log->GetDraggedItem());
            scene->StartDrag(Brask::Ptr<QOR::Component>(item.get()), wheel->x, wheel->y);
            log->Dragging(item.get(), wheel->x, wheel->y + d);
            log->EndDragging(item.get(), wheel->x, wheel->y + d);
            scene->EndDrag(nullptr);
        }
        return true;
    }
    if (log == scene->GetLogArea() && (BaseStateGesturesBoardIsTap(g) || g->Is(Brask::SwipeGestureEvent_ClassName))) {
        LogTapped();
        return true;
    }
    return false;
}

// ---- the zoom area --------------------------------------------------------------

// The common tactics' help: the second paragraph only once a tactic of age
// II or later is held exclusively or lies in the common pool.
void GameSession::BaseState::ShowCommonTacticsHelp() {
    Game* game = GetVURNGame();
    Dialog* dialog = scene ? scene->GetTacticsHelpDialog() : nullptr;
    if (!game || !dialog || !session)
        return;
    bool lateTactic = false;
    for (const Brask::Ptr<Player>& player : session->GetAllPlayers()) {
        Brask::Ptr<MilitaryCard> tactic = session->GetCurrentExclusiveTactic(player.get());
        lateTactic = lateTactic || (tactic && tactic->GetAge() > 1);
    }
    for (const Brask::Ptr<MilitaryCard>& tactic : session->GetCommonTactics())
        lateTactic = lateTactic || (tactic && tactic->GetAge() > 1);
    Brask::String text = game->GetGText("desc-common-tactics");
    if (lateTactic)
        text.Append(game->GetGText("desc-common-tactics-II"));
    dialog->PutTextLabel(text);
    dialog->Show();
}

namespace {
bool IsInside(QOR::Component* c, QOR::Component* ancestor) {
    // The search starts at the parent, so a component does not count as inside itself;
    // ProcessGestureZoomArea compares the zoom area separately. A null component gives false.
    for (QOR::Component* p = c ? c->GetParent() : nullptr; p; p = p->GetParent())
        if (p == ancestor)
            return true;
    return false;
}
} // namespace

bool GameSession::BaseState::ProcessGestureZoomArea(Target c, Gesture g) {
    ZoomArea* zoom = scene ? scene->GetZoomArea() : nullptr;
    if (!zoom || !c)
        return false;
    QOR::Component* tacticsFrame = zoom->GetTacticsFrame();
    // This comes before the test for the zoom area itself, which would turn the button away as a
    // different target. Only buttons placed directly in the tactics frame count, not deeper ones.
    if (BaseStateGesturesBoardIsTap(g) && tacticsFrame && c->GetParent() == tacticsFrame && c->Is(Button::CLASS_NAME)) {
        PlayClick();
        static_cast<Button*>(c.get())->SetPushedWithReturnToState(Button::Normal, 400);
        ShowCommonTacticsHelp();
        return true;
    }
    // The token banks' own panel, laid in the zoom under its cards, takes the
    // taps between and around the banks; for the person it is the zoom's
    // dark backdrop, and the zoom's hint says a tap on it goes back. Taken by
    // the panel, such a tap did nothing, against what the screen says.
    const bool onBanksPanel = BaseStateGesturesBoardIsTap(g) && dynamic_cast<TokenBanks*>(c.get()) && IsInside(c.get(), zoom);
    // The banks panel counts as the zoom for taps alone, since `onBanksPanel` includes the tap
    // test. A swipe has to hit the zoom area itself to turn the view.
    if (c.get() != zoom && !onBanksPanel)
        return false;
    if (BaseStateGesturesBoardIsTap(g)) {
        // A refused tap is still consumed; otherwise it would travel on to the handlers that
        // follow in RouteToBoard.
        if (TutorialRefuses("unzoom"))
            return true;
        scene->HideZoomArea();
        SetUI();
        return true;
    }
    if (!g->Is(Brask::SwipeGestureEvent_ClassName))
        return false;
    const auto* swipe = static_cast<const Brask::SwipeGestureEvent*>(g);
    const float dx = swipe->endX - swipe->startX;
    const float dy = swipe->endY - swipe->startY;
    // The swipe has to be more sideways than upright and longer than the threshold. From (300, 50)
    // to (200, 80), dx is -100 and dy is 30, so the view turns left; a dx of exactly 80 does
    // nothing.
    if (std::fabs(dx) > std::fabs(dy) && std::fabs(dx) > kZoomSwipeThreshold) {
        const bool left = dx < 0;
        if (TutorialRefuses(left ? "zoom-swipe-left" : "zoom-swipe-right"))
            return true;
        if (left)
            scene->ZoomSwipedLeft();
        else
            scene->ZoomSwipedRight();
    }
    // Swipes that were too short or too steep end here too: they are consumed and the UI is
    // refreshed, but the view stays.
    SetUI();
    return true;
}

// ---- the zoomed player's panels -----------------------------------------------

// The rating a part of the zoomed player's panels shows in detail; 0 for none.
char GameSession::BaseState::RatingOfPart(QOR::Component* part, Player* zoomed) const {
    NationRatingsArea* ratings = scene ? scene->GetNationRatingsArea() : nullptr;
    if (!part || !zoomed)
        return 0;
    Brask::Ptr<Avatar> avatar = zoomed->GetPlayerAvatar();
    // The badges are those of the zoomed player's own avatar, so the same badge on another
    // player's avatar gives no rating. Strength answers 'x', as 's' is the letter of the science
    // area.
    if (avatar && (part == avatar->GetStrengthBadge() || part == avatar->GetStrengthBonusBadge()))
        return 'x';
    if (ratings) {
        if (part == ratings->GetCultureArea())
            return 'c';
        if (part == ratings->GetScienceArea())
            return 's';
        if (part == ratings->GetFoodArea())
            return 'f';
        if (part == ratings->GetResourcesArea())
            return 'r';
    }
    TokenBanks* banks = zoomed->GetTokenBanks();
    if (banks && part == banks->GetFaceRowArea())
        return 'h';
    return 0;
}

bool GameSession::BaseState::ProcessGestureActuallyZoomedPlayer(Target c, Gesture g) {
    Player* zoomed = scene ? scene->GetZoomedPlayer() : nullptr;
    if (!zoomed || !c)
        return false;
    NationRatingsArea* ratings = scene->GetNationRatingsArea();
    const bool tap = BaseStateGesturesBoardIsTap(g);
    // The token leads to its wonder: the zoomed player's finished wonders are searched by
    // identifier and the card found is handled as if it had been tapped. With no match the tap is
    // left to the later handlers.
    if (tap && ratings && c.get() == ratings->GetLouvreToken()) {
        PlayerArea* area = zoomed->GetPlayerArea();
        if (area)
            for (const Brask::Ptr<CivilCard>& wonder : area->GetFinishedWonders())
                if (wonder && wonder->GetIdentifier() == "LOUVRE")
                    return CivilCardTapped(wonder);
        return false;
    }
    // The 0 of RatingOfPart doubles as false here. A tap and the pointer's arrival both open the
    // details, and the pointer's leaving closes them. The tutorial is told of the strength details
    // and of every hiding, but its answers are ignored, so it cannot prevent either.
    if (const char rating = RatingOfPart(c.get(), zoomed)) {
        if (tap || g->Is(Brask::MouseoverStartGestureEvent_ClassName)) {
            if (rating == 'x')
                TutorialRefuses("details-show-str");
            scene->ShowRatingDetails(rating);
            return true;
        }
        if (g->Is(Brask::MouseoverEndGestureEvent_ClassName)) {
            TutorialRefuses("details-hide");
            scene->HideRatingDetails();
            return true;
        }
    }
    if (!tap)
        return false;
    // In edit mode a tap on the panel opens the value editor for the zoomed
    // seat; the editor refuses online, spectated and replayed games.
    if (ratings && c.get() == ratings && EditValues::Open(scene, zoomed))
        return true;
    TokenBanks* banks = zoomed->GetTokenBanks();
    if (banks && (c.get() == banks->GetTokenBankYellow() || c.get() == banks->GetTokenBankBlue())) {
        if (TutorialRefuses("token-banks-detail"))
            return false;
        if (TokenBanksDetailDialog* detail = scene->GetTokenBanksDetailDialog()) {
            // The same tap opens and closes the detail dialog, and it works on either of the two
            // banks.
            if (detail->IsShown())
                detail->Hide(false);
            else
                detail->Show();
        }
        return true;
    }
    // The button and the log window act on the tap and still return false, so the handlers that
    // follow in RouteToBoard receive it as well.
    if (c.get() == zoomed->GetZorrickButton()) {
        zoomed->ToggleZorrickLog();
        return false;
    }
    if (zoomed->GetZorrickLogWindow() && c.get() == zoomed->GetZorrickLogWindow())
        zoomed->SetZorrickLogVisible(false);
    return false;
}

// ---- avatars and reminders --------------------------------------------------------

bool GameSession::BaseState::ProcessGestureAvatars(Target c, Gesture g) {
    if (!c || !session || !c->Is(QOR::Avatar::CLASS_NAME))
        return false;
    // The avatars answer nothing while a pact is being negotiated.
    const PactNegotiationArea* negotiation = scene ? scene->GetPactNegotiationArea() : nullptr;
    if (negotiation && negotiation->IsShown())
        return false;
    if (g->Is(Brask::DragGestureEvent_ClassName) || g->Is(Brask::SwipeGestureEvent_ClassName))
        return true;
    // Avatars act on the button event, not on the tap gesture, which is passed on from here.
    if (!g->Is(QOR::UIButtonEvent::CLASS_NAME))
        return false;
    for (const Brask::Ptr<Player>& player : session->GetAllPlayers()) {
        if (!player || player->GetPlayerAvatar().get() != c.get())
            continue;
        // A player already zoomed cannot be zoomed again, so his avatar shows his leader's card
        // instead. The event is consumed in either case, also when he has no leader or the
        // tutorial refuses the zoom.
        if (session->IsZoomedPlayer(player.get())) {
            PlayerArea* area = player->GetPlayerArea();
            if (area && area->GetLeader())
                CivilCardTapped(area->GetLeader());
        } else if (!TutorialRefuses("zoom-nation", player->GetPlayerArea()) && scene) {
            scene->ZoomInPlayer(player.get(), true);
        }
        return true;
    }
    return false;
}

bool GameSession::BaseState::ProcessGestureReminder(Target c, Gesture g) {
    if (!c || !scene || !c->Is(Reminder::CLASS_NAME) || !BaseStateGesturesBoardIsTap(g))
        return false;
    if (TutorialRefuses("reminder-tap", c.get()))
        return true;
    scene->OnReminderTapped(Brask::Ptr<Reminder>(static_cast<Reminder*>(c.get())));
    return true;
}

// ---- the action buttons every state knows ------------------------------------------

namespace {

// The decision menu's confirmation of leaving the game: resign or abandon.
Brask::Ptr<GameConfirmDialog> LeaveConfirmation(bool resign, const char* text) {
    if (resign)
        return Brask::Ptr<GameConfirmDialog>(
            new GameConfirmDialog("resign", "resign-confirmation-title", text, "resign-yes", "resign-no"));
    return Brask::Ptr<GameConfirmDialog>(
        new GameConfirmDialog("abandon", "abandon-confirmation-title", text, "abandon-yes", "abandon-no"));
}

} // namespace

bool GameSession::BaseState::ProcessGestureActionButton(Target c, Gesture g) {
    Player* local = scene ? scene->GetThisPlayer() : nullptr;
    if (!c || !local || !c->Is(ActionButton::CLASS_NAME) || !BaseStateGesturesBoardIsTap(g))
        return false;
    auto* button = static_cast<ActionButton*>(c.get());
    // A disabled button has its own tutorial key and does not reach the shared ids below. The tap
    // is consumed in any case, and the reasons, if there are some, appear as a hint laid over the
    // button's place and scaled size on screen.
    if (button->IsDisabled()) {
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->DisabledBtn();
        if (TutorialRefuses("ab-disabled", button))
            return true;
        const Brask::String reasons = button->GetAllDisableReasons();
        if (reasons.getLength() > 0) {
            const CIwFVec2 at = button->GetWorldPos2(CIwFVec2(0, 0));
            scene->ShowFastHintForArea(at.x, at.y, button->GetScaledWidth(), button->GetScaledHeight(), reasons);
        }
        SetUI();
        return true;
    }
    // Here the tutorial is asked before the click, so a refused tap on an enabled button stays
    // silent.
    if (TutorialRefuses("ab", button))
        return true;
    PlayClick();
    // False means that the id is none of the shared ones; by then the tutorial has agreed and the
    // click has sounded, so neither is still to be done for this tap.
    return BaseActionButtonTapped(*button, *local);
}

// The ids of the resign and abandon menus, the cancel of any decision menu
// and the discard marks; any other id belongs to the state.
bool GameSession::BaseState::BaseActionButtonTapped(ActionButton& button, Player& local) {
    Analytics* tags = GameAnalytics();
    const Brask::String& id = button.id;
    if (id == "do_resign" || id == "do_abandon") {
        const bool resign = id == "do_resign";
        if (tags)
            resign ? tags->ResignDialogResign() : tags->ResignDialogAbandon();
        scene->HideDecisionMenu();
        const char* text = "resign-confirmation";
        // The wording depends on who is left. Two human players still playing give the plain text;
        // one still playing while another has resigned gives the "resigned" text; one human
        // against AI players alone gives the "last" text.
        if (!resign)
            text = session->GetNonAIPlayingPlayersCount() > 1   ? "abandon-confirmation"
                   : session->GetNonAIResignedPlayersCount() > 0 ? "abandon-confirmation-resigned"
                                                                 : "abandon-confirmation-last";
        // Nothing is given up at this point: the decision menu is replaced by a question, and the
        // game is left only through its answer.
        scene->ShowForfeitConfirmation(LeaveConfirmation(resign, text));
        return true;
    }
    // The pointer stays null unless the id is one of the three menu links, so it both picks the
    // menu to build and tells whether there is one to build.
    Brask::Ptr<ActionMenu> (*details)(Player*) = nullptr;
    if (id == "forfeit_details") {
        if (tags)
            tags->ResignDialogBack();
        details = &ActionMenu::PrepareDecisionMenuForForfeiting;
    } else if (id == "abandon_details") {
        if (tags)
            tags->ResignDialogMoreAbandoning();
        details = &ActionMenu::PrepareDecisionMenuForAbandoning;
    } else if (id == "resign_details") {
        if (tags)
            tags->ResignDialogMoreResignation();
        details = &ActionMenu::PrepareDecisionMenuForResigning;
    }
    if (details) {
        // The old menu is hidden while it is still the scene's decision menu. After
        // SetDecisionMenu the hide would concern the new one.
        scene->HideDecisionMenu();
        scene->SetDecisionMenu(details(&local));
        scene->ShowDecisionMenu();
        return true;
    }
    if (id == "cancel") {
        if (tags)
            tags->DecisionDialogCancel();
        scene->HideDecisionMenu();
        // The event that waited for the menu's answer goes with it, so a
        // later answer cannot send it.
        DropPendingEvent();
        // The hands put back in order are those of the zoomed player, who need not be the local
        // one. The civil hand is laid out over 0.2 seconds, while the military hand drops its
        // emphasis with a duration of 0.
        Player* zoomed = scene->GetZoomedPlayer();
        HandManager* hands = zoomed ? zoomed->GetHandManager() : nullptr;
        if (hands && hands->GetCivilHand())
            hands->GetCivilHand()->ArrangeCards(0.2f);
        DropEmphasis(hands ? hands->GetMilitaryHand() : nullptr, 0);
        return true;
    }
    if (id == "mark" || id == "unmark") {
        const bool mark = id == "mark";
        // The mark is set to the value the id names, not toggled, so "mark" on a marked card
        // leaves it marked. A button without a card, or a refusal, changes nothing but still
        // consumes the tap.
        MilitaryCard* card = button.GetHandMilitaryCard(&local);
        if (card && !TutorialRefuses(mark ? "mark" : "unmark", card)) {
            card->SetMarkedToDiscard(mark);
            SetUI();
            if (!mark && scene->GetCardDetailArea())
                scene->GetCardDetailArea()->SetGenericUI();
        }
        return true;
    }
    return false;
}

} // namespace VURN
