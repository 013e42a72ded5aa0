// The seat's token and resource operations: each changes a quantity of the
// rules model and brings the board into line, or only moves tokens until
// the board shows what the rules model holds. The board never decides: a
// move whose token is missing moves nothing, and reports the inconsistency
// unless it is the benign one of an empty blue bank on a put.
#include "VURNPlayer.h"

#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNPlayerArea.h"
#include "VURNTokenBanks.h"
#include "VURNZoomArea.h"

#include <algorithm>

namespace VURN {

namespace {

constexpr float kReturnDuration = 0.5f;
// Seconds between two staggered tokens; see GetCurrentTokenAnimDelay.
constexpr float kStaggerStep = 0.25f;
constexpr float kSacrificeDuration = 0.2f;

GameScene* sceneOf() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetVURNGameScene().get() : nullptr;
}

// Passes a failed check to the session. Without a session the report is dropped.
void reportInconsistency(const Brask::String& text) {
    if (GameSession* session = GetVURNGameSession())
        session->ConsistencyCheck(false, text.c_str());
}

// A token from the pool, made when the pool is empty.
Brask::Ptr<QOR::Token> takeFromPool(QOR::TokenBank* pool) {
    if (!pool)
        return nullptr;
    // An empty pool is filled by one token on demand, so the pool never limits how many tokens the
    // board can show.
    if (pool->IsEmpty())
        pool->CreateTokens(1);
    return pool->TakeToken();
}

// The token that moved arrives over the standard duration.
void arrive(QOR::Token& token) {
    // Closes a move: the caller has begun the animation and put the token in its new place before
    // this keyframe is added.
    token.AddAnimationKeyframe(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

// A token placed where a world position lies, in its parent's coordinates.
void placeAtWorld(QOR::Token& token, const CIwFVec2& world) {
    // Converts with the parent the token has at this moment, so it must be called before the token
    // changes its parent. Without a parent the world position is used as it is.
    QOR::Component* parent = token.GetParent();
    const CIwFVec2 p = parent ? parent->GetModelPosCenter2(world) : world;
    token.SetPosition(p.x, p.y);
}

} // namespace

// Reaches the banks through the player area, not through the seat's own member. Banks that are not
// null therefore prove that playerArea exists, which is why the token moves use playerArea
// untested after checking the banks.
TokenBanks* Player::seatTokenBanks() const { return playerArea ? playerArea->GetTokenBanks() : nullptr; }

// The format must hold exactly one %s, which receives the card's identifier.
void Player::reportMissingToken(const char* format, const CivilCard& card) {
    reportInconsistency(Brask::String::Format(format, card.GetIdentifier().c_str()));
}

// True while the zoom area is open on this seat. Several token moves then leave the small picture
// on the map alone.
bool Player::IsInZoomArea() const {
    GameScene* scene = sceneOf();
    ZoomArea* zoom = scene ? scene->GetZoomArea() : nullptr;
    return zoom && zoom->IsShown() && zoom->GetPlayer() == this;
}

// Takes the token off the bank and hands it to the caller, who must place it. The rules model is
// not changed, and without banks the result is null.
Brask::Ptr<QOR::Token> Player::TakeLastYellowToken() {
    TokenBanks* banks = seatTokenBanks();
    return banks ? banks->TakeYellowToken() : nullptr;
}

// ---- single token moves ---------------------------------------------------

void Player::DoPutBlueToken(Brask::Ptr<CivilCard> card, float delay) {
    TokenBanks* banks = seatTokenBanks();
    if (!card)
        return;
    // An empty bank is benign: the card shows one token fewer until the next
    // synchronisation with the rules model, so nothing is reported.
    if (!banks || banks->GetBlueTokensCount() < 1)
        return;
    // The position is read before the token moves to the card; afterwards it would be the card's.
    // The count test above ensures that there is a last token.
    Brask::Ptr<QOR::Token> last = banks->GetTokenBankBlue()->GetLastToken();
    const CIwFVec3 from = last->GetWorldPosOfCenter();
    card->PutBlueToken(banks->TakeBlueToken());
    Brask::Ptr<MapObject> place = playerArea->GetCardRightMapObject(card.get());
    if (place && !IsInZoomArea()) {
        // The picture is refreshed first, so that it contains the new resource before that
        // resource is animated from the bank's position.
        place->UpdateImage();
        if (BuildingImageArea* picture = place->GetImage())
            picture->AnimateProducedResource(from, delay);
    }
}

// Sends the card's last blue token back to the bank. A missing token is reported here, unlike an
// empty bank in DoPutBlueToken, because the card is then already behind the rules model.
void Player::DoReturnBlueToken(Brask::Ptr<CivilCard> card, float delay) {
    TokenBanks* banks = seatTokenBanks();
    Brask::Ptr<QOR::Token> token = card ? card->GetLastBlueToken() : nullptr;
    if (!token || !banks) {
        if (card)
            reportMissingToken("Removing non-existing blue token from card %s", *card);
        return;
    }
    const bool zoomed = IsInZoomArea();
    Brask::Ptr<MapObject> place = playerArea->GetCardMapObject(card.get());
    // Sets the token where the building's picture shows its last resource, so the flight starts
    // there. This must precede BeginAnimation, or the jump would be part of the animation.
    if (place && !zoomed && place->GetImage())
        placeAtWorld(*token, place->GetImage()->GetLastResourceWorldPos());
    // The token travels at full size and opaque, whatever scale and transparency it had on the
    // card.
    token->SetScaleXY(1, 1);
    token->SetAlpha(255);
    token->BeginAnimation();
    token->animDelay = delay;
    banks->PutBlueToken(card->TakeBlueToken());
    token->CommitAnimation(kReturnDuration, Brask::ANIM_EASE_QUAD_OUT);
    // Refreshed only after the token has left the card, so the picture is drawn without it.
    if (place && !zoomed)
        place->UpdateImage();
}

// Moves one free worker to the card. The counts in the rules model are the caller's business, as
// in the other single moves here.
void Player::DoPutYellowToken(Brask::Ptr<CivilCard> card) {
    TokenBanks* banks = seatTokenBanks();
    if (!card)
        return;
    if (!banks || banks->GetFreeWorkersCount() < 1) {
        reportMissingToken("Placing yellow token to card %s, but there is no free worker", *card);
        return;
    }
    Brask::Ptr<QOR::Token> token = banks->GetTokenBankFreeWorkers()->GetLastToken();
    // Drops an animation still running on the token, so that it does not mix with the new one.
    token->clearAnimations();
    token->BeginAnimation();
    card->PutYellowToken(banks->TakeFreeWorker());
    if (!IsInZoomArea()) {
        if (Brask::Ptr<MapObject> place = playerArea->GetCardMapObject(card.get()))
            place->UpdateImage();
    }
    arrive(*token);
}

// The reverse of DoPutYellowToken: the card's last worker goes to the free workers, not to the
// yellow bank.
void Player::DoReturnYellowToken(Brask::Ptr<CivilCard> card) {
    TokenBanks* banks = seatTokenBanks();
    Brask::Ptr<QOR::Token> token = card ? card->GetLastYellowToken() : nullptr;
    if (!token || !banks) {
        if (card)
            reportMissingToken("Removing non-existing token from card %s", *card);
        return;
    }
    const bool zoomed = IsInZoomArea();
    Brask::Ptr<MapObject> place = playerArea->GetCardMapObject(card.get());
    // On the map the token starts from the middle of the card's place. In the zoom area it keeps
    // its own position on the enlarged card.
    if (place && !zoomed)
        placeAtWorld(*token, place->GetWorldPosOfCenter2());
    token->SetAlpha(255);
    token->SetScaleXY(1, 1);
    token->BeginAnimation();
    banks->PutFreeWorker(card->TakeYellowToken());
    if (place && !zoomed)
        place->UpdateImage();
    token->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_QUAD_OUT);
}

// Takes the token straight from the yellow bank, so the free workers stay untouched. The map
// picture is refreshed whether or not the zoom area is open.
void Player::DoPutYellowTokenFromYellowBank(Brask::Ptr<CivilCard> card) {
    TokenBanks* banks = seatTokenBanks();
    if (!card)
        return;
    if (!banks || banks->GetYellowTokensCount() < 1) {
        reportMissingToken("Placing yellow token to card %s, but the yellow bank is empty", *card);
        return;
    }
    Brask::Ptr<QOR::Token> token = banks->GetLastYellowTokenPtr();
    token->clearAnimations();
    token->BeginAnimation();
    card->PutYellowToken(banks->TakeYellowToken());
    if (Brask::Ptr<MapObject> place = playerArea->GetCardMapObject(card.get()))
        place->UpdateImage();
    arrive(*token);
}

// Sends a worker past the free workers into the yellow bank, as the counterpart of
// DoPutYellowTokenFromYellowBank.
void Player::DoReturnYellowTokenToYellowBank(Brask::Ptr<CivilCard> card) {
    TokenBanks* banks = seatTokenBanks();
    Brask::Ptr<QOR::Token> token = card ? card->GetLastYellowToken() : nullptr;
    if (!token || !banks) {
        if (card)
            reportMissingToken("Removing non-existing token from card %s", *card);
        return;
    }
    Brask::Ptr<MapObject> place = playerArea->GetCardMapObject(card.get());
    if (place)
        placeAtWorld(*token, place->GetWorldPosOfCenter2());
    token->SetAlpha(255);
    token->SetScaleXY(1, 1);
    token->BeginAnimation();
    banks->PutYellowToken(card->TakeYellowToken());
    if (place)
        place->UpdateImage();
    arrive(*token);
}

// Moves one token on the board only. DoChangePopulation changes the counts first and then calls
// this once for each worker.
void Player::DoPutFreeWorker() {
    TokenBanks* banks = seatTokenBanks();
    if (!banks || banks->GetYellowTokensCount() < 1) {
        reportInconsistency("Adding a free worker, but the yellow bank is empty");
        return;
    }
    Brask::Ptr<QOR::Token> token = banks->GetLastYellowTokenPtr();
    token->clearAnimations();
    token->BeginAnimation();
    // The inner call runs first, so the token has left the yellow bank before it joins the free
    // workers.
    banks->PutFreeWorker(banks->TakeYellowToken());
    arrive(*token);
}

void Player::DoReturnFreeWorker() {
    TokenBanks* banks = seatTokenBanks();
    if (!banks || banks->GetFreeWorkersCount() < 1) {
        reportInconsistency("Returning a free worker, but there is no free worker");
        return;
    }
    Brask::Ptr<QOR::Token> token = banks->GetTokenBankFreeWorkers()->GetLastToken();
    token->clearAnimations();
    token->BeginAnimation();
    banks->PutYellowToken(banks->TakeFreeWorker());
    arrive(*token);
}

// ---- the seat's banks and the scene's pools ---------------------------------

void Player::DoAddYellowTokenToBank() {
    TokenBanks* banks = seatTokenBanks();
    GameScene* scene = sceneOf();
    // Without a scene, banks or pool there is no token and the call ends without a report; the
    // bank then stays short of the rules model.
    Brask::Ptr<QOR::Token> token = scene && banks ? takeFromPool(scene->GetYellowTokenPool()) : nullptr;
    if (!token)
        return;
    // A yellow token gets its texture set here; the blue counterpart uses the pooled token as it
    // is.
    token->SetTexture(TokenBanks::GetYellowTokenTexture(false));
    token->BeginAnimation();
    banks->PutYellowToken(token);
    arrive(*token);
}

void Player::DoRemoveYellowTokenFromBank() {
    TokenBanks* banks = seatTokenBanks();
    GameScene* scene = sceneOf();
    // The empty bank is tested before the pool, so it is reported even when there is no scene to
    // give the token to.
    if (!banks || banks->GetYellowTokensCount() < 1) {
        reportInconsistency("Removing a yellow token, but the yellow bank is empty");
        return;
    }
    if (!scene || !scene->GetYellowTokenPool())
        return;
    // The token is remembered before it is taken, as it still has to be animated once it lies in
    // the pool.
    Brask::Ptr<QOR::Token> token = banks->GetLastYellowTokenPtr();
    token->BeginAnimation();
    scene->GetYellowTokenPool()->PutToken(banks->TakeYellowToken());
    arrive(*token);
}

void Player::DoAddBlueTokenToBank() {
    TokenBanks* banks = seatTokenBanks();
    GameScene* scene = sceneOf();
    Brask::Ptr<QOR::Token> token = scene && banks ? takeFromPool(scene->GetBlueTokenPool()) : nullptr;
    if (!token)
        return;
    token->BeginAnimation();
    banks->PutBlueToken(token);
    arrive(*token);
}

void Player::DoRemoveBlueTokenFromBank() {
    TokenBanks* banks = seatTokenBanks();
    GameScene* scene = sceneOf();
    if (!banks || banks->GetBlueTokensCount() < 1) {
        reportInconsistency("Removing a blue token, but the blue bank is empty");
        return;
    }
    // The token stays in the bank when there is no pool to receive it, so it is not lost.
    if (!scene || !scene->GetBlueTokenPool())
        return;
    Brask::Ptr<QOR::Token> token = banks->GetTokenBankBlue()->GetLastToken();
    token->BeginAnimation();
    scene->GetBlueTokenPool()->PutToken(banks->TakeBlueToken());
    arrive(*token);
}

// ---- bringing the board into line with the rules model -----------------------

void Player::DoUpdateCardBlueTokensByImage(Brask::Ptr<CivilCard> card, const TechSlot* slot, bool noAdding) {
    if (!card || !slot)
        return;
    // A positive difference is surplus on the card, a negative one a shortage. With 4 shown and 2
    // in the slot two tokens go back; with 1 shown and 3 in the slot two are put, unless noAdding
    // is set.
    const int d = card->GetBlueTokensCount() - slot->blueTokens;
    for (int i = 0; i < d; ++i)
        DoReturnBlueToken(card, GetCurrentTokenAnimDelay());
    if (!noAdding) {
        // The number of tries is fixed beforehand, so an empty bank, where DoPutBlueToken moves
        // nothing, cannot keep the loop running.
        for (int i = 0; i < -d; ++i)
            DoPutBlueToken(card, GetCurrentTokenAnimDelay());
    }
    if (Brask::Ptr<MapObject> place = playerArea ? playerArea->GetCardRightMapObject(card.get()) : nullptr)
        place->UpdateImage();
}

void Player::DoUpdateCardYellowTokensByImage(Brask::Ptr<CivilCard> card, const TechSlot* slot) {
    if (!card || !slot)
        return;
    // Compares with the slot's people for UCM_ALL. If the card shows 3 and the slot holds 1, two
    // workers return to the free workers; a shortage is filled from there too.
    const int d = card->GetYellowTokensCount() - slot->GetNPeople(UCM_ALL);
    for (int i = 0; i < d; ++i)
        DoReturnYellowToken(card);
    for (int i = 0; i < -d; ++i)
        DoPutYellowToken(card);
    if (Brask::Ptr<MapObject> place = playerArea ? playerArea->GetCardRightMapObject(card.get()) : nullptr)
        place->UpdateImage();
}

void Player::DoUpdateProdBuildingsBlueTokensByImage() {
    if (!playerArea)
        return;
    // Surplus tokens go back to the bank before missing ones are handed out.
    static constexpr int kTypeOrder[3] = {CivilConsts::TT_MINE, CivilConsts::TT_FARM, CivilConsts::TT_LAB};
    // If the bank is empty, a farm lacks 2 and a mine has 2 too many, a single pass could reach
    // the farm first and put nothing without a report. The first pass frees the mine's tokens, the
    // second gives them to the farm.
    for (const bool noAdding : {true, false}) {
        for (int age = 0; age < PlayerImage::kAges; ++age) {
            for (const int type : kTypeOrder) {
                const int index = PlayerImage::SlotIndex(type, age);
                // A slot without a card on the board is passed over, since the called method
                // returns on a null card. The order of the loops is also the order in which
                // staggered tokens set off.
                DoUpdateCardBlueTokensByImage(playerArea->GetTechCard(index), &image->GetSlot(type, age), noAdding);
            }
        }
    }
}

void Player::DoUpdateYellowTokenBankByImage() {
    TokenBanks* banks = seatTokenBanks();
    if (!banks)
        return;
    // Differences are settled with the scene's pool, not with cards or free workers. A model count
    // of 16 against 18 on the board puts two tokens into the pool.
    const int d = image->yellowBank - banks->GetYellowTokensCount();
    for (int i = 0; i < d; ++i)
        DoAddYellowTokenToBank();
    for (int i = 0; i < -d; ++i)
        DoRemoveYellowTokenFromBank();
}

// Works like its yellow counterpart. Where tokens also move between cards and bank, the cards have
// to be brought into line first, or the bank is compared too early.
void Player::DoUpdateBlueTokenBankByImage() {
    TokenBanks* banks = seatTokenBanks();
    if (!banks)
        return;
    const int d = image->blueBank - banks->GetBlueTokensCount();
    for (int i = 0; i < d; ++i)
        DoAddBlueTokenToBank();
    for (int i = 0; i < -d; ++i)
        DoRemoveBlueTokenFromBank();
}

// ---- the token stagger ---------------------------------------------------------

float Player::GetCurrentTokenAnimDelay() {
    if (!tokenAnimDelayOn)
        return 0;
    // Not a plain getter: each call moves the clock on by one step. After StartTokenAnimDelay the
    // calls give 0, 0.25, 0.5 and so on, while with the stagger off each call gives 0.
    tokenAnimDelay += kStaggerStep;
    return tokenAnimDelay;
}

void Player::StartTokenAnimDelay() {
    tokenAnimDelayOn = true;
    // Starts one step below zero, so the first token leaves without delay.
    tokenAnimDelay = -kStaggerStep;
}

void Player::StopTokenAnimDelay() { tokenAnimDelayOn = false; }

// ---- upkeep steps --------------------------------------------------------------

namespace {

// Runs one upkeep step of the rules model and refreshes the production
// buildings with staggered token moves; the stagger is always switched off.
template <typename Step> int upkeep(Player& seat, Step step) {
    // The rules model runs first and fixes the outcome; the board then moves tokens until it
    // matches. The step's own result is handed on unchanged.
    const int result = step(*seat.GetPlayerImage());
    seat.StartTokenAnimDelay();
    seat.DoUpdateProdBuildingsBlueTokensByImage();
    seat.StopTokenAnimDelay();
    return result;
}

} // namespace

// Refreshes the production buildings but, unlike the other three steps, does not call UpdateInfo.
int Player::DoHarvest() {
    return upkeep(*this, [](PlayerImage& im) { return im.DoHarvest(); });
}

int Player::DoConsumption() {
    const int result = upkeep(*this, [](PlayerImage& im) { return im.DoConsumption(); });
    UpdateInfo(false, false);
    return result;
}

int Player::DoProduction() {
    const int result = upkeep(*this, [](PlayerImage& im) { return im.DoProduction(); });
    UpdateInfo(false, false);
    return result;
}

int Player::DoCorruption() {
    const int result = upkeep(*this, [](PlayerImage& im) { return im.DoCorruption(); });
    // UpdateInfo ignores its arguments, so true here has the same effect as the false of the
    // neighbouring steps.
    UpdateInfo(true, false);
    return result;
}

// ---- change operations -----------------------------------------------------------

namespace {

// Every civil card on the tableau whose definition passes the test shows
// its slot's blue tokens.
void syncBlueTokensOf(Player& seat, bool (*holds)(const Civil&)) {
    PlayerArea* area = seat.GetPlayerArea();
    if (!area)
        return;
    // Copied: moving tokens may refresh the places.
    const std::vector<Brask::Ptr<MapObject>> places = area->GetMapObjects();
    for (const Brask::Ptr<MapObject>& place : places) {
        Brask::Ptr<MyCard> card = place->GetCard();
        // The class test is what permits the static_cast below, as places can hold other cards or
        // none.
        if (!card || !card->Is(CivilCard::CLASS_NAME))
            continue;
        Brask::Ptr<CivilCard> civilCard(static_cast<CivilCard*>(card.get()));
        Civil* civil = civilCard->GetCivil();
        // A civil without a slot gives a null slot, which the called method skips.
        if (civil && holds(*civil))
            seat.DoUpdateCardBlueTokensByImage(civilCard, seat.GetPlayerImage()->GetCorrespondingSlot(civil), false);
    }
}

} // namespace

// Moves n tokens from the blue bank to the card's slot in the rules model, then on the board; a
// negative n goes the other way. With n = -2 the slot loses 2 and the bank gains 2. No range is
// tested, so the caller has to know that bank or slot holds enough.
void Player::DoChangeBlueTokens(Brask::Ptr<CivilCard> card, int n) {
    TechSlot* slot = card ? image->GetCorrespondingSlot(card->GetCivil()) : nullptr;
    if (!slot) {
        reportInconsistency("Changing blue tokens of a card without a technology slot");
        return;
    }
    slot->blueTokens = (int8_t)(slot->blueTokens + n);
    image->blueBank -= n;
    DoUpdateCardBlueTokensByImage(card, slot, false);
}

// Moves n workers from the free workers to the civil's slot, or back for a negative n. The model
// changes even without a player area; only the board update is skipped.
void Player::DoChangeYellowTokens(Civil* civil, int n) {
    TechSlot* slot = civil ? image->GetCorrespondingSlot(civil) : nullptr;
    if (!slot) {
        reportInconsistency("Changing workers of a card without a technology slot");
        return;
    }
    slot->workers = (int8_t)(slot->workers + n);
    image->freeWorkers -= n;
    if (playerArea)
        DoUpdateCardYellowTokensByImage(playerArea->GetCardByCivil(civil), slot);
}

// Changes how many yellow tokens the seat owns: the difference comes from the scene's pool or goes
// there, with cards and free workers unaffected.
void Player::DoChangeYellowBank(int n) {
    image->yellowBank += n;
    DoUpdateYellowTokenBankByImage();
}

void Player::DoSacrificeYellowTokenToBank(Brask::Ptr<CivilCard> card) {
    TokenBanks* banks = seatTokenBanks();
    TechSlot* slot = card ? image->GetCorrespondingSlot(card->GetCivil()) : nullptr;
    Brask::Ptr<QOR::Token> token = card ? card->GetLastYellowToken() : nullptr;
    // Token, slot and banks are all checked before anything changes, so a failed call leaves both
    // the model and the board as they were.
    if (!token || !slot || !banks) {
        if (card)
            reportMissingToken("Sacrificing non-existing token from card %s", *card);
        return;
    }
    // The worker goes from the slot straight to the yellow bank; image->freeWorkers is not
    // involved.
    slot->workers = (int8_t)(slot->workers - 1);
    image->yellowBank += 1;
    token->BeginAnimation();
    token->SetAlpha(255);
    token->SetVisible(true);
    banks->PutYellowToken(card->TakeYellowToken());
    token->AddAnimationKeyframe(kSacrificeDuration, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    if (Brask::Ptr<MapObject> place = playerArea->GetCardRightMapObject(card.get()))
        place->UpdateImage();
}

void Player::DoChangeBlueBank(int change) {
    // When the bank cannot cover a loss, the shortfall has to come off the cards. With 2 in the
    // bank and a change of -5 the model is asked to release 3.
    if (image->blueBank + change < 0) {
        image->ReleaseMissingBlueTokens(-(image->blueBank + change));
        // The cards give up their tokens on the board before the bank is compared below, so that
        // these tokens lie in the bank when the surplus leaves for the pool.
        syncBlueTokensOf(*this, [](const Civil& civil) { return civil.IsAnyBuilding(); });
    }
    image->blueBank += change;
    DoUpdateBlueTokenBankByImage();
}

// Gains for n of 1 or more and pays otherwise, with 0 going through the payment branch. The result
// is what the rules model reports, with a minus sign for payments: if it pays 2 of 3, the result
// is -2.
int Player::changeProduction(int n, bool food) {
    int result;
    if (n >= 1)
        result = food ? image->GainFood(n) : image->GainResources(n);
    else
        result = -(food ? image->PayFood(-n) : image->PayResources(-n));
    if (food) {
        image->RecountFood();
    } else {
        // Payments enter with their negative result, so they lower the total again. Food keeps no
        // such total.
        image->totalProducedResources += result;
        image->RecountResources();
    }
    // Refreshes just the buildings the change can have touched: farms for food, mines and labs for
    // resources.
    if (food)
        syncBlueTokensOf(*this, [](const Civil& civil) { return civil.IsFarm(); });
    else
        syncBlueTokensOf(*this, [](const Civil& civil) { return civil.IsMine() || civil.IsLab(); });
    return result;
}

int Player::DoChangeResources(int n) { return changeProduction(n, false); }

int Player::DoChangeFood(int n) { return changeProduction(n, true); }

void Player::DoChangePopulation(int n) {
    // The counts change first, then the tokens follow one at a time. With n = 2 the yellow bank
    // loses 2 and the free workers gain 2; a negative n reverses both.
    image->yellowBank -= n;
    image->freeWorkers += n;
    for (int i = 0; i < n; ++i)
        DoPutFreeWorker();
    for (int i = 0; i < -n; ++i)
        DoReturnFreeWorker();
}

void Player::DoChangeScience(int n, bool noTotal) {
    const int before = image->sciencePoints;
    // The total falls by no more than the points really lost. With 2 points and n = -5 the total
    // drops by 2 and the points end at 0; noTotal leaves the total alone.
    if (!noTotal)
        image->totalProducedScience += std::max(n, -before);
    image->sciencePoints = std::max(before + n, 0);
    UpdateInfo(true, false);
}

// ---- action counters ---------------------------------------------------------------

namespace {

// The spent civil actions; during an event evaluation what the event's own
// counter leaves of its five.
int spentCivilActions(const PlayerImage& im) {
    return im.useEventCivilActions ? 5 - im.eventCivilActions : im.civilActionsSpent;
}

} // namespace

// The sign runs opposite to DoSpendCivilActions: positive gives actions back, negative spends
// them. The remaining count is tested before each step, so either loop stops at its limit.
void Player::updateSpendCivilActions(int n) {
    for (int i = 0; i < -n && image->GetCivilActions() > 0; ++i)
        image->SpendCivilAction();
    for (int i = 0; i < n && spentCivilActions(*image) > 0; ++i)
        image->UnspendCivilAction();
}

void Player::DoUnspendCivilActions(int n) { updateSpendCivilActions(n); }

// Passes the number of spent actions, computed once before the first is returned, so each of them
// comes back: 4 spent means 4 given back.
void Player::DoRefeshCivilActions() { updateSpendCivilActions(spentCivilActions(*image)); }

// Positive gives military actions back, negative spends them. Unlike the civil version it tests no
// limit, so n has to fit the current counters.
void Player::DoUnspendMilitaryActions(int n) {
    for (int i = 0; i < -n; ++i)
        image->SpendMilitaryAction();
    for (int i = 0; i < n; ++i)
        image->UnspendMilitaryAction();
}

// Gives back exactly as many actions as are marked spent; the count is copied into the argument
// and does not shrink during the loop.
void Player::DoRefeshMilitaryActions() { DoUnspendMilitaryActions(image->militaryActionsSpent); }

int Player::GetCountTechsThisTurn() const { return image->techsPlayedThisTurn; }

} // namespace VURN
