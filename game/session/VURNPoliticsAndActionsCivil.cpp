// The civil actions of a turn as the politics-and-actions state applies
// them: one rules builder fills the state's transaction, the seat performs
// it, the action's sound plays and the changed board object becomes the
// event's focus. An event from a peer or a stored log is checked again
// before it is applied, so a hostile or corrupt event can not change the
// game: each refusal below keeps an index or a count in range (the card is
// where the event says) or runs the rules' own legality test again, the one
// the action menus ask before they send; a refused event is recorded and
// nothing of it is applied.
#include "VURNAvatar.h"
#include "VURNEvents.h"
#include "VURNGameSessionStates.h"
#include "VURNGameScene.h"
#include "VURNGraphStats.h"
#include "VURNHandManager.h"
#include "VURNMapObject.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNRulesLog.h"
#include "VURNSounds.h"
#include "VURNTurnFlowScreens.h"
#include "VURNTacticMapObject.h"
#include "VURNTokenBanks.h"
#include "VURNTransaction.h"
#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"
#include "QORPlayerHand.h"
#include "QORTokenBank.h"

#include <algorithm>

namespace VURN {

namespace {

using Exit = GameSession::PoliticsAndActions::EventExit;

// The action card is where the event says, or the event names none.
bool actionCardAt(const PlayerImage& image, Civil* action, int index) {
    // A null action passes whatever the index is, so callers must not read an index for it. For a
    // real card both the card and its slot have to match, since the builders are later given the
    // slot number as well as the card.
    return !action || image.IsCivInHandAtIndex(action, index);
}

// Runs a legality test as the leader's take-and-use ability prices it: one
// civil action less. False when the ability does not apply to the card.
template <typename Test> bool withUskavel(PlayerImage& image, const Civil* card, Test test) {
    // Applicability is settled before the discount is touched, so on this exit the test has not
    // run and the image is as it was.
    if (!image.CanUseUskavelFor(card))
        return false;
    // The discount is set to 1, not raised by 1, and the former value is put back whatever the
    // test answers. With 0 before, the test sees 1 and the image holds 0 again afterwards. Only
    // the legality test may run in between: the transaction builders get the ability as their own
    // flag and must price from the unchanged image.
    const int8_t before = image.civilActionDiscount;
    image.civilActionDiscount = 1;
    const bool ok = test();
    image.civilActionDiscount = before;
    return ok;
}

// Looks the place up at the moment of the call, so the result depends on whether it is called
// before or after the transaction is performed. It yields null when the player has no area or no
// card is given; callers then store an empty focus.
Brask::Ptr<QOR::Component> mapObjectOf(Player* player, Civil* card) {
    PlayerArea* area = player->GetPlayerArea();
    return area && card ? Brask::Ptr<QOR::Component>(area->GetMapObjectByCivil(card).get()) : nullptr;
}

// Needs no card, because the area keeps the unfinished wonder apart from the objects found by
// card. That is why the wonder code uses this and not the lookup by card.
Brask::Ptr<QOR::Component> unfinishedWonderOf(Player* player) {
    PlayerArea* area = player->GetPlayerArea();
    return area ? Brask::Ptr<QOR::Component>(area->GetUnfinishedWonderMapObject().get()) : nullptr;
}

Brask::Ptr<QOR::Component> tacticObjectOf(Player* player) {
    PlayerArea* area = player->GetPlayerArea();
    return area ? Brask::Ptr<QOR::Component>(area->GetTacticMapObject().get()) : nullptr;
}

// Free workers belong to the token banks and not to the player's area, so this result does not
// depend on an area existing.
Brask::Ptr<QOR::Component> freeWorkersOf(Player* player) {
    TokenBanks* banks = player->GetTokenBanks();
    return banks ? Brask::Ptr<QOR::Component>(banks->GetTokenBankFreeWorkers()) : nullptr;
}

// A special technology shows on its type's own place; other cards on theirs.
Brask::Ptr<QOR::Component> technologyObjectOf(Player* player, Civil* card) {
    // Only special technologies take the branch; a null card skips it and ends in the plain
    // lookup, which answers null.
    PlayerArea* area = player->GetPlayerArea();
    if (area && card && card->IsSpecTech()) {
        const auto& places = area->GetSpecTechMapObjects();
        // The cast to an unsigned type lets one comparison cover both ends: a type of -1 would
        // become a huge number and fail the size test below, as a type past the last place does.
        const size_t type = (size_t)card->GetSpecTechType();
        if (type < places.size() && places[type])
            return Brask::Ptr<QOR::Component>(places[type].get());
    }
    // Also reached by a special technology whose type has no place, so it still gets a focus if
    // the area has an object for the card itself.
    return mapObjectOf(player, card);
}

} // namespace

// Applies one civil action. Each case tests the event against the player's image, fills the
// current transaction and performs it, then handles sound and focus. The order matters: a refusal
// must come before the builder runs, and board objects are mostly looked up after the transaction
// so that they show the new state. Taking cards, wonders and the Louvre go to helpers that follow
// the same pattern.
GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::ApplyCivilActionEvent(BaseGameEvent* event,
                                                                                                  Player* player) {
    // The helpers for taking a card, building a wonder and using the Louvre fetch this image again
    // and use it without a null test, so they rely on the check made here.
    PlayerImage* image = player->GetPlayerImage();
    if (!image)
        return RefuseEvent(*event, "the seat has no rules state");
    // Legality: civil actions are taken in the action phase (or the
    // agreement's) only; the menus offer them nowhere else.
    if (!IsActionPhase())
        return RefuseEvent(*event, "not in the action phase");
    // Null stands for silence, which is why each use of it below is guarded. Whether the sound
    // plays has no influence on the rules.
    Sounds* sound = PlaySoundsOfActions(player) ? Sounds::GetInstance() : nullptr;
    // A plain pointer to the transaction the state holds now. The cases below use it only up to
    // the point where it is performed and do not touch it afterwards; keep it so, because the
    // member can be given another transaction, as the wonder and Louvre helpers do.
    Transaction* t = transaction.get();
    const Brask::EventType type = event->GetType();

    // The event type decides which class the event is cast to, and the casts are static and
    // unchecked. A new case label must therefore share its block only with types that have the
    // same base.
    switch (type) {
    case VURNGEvent::VURNETEventTakeCard:
    case VURNGEvent::VURNETEventUskavelTake:
        // Both ways of taking a card share one helper; the flag tells it to test and price the
        // card with the leader's discount.
        return ApplyTakeCard(event, player, type == VURNGEvent::VURNETEventUskavelTake);

    case VURNGEvent::VURNETEventPlayTechnology:
    case VURNGEvent::VURNETEventPlayTechnologyWennick:
    case VURNGEvent::VURNETEventDevelopUskavel: {
        auto* e = static_cast<TechnologyEventBase*>(event);
        Civil* card = e->GetCivil();
        Civil* action = e->GetAction();
        // Without an action card the slot stored in the event is ignored and -1 goes to the
        // builder, so a leftover number can not point at some card in the hand.
        const int index = action ? e->actionCardIndex : -1;
        if (!card || !image->HasCivilInHand(card) || !actionCardAt(*image, action, index))
            return RefuseEvent(*event, "the technology or the action card is not in the hand");
        // Separates the discounted development from the two ordinary ones. It picks the legality
        // test, is handed to the builder, and keeps the focus unchanged after the discounted one.
        const bool uskavel = type == VURNGEvent::VURNETEventDevelopUskavel;
        // The test includes the event's revolution flag, and the builder gets the same flag, so
        // what was found legal is what is carried out.
        auto legal = [&] { return image->CanPlayTech(card, e->revolution, false, false); };
        if (uskavel ? !withUskavel(*image, card, legal) : !legal())
            return RefuseEvent(*event, "the technology cannot be developed");
        // The Wennick way has its own builder, so besides the ordinary test the leader must be in
        // play. Both conditions are settled before anything is written to the transaction.
        if (type == VURNGEvent::VURNETEventPlayTechnologyWennick) {
            if (!image->HasALeader("DALMO_WENNICK"))
                return RefuseEvent(*event, "no DALMO_WENNICK in play");
            image->TechPlayWennickTransactionPI(t, card, e->revolution, action, index, true);
        } else {
            // Notes in the same transaction that the leader was in play but not used, together
            // with the resources. The entry is added before the builder is called, and only for
            // the plain event, not for the discounted development.
            if (type == VURNGEvent::VURNETEventPlayTechnology && image->HasALeader("DALMO_WENNICK"))
                Rules::AddStat(t, "WENNICK_NO", card, image->resources);
            image->TechPlayingTransactionPI(t, card, e->revolution, action, index, uskavel, true);
        }
        PerformTransaction(player, t);
        if (sound)
            sound->DevelopTech(card, e->revolution);
        if (!uskavel)
            focusObject = technologyObjectOf(player, card);
        return Exit::Show;
    }

    // Unlike the other discounted development, this event carries no action card and no
    // revolution: both are fixed to none in the test and in the builder, and the new technology
    // becomes the focus.
    case VURNGEvent::VURNETEventUskavelDevelop: {
        Civil* card = static_cast<EventUskavelDevelop*>(event)->GetCivil();
        if (!card || !image->HasCivilInHand(card) ||
            !withUskavel(*image, card, [&] { return image->CanPlayTech(card, false, false, false); }))
            return RefuseEvent(*event, "the technology cannot be developed with the leader");
        image->TechPlayingTransactionPI(t, card, false, nullptr, -1, true, true);
        PerformTransaction(player, t);
        if (sound)
            sound->DevelopTech(card, false);
        focusObject = mapObjectOf(player, card);
        return Exit::Show;
    }

    case VURNGEvent::VURNETEventPlayLeader: {
        auto* e = static_cast<EventPlayLeader*>(event);
        Civil* leader = e->GetCivil();
        if (!leader || !image->HasCivilInHand(leader) || !image->CanPlayLeader(leader))
            return RefuseEvent(*event, "the leader cannot be played");
        // The event's target card and its choice to pay with a military action go to the builder
        // as they came; the test above looks at the leader card alone.
        image->LeaderPlayingTransactionPI(t, leader, e->GetTargetCivil(), e->withMilitaryAction, true);
        PerformTransaction(player, t);
        // Runs after the transaction and reads the leader from the image, so the statistics record
        // the leader the player then has. The turn player's seat is passed separately because the
        // acting player may be someone else.
        if (GraphStats* graphs = session->GetGraphStats())
            graphs->AddPlayerLeader(SeatIndexOf(player), SeatIndexOf(GetTurnPlayer().get()),
                                    Brask::Ptr<Civil>(image->leader));
        if (sound)
            sound->PlayLeader();
        // A leader is shown at the player's avatar, not at a place on the area, so the lookup by
        // card is not used.
        focusObject = Brask::Ptr<QOR::Component>(player->GetPlayerAvatar().get());
        return Exit::Show;
    }

    case VURNGEvent::VURNETEventPlayActionCard: {
        auto* e = static_cast<EventPlayActionCard*>(event);
        Civil* action = e->GetAction();
        // The slot is confirmed to hold this very card before the rules are asked about that slot,
        // so two equal-looking requests for different slots are told apart.
        if (!action || !image->IsCivInHandAtIndex(action, e->actionCardIndex) ||
            !image->CanPlayAction(action, e->actionCardIndex, false))
            return RefuseEvent(*event, "the action card cannot be played");
        // The card's effect depends on the event's choice, which the builder interprets. This case
        // plays no sound and sets no focus of its own.
        image->InstantActionCardTransactionPI(t, action, e->actionCardIndex, true, e->choice);
        PerformTransaction(player, t);
        return Exit::Show;
    }

    case VURNGEvent::VURNETEventBuildWonder:
        return ApplyBuildWonder(event, player);

    case VURNGEvent::VURNETEventBuildWonderOtherPl: {
        // The event names the owner by player ID, which may match nobody; the image is then null
        // and the refusal below catches it.
        Player* owner = BaseGameEvent::GetPlayerByID(static_cast<EventBuildWonderOtherPl*>(event)->targetPlayerID);
        PlayerImage* ownerImage = owner ? owner->GetPlayerImage() : nullptr;
        // The owner must be another player: one's own wonder has its own event, with stages,
        // action card and batches. The owner's wonder is confirmed to exist before it is passed to
        // the rules.
        if (!ownerImage || owner == player || !ownerImage->HasUnfinishedWonder() ||
            !image->CanBuildOpponentsWonder(ownerImage->wonderUnderConstruction))
            return RefuseEvent(*event, "no wonder of that player can be built on");
        // One stage per event, without action card or trade routes. The last argument names whose
        // wonder grows; the acting player's own image still runs the builder and performs the
        // transaction.
        image->WonderBuildingTransactionPI(t, 1, nullptr, -1, true, false, owner);
        PerformTransaction(player, t);
        // The finish is checked for the owner, because the wonder stands with the owner and not
        // with the player who built the stage.
        CheckWonderFinishing(owner, slowDown);
        return Exit::Show;
    }

    case VURNGEvent::VURNETEventBuildStuff:
    case VURNGEvent::VURNETEventBuildUskavel: {
        auto* e = static_cast<BuildEventBase*>(event);
        Civil* card = e->GetCivil();
        Civil* action = e->GetAction();
        const int index = action ? e->actionCardIndex : -1;
        const bool uskavel = type == VURNGEvent::VURNETEventBuildUskavel;
        // The null test for the card sits inside the lambda, so the ordinary build refuses an
        // event without a card through the same path as an illegal one.
        auto legal = [&] { return card && image->CanBuildTech(card, action, false); };
        if (!actionCardAt(*image, action, index) || (uskavel ? !withUskavel(*image, card, legal) : !legal()))
            return RefuseEvent(*event, "the building cannot be built");
        image->BuildingTransactionPI(t, card, action, index, uskavel, true, e->usingTradeRoutes);
        PerformTransaction(player, t);
        if (sound)
            sound->Build(card);
        // Looked up after the transaction, so that a place which first appears with this building
        // can be found. The effect then plays on the same object that takes the focus.
        focusObject = mapObjectOf(player, card);
        PlayBuildEffect(session, focusObject.get(), false);
        return Exit::Show;
    }

    // The ability's follow-up build has no action card, hence the null and -1, and it is tested
    // and priced with the leader's discount in every case.
    case VURNGEvent::VURNETEventUskavelBuild: {
        auto* e = static_cast<EventUskavelBuild*>(event);
        Civil* card = e->GetCivil();
        if (!card || !withUskavel(*image, card, [&] { return image->CanBuildTech(card, false); }))
            return RefuseEvent(*event, "the building cannot be built with the leader");
        image->BuildingTransactionPI(t, card, nullptr, -1, true, true, e->usingTradeRoutes);
        PerformTransaction(player, t);
        if (sound)
            sound->Build(card);
        focusObject = mapObjectOf(player, card);
        PlayBuildEffect(session, focusObject.get(), false);
        return Exit::Show;
    }

    case VURNGEvent::VURNETEventMolvedari: {
        auto* e = static_cast<EventMolvedari*>(event);
        Civil* card = e->GetCivil();
        // This leader has a legality test and a builder of its own, so the temporary discount is
        // not used here.
        if (!card || !image->CanBuildUnitWithMolvedari(card, false, false))
            return RefuseEvent(*event, "the unit cannot be built with the leader");
        image->MolvedariTransactionPI(t, card, true, e->usingTradeRoutes);
        PerformTransaction(player, t);
        if (sound)
            sound->Build(card);
        focusObject = mapObjectOf(player, card);
        PlayBuildEffect(session, focusObject.get(), false);
        return Exit::Show;
    }

    case VURNGEvent::VURNETEventUpgradeStuff:
    case VURNGEvent::VURNETEventUpgradeUskavel: {
        auto* e = static_cast<UpgradeEventBase*>(event);
        Civil* from = e->GetCivil();
        Civil* to = e->GetTargetCivil();
        Civil* action = e->GetAction();
        const int index = action ? e->actionCardIndex : -1;
        const bool uskavel = type == VURNGEvent::VURNETEventUpgradeUskavel;
        auto legal = [&] { return image->CanUpgradeTech(from, to, action, false); };
        // The discount is asked for the card upgraded to, not the one upgraded from, because the
        // target is the card the ability has to apply to.
        if (!actionCardAt(*image, action, index) || (uskavel ? !withUskavel(*image, to, legal) : !legal()))
            return RefuseEvent(*event, "the upgrade is not possible");
        image->UpgradingTransactionPI(t, from, to, action, index, uskavel, true, e->usingTradeRoutes);
        PerformTransaction(player, t);
        if (sound)
            sound->Build(to);
        // An upgrade touches two places: the effect plays on both, but the focus goes to the
        // target card alone.
        PlayBuildEffect(session, mapObjectOf(player, from).get(), false);
        focusObject = mapObjectOf(player, to);
        PlayBuildEffect(session, focusObject.get(), false);
        return Exit::Show;
    }

    case VURNGEvent::VURNETEventUskavelUpgrade: {
        auto* e = static_cast<EventUskavelUpgrade*>(event);
        Civil* from = e->GetCivil();
        Civil* to = e->GetTargetCivil();
        if (!withUskavel(*image, to, [&] { return image->CanUpgradeTech(from, to, false); }))
            return RefuseEvent(*event, "the upgrade is not possible with the leader");
        image->UpgradingTransactionPI(t, from, to, nullptr, -1, true, true, e->usingTradeRoutes);
        PerformTransaction(player, t);
        if (sound)
            sound->Build(to);
        PlayBuildEffect(session, mapObjectOf(player, from).get(), false);
        focusObject = mapObjectOf(player, to);
        PlayBuildEffect(session, focusObject.get(), false);
        return Exit::Show;
    }

    case VURNGEvent::VURNETEventDestroyStuff: {
        Civil* card = static_cast<EventDestroyStuff*>(event)->GetCivil();
        if (!card || !image->CanDestroyTech(card))
            return RefuseEvent(*event, "nothing of that card can be destroyed");
        // Taken before the transaction: the last building of the card leaves the board.
        Brask::Ptr<QOR::Component> place = mapObjectOf(player, card);
        // The place was saved above and is used for the effect and the focus instead of a second
        // lookup. The last argument of the effect is true here and false for each build and
        // upgrade.
        image->DestroyingTransactionPI(t, card, true);
        PerformTransaction(player, t);
        if (sound)
            sound->DestroyBuilding(card);
        PlayBuildEffect(session, place.get(), true);
        focusObject = place;
        return Exit::Show;
    }

    case VURNGEvent::VURNETEventIncreasePopulation: {
        auto* e = static_cast<EventIncreasePopulation*>(event);
        Civil* action = e->GetAction();
        const int index = action ? e->actionCardIndex : -1;
        // The action card replaces the ordinary action, so exactly one of the two tests runs: with
        // a card, its slot and whether it can be played; without one, whether the normal
        // population action is open.
        const bool legal = action ? image->IsCivInHandAtIndex(action, index) && image->CanPlayAction(action, index, false)
                                  : image->CanDoPopulationIncreasingAction(false);
        if (!legal)
            return RefuseEvent(*event, "the population cannot be increased");
        image->PopulationIncreasingTransactionPI(t, action, index, true, e->usingTradeRoutes);
        PerformTransaction(player, t);
        // The focus is the bank of free workers, since no card's place is involved.
        focusObject = freeWorkersOf(player);
        return Exit::Show;
    }

    case VURNGEvent::VURNETEventLiner:
        if (!image->CanUseLiner())
            return RefuseEvent(*event, "the wonder's ability cannot be used");
        image->LinerTransactionPI(t, true);
        PerformTransaction(player, t);
        focusObject = freeWorkersOf(player);
        return Exit::Show;

    case VURNGEvent::VURNETEventHaldeck: {
        const int choice = static_cast<EventHaldeck*>(event)->choice;
        // Accepts just the choices 0 and 1, and only while the use counter is below 1. A choice of
        // 2 or -1 is refused before the builder sees it.
        if ((choice != 0 && choice != 1) || !image->HasALeader("ORVEL_HALDECK") || image->haldeckUsed >= 1)
            return RefuseEvent(*event, "the leader's ability cannot be used");
        image->HaldeckTransactionPI(t, choice, true);
        PerformTransaction(player, t);
        return Exit::Show;
    }

    case VURNGEvent::VURNETEventPlayTactic: {
        auto* e = static_cast<EventPlayTactic*>(event);
        Military* tactic = e->GetMilitary();
        // Comparing the card in the named slot with the event's card confirms both at once: the
        // slot is the right one and the tactic is in the hand. Playing from the hand needs one
        // military action, adopting a common tactic needs two.
        if (!tactic || !tactic->IsTactic() || image->GetMilitaryInHandAtIndex(e->handIndex) != tactic ||
            !image->CanPayMilitaryActions(1))
            return RefuseEvent(*event, "the tactic cannot be played");
        image->TacticPlayingTransactionPI(t, tactic, e->handIndex, true);
        PerformTransaction(player, t);
        if (sound)
            sound->PlayTactic();
        focusObject = tacticObjectOf(player);
        return Exit::Show;
    }

    case VURNGEvent::VURNETEventChangeTactic:
    case VURNGEvent::VURNETEventChangeTacticNew: {
        auto* e = static_cast<MilitaryCardEventBase*>(event);
        Military* tactic = e->GetMilitary();
        bool improved = false;
        if (type == VURNGEvent::VURNETEventChangeTacticNew) {
            // The newer event states itself whether the tactic is improved, and the pool must have
            // an entry for that combination, so a wrong mark is refused like an unknown tactic.
            improved = static_cast<EventChangeTacticNew*>(event)->improved;
            if (!session->GetCommonTactic(tactic, improved))
                return RefuseEvent(*event, "no such common tactic");
        } else {
            // The older rules pass on whether the pool's card came from a
            // player's exclusive tactic; a tactic not in the pool has no such mark.
            for (const Brask::Ptr<MilitaryCard>& common : session->GetCommonTactics())
                if (common && common->GetMilitary() == tactic) {
                    // The first pool entry with this tactic decides and the search stops there.
                    // With no match the mark stays false.
                    improved = common->IsImproved();
                    break;
                }
        }
        if (!tactic || !image->CanPayMilitaryActions(2))
            return RefuseEvent(*event, "the tactic cannot be adopted");
        image->TacticChangingTransactionPI(t, tactic, improved, true);
        PerformTransaction(player, t);
        if (sound)
            sound->PlayTactic();
        focusObject = tacticObjectOf(player);
        return Exit::Show;
    }

    case VURNGEvent::VURNETEventUseLouvre:
        // A single use is the counted form with a count of one, so both events go through the same
        // limit and legality test.
        return ApplyUseLouvre(event, player, 1);
    case VURNGEvent::VURNETEventUseLouvreN:
        return ApplyUseLouvre(event, player, static_cast<EventUseLouvreN*>(event)->count);

    default:
        return RefuseEvent(*event, "not a civil action");
    }
}

// ---- taking a card ---------------------------------------------------------------------

GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::ApplyTakeCard(BaseGameEvent* event,
                                                                                          Player* player,
                                                                                          bool uskavel) {
    auto* e = static_cast<TakeCardEventBase*>(event);
    PlayerImage* image = player->GetPlayerImage();
    // The board's card row: the one the seat takes the card from.
    CardRow* row = scene ? scene->GetCardRow().get() : nullptr;
    // The slot number is checked before the row is asked for a card. Without a scene, or with a
    // slot outside the row, the pointer stays null and the legality step below refuses the event.
    Brask::Ptr<CivilCard> rowCard = row && CardRow::validIndex(e->rowSlot) ? row->GetCardBySlotIndex(e->rowSlot) : nullptr;
    if (rowCard)
        focusObject = Brask::Ptr<QOR::Component>(rowCard.get());
    // An event without a card is reported as an inconsistency and ended quietly, which is a
    // different exit from a refusal. The row card may already be the focus at that point.
    Civil* card = e->GetCivil();
    if (!card) {
        session->ConsistencyCheck(false, uskavel ? "VURNETEventUskavelTake - civil is null"
                                                 : "VURNETEventTakeCard - civil is null");
        return Exit::Quiet;
    }
    const int cost = CardRow::GetSlotCostbyIndex(e->rowSlot);
    auto legal = [&] { return image->CanTakeCivilFromCardRow(card, cost); };
    // Range: the card lies in the slot the event names.
    if (!rowCard || rowCard->GetCivil() != card || (uskavel ? !withUskavel(*image, card, legal) : !legal()))
        return RefuseEvent(*event, "the card cannot be taken from that slot");
    // The builder gets the slot, not the cost: the cost served only for the legality test above.
    image->CardTakingTransactionPI(transaction.get(), card, e->rowSlot, uskavel, true);
    PerformTransaction(player, transaction.get());
    if (Sounds* sound = PlaySoundsOfActions(player) ? Sounds::GetInstance() : nullptr)
        sound->DrawCard();
    HandManager* hands = player->GetHandManager();
    // Chooses the focus by where the card went. A wonder taken the ordinary way shows as the
    // unfinished wonder. The hand is used when it holds exactly one card after the transaction,
    // that is, when this card is the only one in it. Otherwise the card in the row stays the
    // focus.
    if (!uskavel && card->IsWonder())
        focusObject = unfinishedWonderOf(player);
    else if (hands && hands->GetCivilHand() && image->civilHand.size() == 1)
        focusObject = Brask::Ptr<QOR::Component>(hands->GetCivilHand());
    return Exit::Show;
}

// ---- wonders ---------------------------------------------------------------------------

bool GameSession::PoliticsAndActions::StartWonderDecision(Player* player) {
    // Tells whether the evaluated stages left the player a decision about missing blue tokens and,
    // if so, opens it. Callers must ask after evaluating a transaction, and on true they must
    // return at once without checking whether the wonder is finished.
    PlayerImage* image = player->GetPlayerImage();
    if (!image || !image->FindUnresolvedAction(UnresolvedAction::WonderBlueShortage, ""))
        return false;
    // The evaluation is set up before the interface is rebuilt, so that the interface is built for
    // the decision.
    InitEventEvaluation();
    SetUI();
    return true;
}

// Builds the event's stages in one transaction when they fit into one action, otherwise in a chain
// of them. For example, 5 stages asked with 4 missing become 4; with a limit of 2 and no action
// card they are built as 2 and 2. With an action card, 3 stages become 1 paid by the card and then
// 2.
GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::ApplyBuildWonder(BaseGameEvent* event,
                                                                                             Player* player) {
    auto* e = static_cast<EventBuildWonder*>(event);
    PlayerImage* image = player->GetPlayerImage();
    if (!image->HasUnfinishedWonder()) {
        session->ConsistencyCheck(false, "Player has no wonder to build");
        return Exit::Quiet;
    }
    Civil* action = e->GetAction();
    const int index = action ? e->actionCardIndex : -1;
    // Range: no more stages than the wonder lacks; building past them would
    // leave it with more stages built than it has and the blue tokens short.
    int n = std::min(e->stages, image->GetMissingStagesOfWonder());
    // With a count below 1 there is nothing to test, and the event goes on to the branch that only
    // checks whether the wonder is finished.
    if (n >= 1) {
        const bool legal = action ? image->IsCivInHandAtIndex(action, index) && image->CanBuildStageOfWonder(action, false)
                                  : image->CanBuildNStagesOfWonder(n, false);
        if (!legal)
            return RefuseEvent(*event, "the wonder's stages cannot be built");
    }
    // A limit below 1 would build batches of no stage for ever.
    const int limit = std::max(1, image->GetWonderBuildingLimit());
    // Sound, focus and effect come before the transaction, while the check above still guarantees
    // an unfinished wonder. After the last stage that need no longer hold.
    if (Sounds* sound = PlaySoundsOfActions(player) ? Sounds::GetInstance() : nullptr)
        sound->BuildWonderStage(image->wonderUnderConstruction);
    focusObject = unfinishedWonderOf(player);
    PlayBuildEffect(session, focusObject.get(), false);

    // One transaction is enough for a single stage, with or without an action card, or for several
    // within the limit when no card is used. A card with more than one stage goes to the chain,
    // because the card covers only the first.
    if (n == 1 || (n >= 1 && n <= limit && !action)) {
        image->WonderBuildingTransactionPI(transaction.get(), n, action, index, true, e->usingTradeRoutes, nullptr);
        PerformTransaction(player, transaction.get());
        if (!StartWonderDecision(player))
            CheckWonderFinishing(player, slowDown);
        return Exit::Show;
    }
    // Range: a count below 1 builds nothing (it would spend a civil action
    // on no stage), with or without an action card.
    if (n < 1) {
        CheckWonderFinishing(player, slowDown);
        return Exit::Show;
    }
    // Several batches: each is one civil action and one call of the builder,
    // which prices it; each sees the state the previous one left; the chain
    // is one undo step.
    const int first = action ? 1 : std::min(limit, n);
    image->WonderBuildingTransactionPI(transaction.get(), first, action, index, true, e->usingTradeRoutes, nullptr);
    n -= first;
    while (n > 0) {
        // The next transaction is held aside until it is clear that no decision opened. Only then
        // does it replace the member, so each batch is written to a transaction of its own.
        Brask::Ptr<Transaction> next = PartialyEvaluateTransaction(player, transaction.get());
        if (StartWonderDecision(player))
            return Exit::Show;
        transaction = next;
        const int batch = std::min(limit, n);
        // The action card and the trade-route flag went with the first batch, so the later ones
        // are built as ordinary actions without either.
        image->WonderBuildingTransactionPI(transaction.get(), batch, nullptr, -1, true, false, nullptr);
        n -= batch;
    }
    // The loop evaluates a batch only when another follows, so the last one is still waiting here
    // and is performed as the end of the chain.
    PerformTransaction(player, transaction.get());
    if (!StartWonderDecision(player))
        CheckWonderFinishing(player, slowDown);
    return Exit::Show;
}

// ---- the Louvre ------------------------------------------------------------------------

GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::ApplyUseLouvre(BaseGameEvent* event, Player* player,
                                                                                           int uses) {
    PlayerImage* image = player->GetPlayerImage();
    // Range: no more uses than tokens on the wonder; each use takes one, and
    // more would leave the wonder a negative count.
    uses = std::min(uses, image->louvreTokens);
    // Legality matters only if a token will be spent: a count of zero or less passes here and
    // reaches the end with an empty transaction.
    if (uses >= 1 && !image->CanUseLouvre())
        return RefuseEvent(*event, "the wonder's tokens cannot be spent");
    if (PlayerArea* area = player->GetPlayerArea())
        if (Civil* louvre = image->GetWonder("LOUVRE"))
            focusObject = Brask::Ptr<QOR::Component>(area->GetMapObjectByCivil(louvre).get());
    if (uses >= 1) {
        // The first use fills the transaction already at hand; each further one evaluates the
        // current transaction and fills its successor. With 3 uses asked and 2 tokens left, uses
        // is 2: one is evaluated in the loop and the second is performed after it.
        image->UseLouvreTransaction(transaction.get(), true);
        for (int i = 1; i < uses; ++i) {
            transaction = PartialyEvaluateTransaction(player, transaction.get());
            image->UseLouvreTransaction(transaction.get(), true);
        }
    }
    // Even no use leaves its (empty) step in the undo list.
    player->PerformTransaction(transaction.get());
    return Exit::Show;
}

} // namespace VURN
