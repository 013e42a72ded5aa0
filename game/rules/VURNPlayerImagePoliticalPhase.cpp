// The political phase of a turn: passing, cancelling one's pact, discarding
// military cards (beyond the hand limit, or played in defence), playing an
// event onto the future events, and playing or adopting a tactic.
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNStrings.h"
#include "VURNTransaction.h"

namespace VURN {

// Passing changes no game state here: the method adds one log line and one "P_PASS" stat, so with
// log off the transaction comes back untouched.
Transaction* PlayerImage::PassPoliticPhaseTransactionPI(Transaction* transaction, bool log) {
    if (!log)
        return transaction;
    GameSession* session = GetVURNGameSession();
    if (CanUseQuarvin()) {
        // While "QUARVIN" is usable, a pass in the second politics phase gets the shorter line,
        // and a pass at any other time, or without a session, gets the line that also names the
        // leader.
        if (session && session->IsSecondPoliticsPhase())
            transaction->LogMsg(GameText("log-politics-pass-quarvin", Who()));
        else
            transaction->LogMsg(GameText("log-politics-pass-double-quarvin", Who(), leader->GetMsgName()));
    } else {
        transaction->LogMsg(GameText("log-politics-pass", Who()));
    }
    // Slots in stat order: events and colonies together, aggressions, wars, pacts, the rest. An
    // entry without a card gets type -1 and lands in the last slot, so an event, a colony, a war
    // and an empty entry give 2, 0, 1, 0, 1.
    int counts[5] = {0, 0, 0, 0, 0};
    for (const MilInHand& entry : militaryHand) {
        const int type = entry.military ? (int)entry.military->GetType() : -1;
        if (type == Military::MCT_EVENT || type == Military::MCT_COLONY)
            ++counts[0];
        else if (type == Military::MCT_AGGRESSION)
            ++counts[1];
        else if (type == Military::MCT_WAR)
            ++counts[2];
        else if (type == Military::MCT_PACT)
            ++counts[3];
        else
            ++counts[4];
    }
    Rules::AddStat(transaction, "P_PASS", counts[0], counts[1], counts[2], counts[3], counts[4]);
    return transaction;
}

Transaction* PlayerImage::PactCancelingTransactionPI(Transaction* transaction, bool log) {
    ConcludedPact* pact = GetOwnedPact();
    // Only a player who owns a pact is offered the cancelling.
    ConsistencyCheck(pact != nullptr, "PactCancelingTransaction - the player owns no pact");
    if (!pact)
        return transaction;
    // Sides are compared by pointer, and the side that is not this player's becomes the partner.
    // The token amounts below depend on this flag, since the owner may sit on either side.
    const bool ownerIsA = pact->sideA.get() == GetPlayer();
    Player* partner = ownerIsA ? pact->sideB.get() : pact->sideA.get();
    transaction->AddCancelPact(pact->military, partner, ownerIsA);
    if (pact->military && pact->military->GetIdentifier() == "NAVAL_TRADE_AGREEMENT") {
        // Side A keeps one blue token, side B gives up two.
        AddBlueTokensChange(transaction, ownerIsA ? 1 : -2, log);
        // A partner who has resigned or has no image gets no token change, while the owner's
        // change above stands regardless.
        if (partner && !partner->resigned && partner->GetPlayerImage()) {
            // The partner's change goes into the same transaction, so the target is switched just
            // around that call. Without the reset, whatever a caller adds next would still be
            // aimed at the partner.
            transaction->SetTargetPlayer(partner);
            partner->GetPlayerImage()->AddBlueTokensChange(transaction, ownerIsA ? -2 : 1, log);
            transaction->ResetTargetPlayer();
        }
    }
    return transaction;
}

// The discards and the culture go in whether or not log is set; the messages and stats depend on
// it. Positions must come in ascending order.
Transaction* PlayerImage::DiscardMilitaryTransactionPI(Transaction* transaction, std::vector<int>& positions,
                                                       bool defence, bool log) {
    std::vector<int> ages;
    int n = 0;
    // The last position first, so that the lower positions of an ascending list stay valid.
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        Military* card = GetMilitaryInHandAtIndex(*position);
        ConsistencyCheck(card != nullptr, "DiscardMilitaryTransaction - no military card at that position");
        if (!card)
            continue;
        transaction->AddDiscardMilitaryCard(card, *position, defence && card->IsBonus());
        if (log)
            Rules::AddStat(transaction, "DSC", card);
        // The loop runs backwards, so inserting at the front restores hand order: for positions 1
        // and 4 holding ages 2 and 3, the list grows from {3} to {2, 3}.
        ages.insert(ages.begin(), (int)card->GetAge());
        // Counts the cards really found, so a skipped position adds neither culture nor a number
        // in the log.
        ++n;
    }
    GameSession* session = GetVURNGameSession();
    // One culture per discarded card, granted in the discard phase alone; the same call made for a
    // defence outside that phase brings none.
    const bool brisande = session && session->IsDiscardPhase(false) && Rules::Is(leader, "BRISANDE") && n > 0;
    if (brisande)
        transaction->AddChangeCulture(n);
    if (!log)
        return transaction;
    const Brask::String line = GameText("log-discard-military", Who(), n);
    transaction->LogMsg(line);
    // The ages go into this message only; the line above it gives just the number of cards.
    transaction->LogZorrickMsg(line + " " + GetAgeListString(ages));
    if (brisande) {
        transaction->LogMsgIndented(GameText("log-discard-military-brisande", Who(), n, leader->GetMsgName()));
        Rules::AddStat(transaction, "BRI_CULT", n);
    }
    return transaction;
}

