// Taps on cards every state shares: a card in a hand, the row or on a
// board shows enlarged or opens the zoom view of its kind, the pictures of
// buildings do the same, the discard check marks of the military hand, the
// deck areas opening the card list, and the hover emphasis of a hand.
#include "VURNGameSessionStates.h"

#include "BraskGestureEvent.h"
#include "VURNBuildingImageArea.h"
#include "VURNCardListScene.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNSounds.h"

#include <algorithm>

namespace VURN {

namespace {

bool IsTap(const Brask::GestureEvent* g) { return g->Is(Brask::TapGestureEvent_ClassName); }

// A card without civil data counts as GCT_NONE, for which ViewOf finds no view, so such a card is
// shown enlarged.
Civil::GeneralCivilCardType GeneralType(const CivilCard& card) {
    return card.GetCivil() ? card.GetCivil()->GetGeneralCivilCardType() : Civil::GCT_NONE;
}

// A zoom view of the civil cards on a board, with the tutorial's key for it.
struct BoardView {
    int view;
    const char* tutorialKey;
};

// `out` is written only when the result is true. Production and urban buildings share one view;
// leaders, governments and action cards fall to the default and have none.
bool ViewOf(Civil::GeneralCivilCardType type, BoardView& out) {
    switch (type) {
    case Civil::GCT_PRODUCTION:
    case Civil::GCT_URBAN: out = {ZoomArea::VTBuildings, "zoom-buildings"}; return true;
    case Civil::GCT_UNIT: out = {ZoomArea::VTArmy, "zoom-units"}; return true;
    case Civil::GCT_SPECIAL_TECH: out = {ZoomArea::VTSpecTechs, "zoom-special-techs"}; return true;
    case Civil::GCT_WONDER: out = {ZoomArea::VTWonders, "zoom-wonders"}; return true;
    default: return false;
    }
}

} // namespace

// ---- civil cards -----------------------------------------------------------------

bool GameSession::BaseState::CivilCardTapped(Brask::Ptr<CivilCard> card) {
    if (!card)
        return true;
    const MyCard::CardStatus status = card->GetStatus();
    if (status == MyCard::CSInPlay && GeneralType(*card) == Civil::GCT_SPECIAL_TECH) {
        if (!TutorialRefuses("zoom-special-techs") && scene) {
            scene->ShowZoomArea(card->GetOwner<Player>(), ZoomArea::VTSpecTechs);
            SetUI();
        }
        return true;
    }
    // Cards in other places are not handled and give false. ProcessGestureCivilCards drops that
    // answer and consumes the tap anyway, while CivilCardOnBoardTapped hands it on.
    if (status != MyCard::CSInHand && status != MyCard::CSInCardRow && status != MyCard::CSInPlay)
        return false;
    if (!TutorialRefuses("zoom-card", card.get()) && scene) {
        scene->ShowCardDetail(Brask::Ptr<MyCard>(card.get()));
        SetUI();
    }
    return true;
}

// A civil card on a board, tapped with the zoom area closed: the leader,
// government, action cards, the local player's wonder under construction
// and a lone wonder show enlarged; the other kinds open their zoom view.
bool GameSession::BaseState::CivilCardOnBoardTapped(Brask::Ptr<CivilCard> card) {
    Player* owner = card->GetOwner<Player>();
    BoardView view{};
    bool zooms = ViewOf(GeneralType(*card), view);
    // Wonders have two exceptions. With one finished wonder and one under construction on the
    // local player's board, the finished one opens the wonders view and the other is enlarged. On
    // an opponent's board with two wonders both open the view, since `building` looks at the local
    // player's wonder alone.
    if (zooms && view.view == ZoomArea::VTWonders) {
        Player* local = scene ? scene->GetThisPlayer() : nullptr;
        PlayerArea* area = local ? local->GetPlayerArea() : nullptr;
        Player* zoomed = scene ? scene->GetZoomedPlayer() : nullptr;
        const bool building = area && area->GetUnfinishedWonder().get() == card.get();
        const bool lone = zoomed && zoomed->GetPlayerImage() && zoomed->GetPlayerImage()->GetTotalWondersCount() == 1;
        zooms = !building && !lone;
    }
    if (!zooms)
        return CivilCardTapped(card);
    if (TutorialRefuses(view.tutorialKey))
        return true;
    if (scene)
        scene->ShowZoomArea(owner, view.view);
    SetUI();
    return true;
}

bool GameSession::BaseState::ProcessGestureCivilCards(Target c, Gesture g) {
    if (!c || !IsTap(g) || !c->Is(CivilCard::CLASS_NAME))
        return false;
    Brask::Ptr<CivilCard> card(static_cast<CivilCard*>(c.get()));
    // A card in a hand or in the row has no zoom view, so it goes straight to CivilCardTapped.
    if (card->GetStatus() != MyCard::CSInPlay) {
        CivilCardTapped(card);
        return true;
    }
    // With the zoom open, the card is enlarged directly and not through CivilCardTapped, which
    // would answer a special technology in play by opening its zoom view again instead of showing
    // the card.
    if (scene && scene->IsZoomAreaShown()) {
        if (!TutorialRefuses("zoom-card", card.get())) {
            scene->ShowCardDetail(Brask::Ptr<MyCard>(card.get()));
            SetUI();
        }
        return true;
    }
    CivilCardOnBoardTapped(card);
    return true;
}

bool GameSession::BaseState::ProcessGestureBuildingImage(Target c, Gesture g) {
    if (!c || !IsTap(g) || !c->Is(BuildingImageArea::CLASS_NAME))
        return false;
    Brask::Ptr<MyCard> card = static_cast<BuildingImageArea*>(c.get())->GetCard();
    if (!card)
        return false;
    // RouteToBoard asks this handler before the zoom area and the card handlers, so a building's
    // picture is resolved to its card here and follows the same rules as that card on the board.
    if (card->Is(CivilCard::CLASS_NAME))
        return CivilCardOnBoardTapped(Brask::Ptr<CivilCard>(static_cast<CivilCard*>(card.get())));
    if (card->Is(MilitaryCard::ClassName())) {
        MilitaryMapObjectTapped(Brask::Ptr<MilitaryCard>(static_cast<MilitaryCard*>(card.get())));
        return true;
    }
    return false;
}

// ---- military cards ----------------------------------------------------------------

void GameSession::BaseState::MilitaryMapObjectTapped(Brask::Ptr<MilitaryCard> card) {
    Player* zoomed = scene ? scene->GetZoomedPlayer() : nullptr;
    Military* military = card ? card->GetMilitary() : nullptr;
    if (!military || !scene)
        return;
    PlayerArea* area = zoomed ? zoomed->GetPlayerArea() : nullptr;
    // VTNone stands for showing the card enlarged. A tactic opens the army view at once; a colony
    // or pact needs at least two of its kind on the zoomed player's board, so a lone colony is
    // enlarged and one of two opens the colonies view.
    int view = ZoomArea::VTNone;
    const char* key = "zoom-card";
    if (military->IsTactic()) {
        view = ZoomArea::VTArmy;
        key = "zoom-units";
    } else if (military->IsColony() && area && area->GetColonies().size() >= 2) {
        view = ZoomArea::VTColonies;
        key = nullptr;
    } else if (military->IsPact() && area && area->GetPactsMapObjects().size() >= 2) {
        view = ZoomArea::VTPacts;
        key = nullptr;
    }
    // The colony and pact views have no tutorial key and open without asking. The card is named as
    // the subject only when it is itself to be shown; the army view is asked for by key alone.
    if (key && TutorialRefuses(key, view == ZoomArea::VTNone ? card.get() : nullptr))
        return;
    if (view == ZoomArea::VTNone)
        scene->ShowCardDetail(Brask::Ptr<MyCard>(card.get()));
    else
        scene->ShowZoomArea(zoomed, view);
    SetUI();
}

bool GameSession::BaseState::MilitaryCardTapped(Brask::Ptr<MilitaryCard> card) {
    if (!card || !scene)
        return false;
    const MyCard::CardStatus status = card->GetStatus();
    // With the zoom closed, a card in play is treated like its object on the board and may open a
    // view. With the zoom open it falls through to the enlarged card, like a card in hand.
    if (status == MyCard::CSInPlay && !scene->IsZoomAreaShown()) {
        MilitaryMapObjectTapped(card);
        return true;
    }
    if (status != MyCard::CSInPlay && status != MyCard::CSInHand)
        return false;
    if (!TutorialRefuses("zoom-card", card.get())) {
        scene->ShowCardDetail(Brask::Ptr<MyCard>(card.get()));
        SetUI();
    }
    return true;
}

bool GameSession::BaseState::ProcessGestureMilitaryCards(Target c, Gesture g) {
    if (!c || !IsTap(g))
        return false;
    Player* local = scene ? scene->GetThisPlayer() : nullptr;
    HandManager* hands = local ? local->GetHandManager() : nullptr;
    if (hands && c->Is(Button::CLASS_NAME)) {
        // A check mark is a plain button that does not lead back to its card, so the local
        // player's hand is searched for the card that owns it. A button that matches none drops
        // out of the loop and is turned away by the card test below.
        for (int i = 0; i < hands->GetMilitaryCardsCount(); ++i) {
            MilitaryCard* card = hands->GetMilitaryCardOnIndex(i);
            if (!card || card->GetCheckMark() != c.get())
                continue;
            // The key is chosen from the mark as it stands before the toggle: a marked card asks
            // for "discard-unmark". The toggle has to come after this question and before the UI
            // refresh, which would otherwise show the old mark.
            if (TutorialRefuses(card->IsMarkedToDiscard() ? "discard-unmark" : "discard-mark", card))
                return true;
            if (Sounds* sounds = Sounds::GetInstance())
                sounds->Click();
            card->SetMarkedToDiscard(!card->IsMarkedToDiscard());
            SetStateUI(true);
            return true;
        }
    }
    if (!c->Is(MilitaryCard::ClassName()))
        return false;
    auto* card = static_cast<MilitaryCard*>(c.get());
    // A face-down card is not enlarged, so a tap does not reveal its face; the tap goes on to
    // later handlers.
    if (card->IsFaceDown())
        return false;
    return MilitaryCardTapped(Brask::Ptr<MilitaryCard>(card));
}

// ---- deck areas and the card list -----------------------------------------------------

bool GameSession::BaseState::DeckAreaTapped(int deck, const char* tutorialKey) {
    // A null key means that the tutorial is not asked, as for the wonders and leaders deck. Every
    // path consumes the tap, including a refusal.
    if (tutorialKey && TutorialRefuses(tutorialKey))
        return true;
    if (!session || !scene)
        return true;
    Brask::Ptr<CardListScene> list = session->GetCardListScene();
    // The list scene is made on the first tap and kept by the session, so it is added to the game
    // once and later taps use it again.
    if (!list) {
        list = new CardListScene(scene);
        session->SetCardListScene(list);
        if (Brask::BaseGame* game = session->GetGame())
            game->AddScene(list.get());
    }
    // A second tap on the deck already listed closes the list. With the military list open, a tap
    // on the civil deck does not close it but switches it to the civil cards.
    if (list->IsActive() && list->GetSelectedDeck() == deck) {
        list->SetSceneActive(false);
        return true;
    }
    list->SetSelectedDeck(deck);
    list->SetSceneActive(true);
    return true;
}

// The civil decks beyond age III show the age III list.
bool GameSession::BaseState::ProcessGestureCivilCardsDeckArea(Target c, Gesture g) {
    if (!c || !scene || !IsTap(g))
        return false;
    // Without a session the age counts as 0. An age of 4 is cut to 3, so the deck index asked for
    // stays within the lists up to age III.
    const int age = std::min(session ? session->GetCurrentAge() : 0, 3);
    if (c.get() == scene->GetOnScreenDeck(GameScene::DT_CIVIL))
        return DeckAreaTapped(CardListScene::GetDeckIndex(age, true), "deck-civil");
    if (c.get() == scene->GetOnScreenDeck(GameScene::DT_WONDERS_LEADERS))
        return DeckAreaTapped(CardListScene::kWondersLeadersDeck, nullptr);
    return false;
}

bool GameSession::BaseState::ProcessGestureMilitaryCardsDeckArea(Target c, Gesture g) {
    if (!c || !scene || !IsTap(g))
        return false;
    const int age = std::min(session ? session->GetCurrentAge() : 0, 3);
    if (c.get() == scene->GetOnScreenDeck(GameScene::DT_MILITARY))
        return DeckAreaTapped(CardListScene::GetDeckIndex(age, false), "deck-military");
    // The current and the future events decks open the same list, so a tap on one while the
    // other's list is open closes it.
    if (c.get() == scene->GetOnScreenDeck(GameScene::DT_CURRENT_EVENTS) ||
        c.get() == scene->GetOnScreenDeck(GameScene::DT_FUTURE_EVENTS))
        return DeckAreaTapped(CardListScene::kEventsDeck, "deck-events");
    return false;
}

// ---- hover emphasis of a hand ----------------------------------------------------------

void GameSession::BaseState::CheckAndCancelEmphasize(QOR::PlayerHand* hand, Gesture g) {
    if (!hand || !g || !g->Is(Brask::MouseoverEndGestureEvent_ClassName))
        return;
    const auto* over = static_cast<const Brask::MouseoverGestureEvent*>(g);
    // A pointer that leaves a card but is still over the hand is on its way to a neighbour, whose
    // own start event moves the emphasis. Dropping it here would make the hand fold and unfold at
    // each card.
    if (hand->IsOn(over->x, over->y))
        return;
    hand->BeginAnimationOnAllCards();
    hand->EmphasizeCard(nullptr);
    hand->ArrangeCards(0);
    hand->CommitAnimationOnAllCards(0.25f, Brask::ANIM_EASE_LINEAR);
}

void GameSession::BaseState::CheckAndEmphasizeHand(QOR::PlayerHand* hand, MyCard* card, Gesture g) {
    // A card that is not in this hand is ignored, so a caller may offer the same card to several
    // hands and only its own reacts.
    if (!hand || !card || !g || !hand->HasCard(card))
        return;
    if (g->Is(Brask::MouseoverStartGestureEvent_ClassName)) {
        hand->BeginAnimationOnAllCards();
        hand->EmphasizeCard(Brask::Ptr<QOR::Card>(card));
        hand->CommitAnimationOnAllCards(0.25f, Brask::ANIM_EASE_LINEAR);
    } else {
        // Every gesture other than the pointer's arrival comes here; CheckAndCancelEmphasize sorts
        // out all but its leaving.
        CheckAndCancelEmphasize(hand, g);
    }
}

} // namespace VURN
