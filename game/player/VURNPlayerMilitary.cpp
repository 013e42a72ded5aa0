// The seat's operations on military cards: drawing with the reshuffle and
// the shortage, discards and what each seat knows of them, the discard of
// outdated cards at a new age, colonies, tactics and pacts. Each changes the
// rules image and the board together; inside a BoardOnly scope (the atomic
// executor has done the image's half) only the board. Atomics come from
// peers too: a card, slot or colony an operation expects and does not find
// is reported through the session's consistency check and the operation
// stops there.
#include "VURNPlayer.h"

#include "BraskCamera3D.h"
#include "VURNCardRow.h"
#include "VURNConcludedPact.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameStats.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"
#include "VURNRulesText.h"
#include "VURNSounds.h"
#include "VURNTacticMapObject.h"
#include "VURNTacticToken.h"

#include <algorithm>
#include <cstdio>

namespace VURN {

namespace {

// The version of the rules from which outdated military cards are
// discarded from the last card back, each with its statistics line.
constexpr int kBackwardsAgeDiscardVersion = 222;
constexpr float kDrawStagger = 0.25f;

GameScene* SessionScene(GameSession* session) { return session ? session->GetVURNGameScene().get() : nullptr; }

bool Report(const char* format, const char* what, int index) {
    char text[256];
    snprintf(text, sizeof text, format, what ? what : "?", index);
    if (GameSession* session = GetVURNGameSession())
        session->ConsistencyCheck(false, text);
    return false;
}

const char* IdOf(const Military* military) { return military ? military->GetIdentifier().c_str() : "null"; }

// A line of the game's log, one level in.
void LogIndented(GameScene* scene, const Brask::String& text) {
    QOR::LogArea* log = scene ? scene->GetLogArea() : nullptr;
    if (!log)
        return;
    log->Indent();
    log->AddLogEntry(text);
    log->UnIndent();
}

Brask::Camera3D* CameraOf(QOR::Component* card) {
    return card ? dynamic_cast<Brask::Camera3D*>(card->GetCamera()) : nullptr;
}

bool IsSpecialKidnapping(GameSession* session, const Military* military) {
    return session && military && session->HasFlag("specialKidnapping") && military->GetIdentifier() == "KIDNAPPING";
}

} // namespace

// ---- drawing ----------------------------------------------------------------

void Player::DoDrawMilitaryCard() {
    GameSession* session = GetVURNGameSession();
    GameScene* scene = SessionScene(session);
    Deck* deck = scene ? scene->GetActMilitaryDeck() : nullptr;
    if (!deck || deck->IsEmpty())
        return;
    auto* top = dynamic_cast<MilitaryCard*>(deck->QOR::CardDeck::GetTopCard().get());
    if (!top || !top->GetMilitary()) {
        Report("The military deck holds a card that is not a military card (%s, %d)", "draw", deck->GetDeckSize());
        return;
    }
    Brask::Ptr<MilitaryCard> card(top);
    deck->TakeTopCard();
    if (HandManager* hand = GetHandManager())
        hand->AddMilitaryCard(card.get());
    // The executor leaves the image alone for a draw: the drawn card joins
    // the image's hand here in every case.
    Military* military = card->GetMilitary();
    image->AddMilToHand(military, -1);
    RemoveUnseenMilitary(military);
    if (GameStats* stats = session ? session->GetStats() : nullptr) {
        stats->SetPlayerForNext(this);
        stats->AddItem(stats->Get("DRAW", military));
    }
}

void Player::DoDrawMilitaryCards(int count) {
    GameSession* session = GetVURNGameSession();
    GameScene* scene = SessionScene(session);
    if (!scene || count <= 0)
        return;
    const int age = session->GetCurrentAge();
    Deck* deck = scene->GetActMilitaryDeck();
    InvisibleDeck* discard = scene->GetMilitaryDiscard(age);
    const int available = (deck ? deck->GetDeckSize() : 0) + (discard ? discard->GetDeckSize() : 0);
    const int drawn = std::min(count, available);
    const int shortage = count > available ? count - available : 0;
    GameStats* stats = session->GetStats();
    HandManager* hand = GetHandManager();
    if (hand)
        hand->BeginAnimationOnMilCards();
    for (int i = 0; i < drawn; ++i) {
        deck = scene->GetActMilitaryDeck();
        if (!deck)
            break;
        if (deck->IsEmpty()) {
            scene->ReshuffleActualMilitary();
            LogIndented(scene, GameText("log-upkeep-cards-reshuffled"));
            if (stats) {
                stats->SetPlayerForNext(this);
                stats->AddItem(stats->Get("SHUFFLE", deck->GetDeckSize()));
            }
            if (deck->IsEmpty())
                break;
        }
        Brask::Ptr<QOR::Card> top = deck->QOR::CardDeck::GetTopCard();
        const float delay = (float)i * kDrawStagger;
        top->BeginAnimation();
        top->animDelay = delay;
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->DealCard(delay);
        DoDrawMilitaryCard();
    }
    if (shortage > 0) {
        const Brask::String text = drawn > 0 ? GameText("log-upkeep-cards-shortage-n", drawn)
                                             : GameText("log-upkeep-cards-shortage-0");
        LogIndented(scene, text);
        if (HasZorrickLog())
            AddZorrickLogEntryIndented(text);
        if (stats) {
            stats->SetPlayerForNext(this);
            stats->AddItem(stats->Get("DRAW_SHORT", shortage));
        }
    }
    if (hand)
        hand->CommitAnimationOnMilCards();
}

// ---- discards and what each seat knows of them -----------------------------------

void Player::AddToMyMilitaryDiscard(Brask::Ptr<MilitaryCard> card) {
    if (card)
        myMilitaryDiscard.push_back(card);
}

void Player::RemoveFromMyMilitaryDiscard(MilitaryCard* card) {
    auto found = std::find_if(myMilitaryDiscard.begin(), myMilitaryDiscard.end(),
                              [&](const Brask::Ptr<MilitaryCard>& known) { return known.get() == card; });
    if (found != myMilitaryDiscard.end())
        myMilitaryDiscard.erase(found);
}

void Player::AddToAllOtherPlayersMilitaryDiscard(Brask::Ptr<MilitaryCard> card) {
    if (GameSession* session = GetVURNGameSession())
        for (const Brask::Ptr<Player>& seat : session->GetAllPlayers())
            if (seat && seat != this)
                seat->AddToMyMilitaryDiscard(card);
}

void Player::RemoveFromAllOtherPlayersMilitaryDiscard(MilitaryCard* card) {
    if (GameSession* session = GetVURNGameSession())
        for (const Brask::Ptr<Player>& seat : session->GetAllPlayers())
            if (seat && seat != this)
                seat->RemoveFromMyMilitaryDiscard(card);
}

void Player::DoDiscardMilitaryCardFromHand(Brask::Ptr<MilitaryCard> card, bool shownToAll) {
    HandManager* hand = GetHandManager();
    const int index = hand && card ? hand->GetCardIndex(card.get()) : -1;
    if (index < 0) {
        Report("No military card %s in the hand to discard (%d)", card ? IdOf(card->GetMilitary()) : "null", index);
        return;
    }
    if (rulesHere())
        image->RemoveMilFromHand(index);
    hand->DiscardMilitaryCard(card.get());
    AddToMyMilitaryDiscard(card);
    if (shownToAll)
        AddToAllOtherPlayersMilitaryDiscard(card);
}

void Player::DoDiscardMilitaryCard(int index, Military* military, bool shownToAll) {
    HandManager* hand = GetHandManager();
    Brask::Ptr<MilitaryCard> card(hand ? hand->GetMilitaryCardOnIndex(index) : nullptr);
    if (!card || card->GetMilitary() != military) {
        Report("No military card %s at hand index %d to discard", IdOf(military), index);
        return;
    }
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->DiscardCard();
    GameSession* session = GetVURNGameSession();
    if (IsSpecialKidnapping(session, military)) {
        if (rulesHere())
            image->RemoveMilFromHand(index);
        hand->DiscardMilitaryCardToSpecialDiscard(card.get());
        card->SetAnimationAutoRemoveCallback();
        return;
    }
    DoDiscardMilitaryCardFromHand(card, shownToAll);
}

void Player::DoUndiscardMilitaryCard(int index, Military* military, bool shownToAll) {
    GameSession* session = GetVURNGameSession();
    GameScene* scene = SessionScene(session);
    HandManager* hand = GetHandManager();
    QOR::CardDeck* pile = nullptr;
    if (scene && military)
        pile = IsSpecialKidnapping(session, military) ? (QOR::CardDeck*)scene->GetSpecialDiscard()
                                                      : (QOR::CardDeck*)scene->GetMilitaryDiscard(military->GetAge());
    auto* top = pile ? dynamic_cast<MilitaryCard*>(pile->GetTopCard().get()) : nullptr;
    if (!hand || !top || top->GetMilitary() != military) {
        // Another card on top stays where it is.
        Report("The discard pile's top card is not %s (hand index %d)", IdOf(military), index);
        return;
    }
    Brask::Ptr<MilitaryCard> card(top);
    pile->TakeTopCard();
    card->SetFacing(QOR::Card::FACE_OWNER);
    card->SetOwner(this);
    hand->BeginCardsAnimation(card.get());
    hand->AddMilitaryCardOnIndex(card.get(), index);
    if (rulesHere())
        image->AddMilToHand(military, index);
    card->SetMarkedToDiscard(true);
    hand->CommitCardsAnimation(card.get());
    RemoveFromMyMilitaryDiscard(card.get());
    if (shownToAll)
        RemoveFromAllOtherPlayersMilitaryDiscard(card.get());
}

int Player::DoDiscardOldMilitaryCardsWhenChangingAge(int age) {
    HandManager* hand = GetHandManager();
    GameSession* session = GetVURNGameSession();
    if (!hand)
        return 0;
    const bool backwards = session && session->GetVersion() >= kBackwardsAgeDiscardVersion;
    auto outdated = [age](const MilitaryCard* card) { return card && card->GetAge() + 1 < age; };
    int discarded = 0;
    if (backwards) {
        for (int i = hand->GetMilitaryCardsCount() - 1; i >= 0; --i) {
            Brask::Ptr<MilitaryCard> card(hand->GetMilitaryCardOnIndex(i));
            if (!outdated(card.get()))
                continue;
            if (GameStats* stats = session->GetStats()) {
                stats->SetPlayerForNext(this);
                stats->AddItem(stats->Get("EOA_MC", age - 1, card->GetMilitary() ? card->GetMilitary()->GetStatId() : 0));
            }
            DoDiscardMilitaryCardFromHand(card, false);
            ++discarded;
        }
        return discarded;
    }
    // Older games walked forwards and stepped on after a discard as well,
    // so the card moving into the freed place waited for the next pass.
    for (int i = 0; i < hand->GetMilitaryCardsCount(); ++i) {
        Brask::Ptr<MilitaryCard> card(hand->GetMilitaryCardOnIndex(i));
        if (!outdated(card.get()))
            continue;
        DoDiscardMilitaryCardFromHand(card, false);
        ++discarded;
    }
    return discarded;
}

bool Player::HasToDiscardMilitary() const {
    return !doesNotDiscardMilitary && (int)image->militaryHand.size() > image->GetMilitaryHandLimit();
}

// ---- colonies -------------------------------------------------------------------

void Player::DoPlayColonyFromHand(Military*, int index) {
    HandManager* hand = GetHandManager();
    Brask::Ptr<MilitaryCard> card(hand ? hand->GetMilitaryCardOnIndex(index) : nullptr);
    if (!card) {
        Report("No colony %s at hand index %d to play", "card", index);
        return;
    }
    hand->BeginCardsAnimation(card.get());
    hand->RemoveCardFromHand(card.get());
    card->SetStatus(MyCard::CSInPlay);
    if (rulesHere())
        image->RemoveMilFromHand(index);
    DoPlayColony(card, -1);
    hand->CommitCardsAnimation(card.get());
    StartCam3DAnimationToPlayerArea(CameraOf(card.get()));
}

void Player::DoPlayColony(Brask::Ptr<MilitaryCard> card, int index) {
    if (!card || !card->GetMilitary() || !playerArea) {
        Report("No colony %s to put into play at %d", card ? IdOf(card->GetMilitary()) : "null", index);
        return;
    }
    if (rulesHere())
        image->AddColony(card->GetMilitary(), index);
    card->SetCamera(NewCardCamera().get());
    playerArea->AddColony(card.get(), index);
}

void Player::DoDestroyColony(int index) {
    const auto* colonies = playerArea ? &playerArea->GetColonies() : nullptr;
    if (!colonies || index < 0 || index >= (int)colonies->size()) {
        Report("No colony %s at index %d to destroy", "card", index);
        return;
    }
    Brask::Ptr<MilitaryCard> card = (*colonies)[(size_t)index];
    card->SetCamera(nullptr);
    if (rulesHere())
        image->RemoveColony(index);
    playerArea->RemoveColony(card.get(), true);
}

void Player::DoReturnColonyToHand(Brask::Ptr<MilitaryCard> card, int index) {
    HandManager* hand = GetHandManager();
    const bool inPlay = card && playerArea &&
                        std::find(playerArea->GetColonies().begin(), playerArea->GetColonies().end(), card) !=
                            playerArea->GetColonies().end();
    if (!hand || !inPlay) {
        Report("No colony %s in play to take back to hand index %d", card ? IdOf(card->GetMilitary()) : "null", index);
        return;
    }
    StartCam3DAnimationTo2D(CameraOf(card.get()));
    card->SetFacing(QOR::Card::FACE_OWNER);
    card->SetOwner(this);
    hand->BeginCardsAnimation(card.get());
    playerArea->RemoveColony(card.get(), false);
    hand->AddMilitaryCardOnIndex(card.get(), index);
    if (rulesHere()) {
        image->RemoveColony(card->GetMilitary());
        image->AddMilToHand(card->GetMilitary(), index);
    }
    hand->CommitCardsAnimation(card.get());
    DoUpdateYellowTokenBankByImage();
    DoUpdateBlueTokenBankByImage();
}

Brask::Ptr<MilitaryCard> Player::TakeMilitaryCardFromBoard(Brask::Ptr<MilitaryCard>& card) {
    const bool colony = card && playerArea &&
                        std::find(playerArea->GetColonies().begin(), playerArea->GetColonies().end(), card) !=
                            playerArea->GetColonies().end();
    if (!colony) {
        Report("%s is not a colony of the seat (%d)", card ? IdOf(card->GetMilitary()) : "null", 0);
        return nullptr;
    }
    Brask::Ptr<MilitaryCard> taken = std::move(card);
    card = nullptr;
    playerArea->RemoveColony(taken.get(), false);
    taken->RemoveFromParent();
    if (rulesHere())
        image->RemoveColony(taken->GetMilitary());
    return taken;
}

// ---- tactics --------------------------------------------------------------------

Brask::Ptr<MilitaryCard> Player::GetTactic() const {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetPlayerTactic(this) : nullptr;
}

bool Player::DoPlayTactic(Military*, int index, bool toCommonPool) {
    HandManager* hand = GetHandManager();
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<MilitaryCard> card(hand ? hand->GetMilitaryCardOnIndex(index) : nullptr);
    if (!card || !session || !playerArea) {
        Report("No tactic %s at hand index %d to play", "card", index);
        return false;
    }
    card->SetCamera(NewCardCamera().get());
    StartCam3DAnimationToPlayerArea(CameraOf(card.get()));
    hand->BeginCardsAnimation(card.get());
    hand->RemoveCardFromHand(card.get());
    bool stays = true;
    if (toCommonPool) {
        stays = session->PutTacticCardToCommonPool(card) == GameSession::TPR_BECAME_COMMON;
    } else {
        session->AddExclusiveTactic(this, card);
    }
    if (stays) {
        playerArea->PlayTactic(card.get());
        card->SetStatus(MyCard::CSInPlay);
    }
    if (rulesHere())
        image->RemoveMilFromHand(index);
    hand->CommitCardsAnimation(card.get());
    GameScene* scene = SessionScene(session);
    ZoomArea* zoom = scene ? scene->GetZoomArea() : nullptr;
    if (zoom && zoom->IsShown() && zoom->GetPlayer() == this && zoom->GetViewType() == 0)
        zoom->Show(this, 0);
    return stays;
}

// The steps that bring a tactic card back into the hand, from play or from
// the cards the common pool turned away.
void Player::returnTacticCardToHand(MilitaryCard& card, Military* military, int index, TacticOrigin origin) {
    GameSession* session = GetVURNGameSession();
    HandManager& hand = *GetHandManager();
    StartCam3DAnimationTo2D(CameraOf(&card));
    card.SetFacing(QOR::Card::FACE_OWNER);
    card.SetSmall();
    card.SetOwner(this);
    card.clearAnimations();
    hand.BeginCardsAnimation(&card);
    if (origin != TacticOrigin::Removed)
        playerArea->RemoveTactic(&card);
    hand.AddMilitaryCardOnIndex(&card, index);
    card.SetStatus(MyCard::CSInHand);
    card.SetSmall();
    card.SetVisible(true);
    card.SetDrawLayer(-999);
    card.SetAnimLayer(-999);
    if (rulesHere())
        image->AddMilToHand(military, index);
    switch (origin) {
    case TacticOrigin::CommonPool: session->RemoveCommonTactic(&card); break;
    case TacticOrigin::Exclusive: session->RemoveExclusiveTactic(this); break;
    case TacticOrigin::Removed: session->RemoveFromRemovedCards(Brask::Ptr<MilitaryCard>(&card)); break;
    }
    hand.CommitCardsAnimation(&card);
}

void Player::DoReturnTacticToHand(Military* military, int index, bool fromCommonPool) {
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<MilitaryCard> card;
    if (session)
        card = fromCommonPool ? session->GetCommonTactic(military, false) : session->GetCurrentExclusiveTactic(this);
    if (!card || !GetHandManager() || !playerArea || card->GetMilitary() != military) {
        Report("No tactic %s in play to take back to hand index %d", IdOf(military), index);
        return;
    }
    returnTacticCardToHand(*card, military, index, fromCommonPool ? TacticOrigin::CommonPool : TacticOrigin::Exclusive);
}

void Player::DoReturnRemovedMilCardToHand(Military*, int index) {
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<MilitaryCard> card;
    if (session && !session->GetRemovedCards().empty())
        card = session->GetRemovedCards().back();
    if (!card || !GetHandManager()) {
        Report("No removed card %s to take back to hand index %d", "tactic", index);
        return;
    }
    returnTacticCardToHand(*card, card->GetMilitary(), index, TacticOrigin::Removed);
}

void Player::DoAdoptTactic(Brask::Ptr<MilitaryCard> card) {
    GameSession* session = GetVURNGameSession();
    GameScene* scene = SessionScene(session);
    ZoomArea* zoom = scene ? scene->GetZoomArea() : nullptr;
    Brask::Ptr<TacticToken> token = tacticToken;
    if (token) {
        token->clearAnimations();
        token->BeginAnimation();
    }
    if (Brask::Ptr<MilitaryCard> current = GetTactic())
        current->TakeTacticToken(this);
    else if (zoom)
        zoom->TakeUnusedTacticToken(this);
    if (card) {
        if (rulesHere())
            image->PlayTactic(card->GetMilitary(), card->IsImproved());
        if (session)
            session->SetPlayerTactic(this, card);
        if (token)
            card->PutTacticToken(token.get());
    } else {
        if (rulesHere())
            image->PlayTactic(nullptr, false);
        // The seat uses no tactic any more: without this the session would
        // still answer the card the token just left.
        if (session)
            session->SetPlayerTactic(this, nullptr);
        if (zoom && token)
            zoom->AddUnusedTacticToken(token);
    }
    if (zoom && zoom->IsShown())
        zoom->ArrangeZoomArea(true);
    if (token)
        token->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    if (playerArea) {
        if (Brask::Ptr<TacticMapObject> place = playerArea->GetTacticMapObject())
            place->UpdateImage();
        playerArea->RecalculateMapZoom(true);
    }
}

// ---- pacts ----------------------------------------------------------------------

void Player::AddMyPact(Brask::Ptr<MilitaryCard> card, Player* a, Player* b) {
    Military* pact = card ? card->GetMilitary() : nullptr;
    if (!pact || !a || !b || !playerArea) {
        Report("No pact %s to put into play (%d)", IdOf(pact), 0);
        return;
    }
    card->SetPactProperties(this, a, b);
    Brask::String key("desc-play-pact-");
    key.Append(pact->GetIdentifier());
    const Brask::BraskPlayerI* sideA = a;
    const Brask::BraskPlayerI* sideB = b;
    const Brask::String text = GameText(key.c_str(), sideA, sideB);
    card->SetExtraText(text);
    card->SetFacing(QOR::Card::FACE_UP);
    if (rulesHere())
        image->AddPact(pact, a, b, this);
    UpdateInfo(false, false);
    playerArea->AddPact(card.get(), true);

    Player* other = this == a ? b : a;
    if (other && other != this) {
        if (rulesHere())
            other->GetPlayerImage()->AddPact(pact, a, b, this);
        other->UpdateInfo(false, false);
        Brask::Ptr<MilitaryCard> copy(new MilitaryCard(pact));
        copy->SetPactProperties(this, a, b);
        copy->SetExtraText(text);
        copy->SetFacing(QOR::Card::FACE_UP);
        if (PlayerArea* area = other->GetPlayerArea())
            area->AddPact(copy.get(), false);
    }
    refreshCostsAfterPactChange();
}

void Player::refreshCostsAfterPactChange() {
    GameScene* scene = SessionScene(GetVURNGameSession());
    if (Brask::Ptr<CardRow> row = scene ? scene->GetCardRow() : nullptr)
        row->UpdateCardsTechCosts();
    if (HandManager* hand = GetHandManager())
        hand->RefreshCivilCardsCost();
}

void Player::CancelMyPact() {
    Brask::Ptr<Transaction> transaction(new Transaction());
    image->PactCancelingTransactionPI(transaction.get(), true);
    PerformTransaction(transaction.get());
}

void Player::DoRemoveOldPactWhenChangingAge(int age) {
    ConcludedPact* pact = image->GetOwnedPact();
    if (!pact)
        return;
    if (pact->military && pact->military->GetAge() + 1 < age)
        CancelMyPact();
    refreshCostsAfterPactChange();
}

void Player::DoReturnPactToHand(Brask::Ptr<MilitaryCard> card) {
    HandManager* hand = GetHandManager();
    if (!card || !hand || !playerArea) {
        Report("No pact %s to take back to the hand (%d)", card ? IdOf(card->GetMilitary()) : "null", 0);
        return;
    }
    hand->BeginCardsAnimation(card.get());
    playerArea->RemovePact(card.get());
    hand->AddMilitaryCard(card.get());
    if (rulesHere())
        image->RemovePact(card->GetMilitary());
    hand->CommitCardsAnimation(card.get());
}

} // namespace VURN