namespace {

// The culture an event brings the player who played it, as the event
// evaluation gives it: the card's age, times the session's multiplier.
int eventReward(const Military* card) {
    // With the flag off the reward is the plain age. An age 2 card with a multiplier of 3 gives 6.
    int reward = card->GetAge();
    if (Rules::SessionFlag("eventRewardMultiplier"))
        reward *= Rules::SessionFlagInt("eventRewardMultiplier");
    return reward;
}

// The card is named in the log for this device's own player, and for
// everyone when this device's player holds "KALVIRANDUS"; never in a
// pass-and-play game, where everyone shares the device.
bool eventShownOpenly(const Player* seat) {
    // The answer depends on the device that asks, so the same event can be worded differently on
    // two devices. Without a session the card stays unnamed.
    GameSession* session = GetVURNGameSession();
    if (!session || session->GetGameType() == GameSession::GTHotSeat)
        return false;
    if (seat && seat->IsThisPlayer())
        return true;
    auto* local = dynamic_cast<Player*>(session->GetThisPlayer().get());
    return local && local->GetPlayerImage()->HasALeader("KALVIRANDUS");
}

} // namespace

Transaction* PlayerImage::PlayEventTransactionPI(Transaction* transaction, Military* card, int index, bool log) {
    if (!card)
        return transaction;
    transaction->AddSetPlayedPolitic(card, index);
    // Set before the early return for log off, so it holds for an unlogged transaction too.
    transaction->irreversible = true;
    const bool brisande = Rules::Is(leader, "BRISANDE") && Rules::CurrentAge() <= 3;
    if (brisande) {
        transaction->AddDrawMilitaryCards(2);
        // Recorded while the transaction is built, not carried by it.
        if (log)
            Rules::StatAtOnce("BRI_MC", card, 2);
    }
    // Both paths end by setting phase 8, but the flag differs: false here, true after the messages
    // and stats have been added.
    if (!log) {
        transaction->AddSetPhase(8, false);
        return transaction;
    }
    const bool kalvirandus = Rules::Is(leader, "KALVIRANDUS");
    const bool vorpelius = Rules::Is(leader, "VORPELIUS");
    // Within this method the sum feeds just the log lines and the "P_EVENT" stat. An event reward
    // of 2 with a leader effect of 1 is reported as 3.
    const int reward = eventReward(card) + (kalvirandus ? leader->GetGenericEffect(0) : 0);
    const char* age = card->GetMsgAge();
    const bool open = eventShownOpenly(GetPlayer());
    Brask::String line;
    if (kalvirandus) {
        line = open ? GameText("log-event-played-open-kalvirandus", Who(), reward, age, card->GetMsgName(),
                               leader->GetMsgName())
                    : GameText("log-event-played-kalvirandus", Who(), reward, age, leader->GetMsgName());
    } else if (vorpelius) {
        // The comparison relies on the enum placing events and colonies no higher than MCT_COLONY.
        // The closed wording has a single key, so it does not give away which kind was played.
        const char* key = card->GetType() > Military::MCT_COLONY ? "log-event-played-open-vorpelius-other"
                                                                 : "log-event-played-open-vorpelius";
        line = open ? GameText(key, Who(), reward, age, card->GetMsgName(), leader->GetMsgName())
                    : GameText("log-event-played-vorpelius", Who(), reward, age, leader->GetMsgName());
    } else {
        line = open ? GameText("log-event-played-open", Who(), reward, age, card->GetMsgName())
                    : GameText("log-event-played", Who(), reward, age);
    }
    transaction->LogMsg(line);
    if (brisande) {
        const Brask::String ageName = GetAgeString(Rules::CurrentAge());
        transaction->LogMsgIndented(GameText("log-event-played-brisande", Who(), ageName, leader->GetMsgName()));
        transaction->LogZorrickMsg(GameText("log-draw-n-cards-zorrick", Who(), 2, ageName, leader->GetMsgName()));
    }
    // Carries the age but never the card's name, even when the main line shows it openly.
    transaction->LogZorrickMsg(GameText("log-event-played-zorrick", Who(), age));
    Rules::AddStat(transaction, "P_EVENT", card, reward);
    if (vorpelius)
        Rules::AddStat(transaction, "VORP_SCI", 1, (int)card->GetStatId(),
                       card->GetType() <= Military::MCT_COLONY ? 1 : 0);
    if (kalvirandus)
        Rules::AddStat(transaction, "KALV_CULT", (int)leader->GetGenericEffect(0));
    transaction->AddSetPhase(8, true);
    // Takes the player and not the transaction, so like the stat for the drawn cards it runs while
    // the transaction is being built.
    Rules::AchieveNow("n_events", GetPlayer(), true);
    if (card->GetIdentifier() == "COLD_WAR")
        transaction->AddFeat("coldWar");
    return transaction;
}

// Playing a tactic from hand costs one military action, against two for adopting one in
// TacticChangingTransactionPI. The three changes that reveal, play and adopt the card are added
// with or without log.
Transaction* PlayerImage::TacticPlayingTransactionPI(Transaction* transaction, Military* tactic, int index, bool log) {
    transaction->playedCardSlot = index;
    transaction->AddSpendMilitaryActions(1);
    if (log && tactic) {
        const Brask::String payment = LogActionsPaying(0, 1);
        // This case is tested first, so the line does not mention a replaced tactic even if one is
        // in force; the detail line about staying private takes its place.
        if (Rules::Is(leader, "PELO_RUVO") && Rules::Version() >= 286) {
            ActionLogMain(transaction, payment, GameText("log-a-play-tactic", Who(), tactic->GetMsgName()));
            ActionLogDetail(transaction, GameText("log-tactic-remain-private", Who(), leader->GetMsgName()));
        } else if (this->tactic) {
            // The parameter hides the member of the same name: this->tactic is the tactic in force
            // so far, which the image still holds while the transaction is built.
            ActionLogMain(transaction, payment,
                          GameText("log-a-play-tactic-replace", Who(), tactic->GetMsgName(), this->tactic->GetMsgName()));
        } else {
            ActionLogMain(transaction, payment, GameText("log-a-play-tactic", Who(), tactic->GetMsgName()));
        }
        transaction->LogZorrickMsg(GameText("log-a-play-tactic", Who(), tactic->GetMsgName()));
        Rules::AddStat(transaction, "A_TACP", tactic, this->tactic);
    }
    transaction->AddRevealMilitaryToOpponents(tactic);
    transaction->AddPlayTactic(tactic, index);
    transaction->AddAdoptTactic(tactic, true, false);
    return transaction;
}

Transaction* PlayerImage::TacticChangingTransactionPI(Transaction* transaction, Military* tactic, bool improved,
                                                      bool log) {
    transaction->AddSpendMilitaryActions(2);
    // The flags are the counterpart of the call for a tactic from hand: false where that one
    // passes true, and the improved state handed on where that one passes false.
    transaction->AddAdoptTactic(tactic, false, improved);
    if (!log || !tactic)
        return transaction;
    const Brask::String payment = LogActionsPaying(0, 2);
    if (this->tactic)
        ActionLogMain(transaction, payment,
                      GameText("log-a-copy-tactic-replace", Who(), tactic->GetMsgName(), this->tactic->GetMsgName()));
    else
        ActionLogMain(transaction, payment, GameText("log-a-copy-tactic", Who(), tactic->GetMsgName()));
    // The sign carries the improved state. An improved tactic with id 12 replacing a plain one
    // with id 7 is recorded as -12 and 7, and an old id of 0 means there was no tactic before.
    const int newId = improved ? -(int)tactic->GetStatId() : (int)tactic->GetStatId();
    const int oldId = this->tactic ? (tacticImproved ? -(int)this->tactic->GetStatId() : (int)this->tactic->GetStatId())
                                   : 0;
    Rules::AddStat(transaction, "A_TACC", newId, oldId);
    return transaction;
}

// Works by address, so the pointer must lead into this image's own array; null, or a slot copied
// elsewhere, gives -1. The result indexes techSlots directly, and dividing it by kAges gives the
// card type, as AddBlueTokenShortageSolution does.
int PlayerImage::GetIndexOfTechSlot(const TechSlot* slot) const {
    if (!slot || slot < techSlots.data() || slot >= techSlots.data() + kSlotCount)
        return -1;
    return (int)(slot - techSlots.data());
}

} // namespace VURN
