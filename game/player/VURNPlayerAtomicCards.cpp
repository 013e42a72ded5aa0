// The board's side of the atomic changes that move cards, tokens and
// reminders: each calls the seat's own operation (inside the BoardOnly
// scope the caller holds), with the hand positions mapped to the board's
// hands and the values the image executor recorded for the reverse.
#include "VURNPlayer.h"

#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGraphStats.h"
#include "VURNHandManager.h"
#include "VURNMapObject.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"
#include "VURNTransaction.h"

#include <algorithm>

namespace VURN {

namespace {

using A = Atomic::AtomicType;

GameSession* playerAtomicCardsGameSession() { return GetVURNGameSession(); }

// The text goes out through the session's ConsistencyCheck with a condition that is already false.
// Without a session the message is dropped, so callers must not count on it having been recorded.
void playerAtomicCardsReport(const Brask::String& text) {
    if (GameSession* s = playerAtomicCardsGameSession())
        s->ConsistencyCheck(false, text.c_str());
}

// With no session the version reads as 0, so a comparison such as "below 286" then takes the
// branch of the older rules.
int playerAtomicCardsRulesVersion() {
    GameSession* s = playerAtomicCardsGameSession();
    return s ? s->GetVersion() : 0;
}

// Whatever is neither farm nor mine falls through to the lab, so this is meant to be called with
// one of the three AChangeBlueTokens types, as boardCardChange does.
int techTypeOf(int type) {
    if (type == A::AChangeBlueTokensFarm)
        return CivilConsts::TT_FARM;
    return type == A::AChangeBlueTokensMine ? CivilConsts::TT_MINE : CivilConsts::TT_LAB;
}

// A card shown to every opponent of the seat is no longer unseen by them.
void revealToOpponents(Atomic& a, Player& seat, bool forward) {
    GameSession* game = playerAtomicCardsGameSession();
    if (!game || !a.military)
        return;
    // The reverse rests on memo1 alone: bit i stands for the player at index i. A memo1 of 5
    // (binary 101) gives the card back as unseen to players 0 and 2 and leaves the others as they
    // are.
    if (!forward) {
        // Only the seats that had not seen the card before get it back as unseen.
        for (int i = 0; i < game->GetPlayersCount() && i < 32; ++i)
            if (Player* other = game->GetVURNPlayer(i); other && (a.memo1 & (1u << i)) != 0)
                other->AddUnseenMilitary(a.military);
        return;
    }
    uint32_t unseenBy = 0;
    // The limit of 32 keeps the shift inside the 32-bit mask. The acting seat is skipped, since
    // the reveal below leaves it out as well.
    for (int i = 0; i < game->GetPlayersCount() && i < 32; ++i)
        if (Player* other = game->GetVURNPlayer(i); other && other != &seat) {
            const std::vector<Military*>& unseen = other->GetUnseenMilitaries(a.military->GetAge());
            if (std::find(unseen.begin(), unseen.end(), a.military) != unseen.end())
                unseenBy |= 1u << i;
        }
    // The mask is taken before the reveal, while the unseen lists still tell who had not seen the
    // card. Collected any later, it could not tell those players from the ones who already knew
    // the card.
    a.memo1 = (int32_t)unseenBy;
    game->RevealMilitaryForAllPlayersExcept(&seat, a.military);
}

} // namespace

// Builds a new list in hand order, so it shows the hand as it was at the call. A seat without a
// hand manager gives an empty list, which callers see as "no card at this index".
std::vector<Brask::Ptr<CivilCard>> Player::boardCivilHand() const {
    std::vector<Brask::Ptr<CivilCard>> cards;
    if (HandManager* hand = GetHandManager())
        for (int i = 0; i < hand->GetCivilCardsCount(); ++i)
            cards.emplace_back(hand->GetCivilCardOnIndex(i));
    return cards;
}

Brask::Ptr<MilitaryCard> Player::boardMilitaryCardAt(int index) const {
    HandManager* hand = GetHandManager();
    return hand ? Brask::Ptr<MilitaryCard>(hand->GetMilitaryCardOnIndex(index)) : nullptr;
}

// Runs one atomic on the board, forward or in reverse, by choosing the matching pair of seat
// operations. The last parameter is unused. A card or player found missing is reported and ends
// the call at once, so the later steps of that case are skipped.
void Player::boardCardChange(Atomic& a, Player& seat, bool forward, bool) {
    // Signed amount for the cases that count in value1: a value1 of 3 gives 3 forward and -3 in
    // reverse.
    const int32_t n = forward ? a.value1 : -a.value1;
    GameSession* game = playerAtomicCardsGameSession();
    PlayerArea* area = seat.GetPlayerArea();
    // Reads the hand anew at each call and turns an index outside it into null, so the cases need
    // to test only the pointer.
    auto civilAt = [&](int index) -> Brask::Ptr<CivilCard> {
        const std::vector<Brask::Ptr<CivilCard>> hand = seat.boardCivilHand();
        return index >= 0 && index < (int)hand.size() ? hand[(size_t)index] : nullptr;
    };
    auto missing = [&](const char* what, int index) {
        playerAtomicCardsReport(Brask::String::Format("Atomic %d of %s: no %s at %d", (int)a.type, seat.GetName().c_str(), what, index));
    };

    switch (a.type) {
    // ---- civil cards, technologies, leaders and wonders ----
    case A::ATakeCard:
        if (forward)
            seat.DoTakeCivilCard(a.value1);
        else
            seat.DoReturnCivilCard(boardHandIndex(a, seat, false), a.value1, a.civil);
        break;
    case A::APlayActionCard:
    case A::ADiscardCivilCard: {
        // The mapped index is used to reach the card on the board, while the report below names
        // value1, the position as the atomic recorded it.
        const int index = boardHandIndex(a, seat, forward);
        // Both kinds of atomic share one reverse: the card comes back from the discard to the
        // mapped hand position, however it left the hand.
        if (!forward) {
            seat.DoReturnCivilCardFromDiscardToHand(index);
            break;
        }
        Brask::Ptr<CivilCard> card = civilAt(index);
        if (!card) {
            missing("civil card in hand", a.value1);
        } else if (a.type == A::APlayActionCard) {
            seat.DoPlayActionCard(card.get(), index);
        } else {
            seat.DoDiscardCivilCardFromHand(card.get(), index);
        }
        break;
    }
    case A::APlayLeader: {
        const int index = boardHandIndex(a, seat, forward);
        if (forward) {
            Brask::Ptr<CivilCard> card = civilAt(index);
            if (!card)
                return missing("leader in hand", a.value1);
            seat.DoPlayLeader(card.get());
        } else {
            seat.DoReturnLeaderToHand(index);
        }
        break;
    }
    case A::ARemoveLeaderFromPlay:
        if (forward)
            seat.DoRemoveLeaderFromPlay();
        else
            seat.DoReturnLeaderToPlay();
        break;
    case A::AVorneskLeaves:
        // The version test is strict: 285 still removes the leader by the ordinary route, and 286
        // is the first to use the separate leaving operation. The direction is tested first, so
        // the reverse does not depend on the version.
        if (!forward)
            seat.DoReturnVorneskToPlay();
        else if (playerAtomicCardsRulesVersion() < 286)
            seat.DoRemoveLeaderFromPlay();
        else
            seat.DoLeaveVornesk();
        break;
    case A::APlayTech: {
        // Forward the technology is found by its definition in a.civil. The index matters only for
        // the reverse, which needs a place in the hand to put the card back.
        const int index = boardHandIndex(a, seat, forward);
        if (forward)
            seat.DoPlayTech(a.civil);
        else
            seat.DoReturnTechToHand(a.civil, index);
        break;
    }
    case A::ARemoveTechFromPlay:
        if (forward)
            seat.DoRemoveTechFromPlay(a.civil, true);
        else
            seat.DoReturnTechToPlay(a.civil);
        break;
    case A::AStealTech: {
        Player* victim = playerOfId(a.value1);
        if (!victim)
            return missing("victim", a.value1);
        // The caller's scope covers the acting seat, so the victim gets one of its own. It lasts
        // to the end of this block and so covers the removal, the adding and the final refresh.
        BoardOnly victimBoard(*victim);
        // Swapping the two ends lets the same steps serve both directions: forward the card goes
        // from victim to seat, in reverse from seat to victim.
        Player& from = forward ? *victim : seat;
        Player& to = forward ? seat : *victim;
        // Passes false where ARemoveTechFromPlay passes true, and uses the returned card, because
        // the very same card object is then put into the other player's area.
        Brask::Ptr<CivilCard> card = from.DoRemoveTechFromPlay(a.civil, false);
        if (!card)
            return missing("technology in play", 0);
        if (to.GetPlayerArea()) {
            card->SetStatus(MyCard::CSInPlay);
            to.GetPlayerArea()->DoAddCivilCard(card);
        }
        victim->UpdateInfo(false, false);
        break;
    }
    case A::AStartWonder:
        if (forward)
            seat.DoStartWonder(a.value1);
        else
            seat.DoReturnWonder(a.value1, a.civil);
        break;
    case A::APlayWonderFromHand: {
        const int index = boardHandIndex(a, seat, forward);
        if (forward)
            seat.DoStartWonderFromHand(a.civil, index);
        else
            seat.DoReturnWonderToHand(a.civil, index);
        break;
    }
    case A::AWonderBuild:
        if (forward)
            seat.DoBuildWonderPhases(a.value1);
        else
            seat.DoUnbuildWonderPhases(a.value1);
        break;
    case A::AFinishWonder:
        if (forward)
            seat.DoFinishWonder();
        else
            seat.DoUnfinishWonder();
        break;
    case A::ADestroyUnfinishedWonder:
        if (forward)
            seat.DoDiscardUnfinishedWonder();
        else
            seat.UndoDiscardUnfinishedWonder(a.memo1);
        break;
    case A::AUsedLouvreTokens: {
        if (forward)
            seat.DoUseLouvre();
        else
            seat.UndoUseLouvre();
        // The place on the map is redrawn after the change in either direction. If the loader, the
        // area or the map object is absent, only the redraw is skipped; the use itself stands.
        DataLoader* loader = DataLoader::GetInstance();
        Civil* louvre = loader ? loader->TouchCertainCivil(Brask::String("LOUVRE")) : nullptr;
        if (area && louvre)
            if (Brask::Ptr<MapObject> place = area->GetMapObjectByCivil(louvre))
                place->UpdateImage();
        break;
    }

    // ---- tokens ----
    // The images are the executor's: the board moves token by token to match.
    case A::AChangePopulation:
        // At most one of the two loops runs. With n = 2 the first runs twice and the second not at
        // all; with n = -2 it is the other way round; with 0 nothing moves.
        for (int i = 0; i < n; ++i)
            seat.DoPutFreeWorker();
        for (int i = 0; i < -n; ++i)
            seat.DoReturnFreeWorker();
        break;
    case A::AChangeBlueTokensFarm:
    case A::AChangeBlueTokensMine:
    case A::AChangeBlueTokensLab: {
        const int age = a.value1;
        // Technology cards are indexed in blocks of four ages per type, so age 2 of the type
        // numbered 1 is at 2 + 4 * 1 = 6. The range check matters because age 4 of one type would
        // land on age 0 of the next.
        Brask::Ptr<CivilCard> card = age >= 0 && age < 4 ? area->GetTechCard(age + 4 * techTypeOf(a.type)) : nullptr;
        if (!card)
            return missing("production building of the age", age);
        // The amount is in value2 here, as value1 holds the age; n must not be used in this case.
        const int count = forward ? a.value2 : -a.value2;
        // The animation delay is asked for again with each token, not read once before the loop.
        for (int i = 0; i < count; ++i)
            seat.DoPutBlueToken(card, seat.GetCurrentTokenAnimDelay());
        for (int i = 0; i < -count; ++i)
            seat.DoReturnBlueToken(card, seat.GetCurrentTokenAnimDelay());
        break;
    }
    case A::AChangeCardYellowTokens: {
        Brask::Ptr<CivilCard> card = area->GetCardByCivil(a.civil);
        if (!card)
            return missing("card in play", 0);
        for (int i = 0; i < n; ++i)
            seat.DoPutYellowToken(card);
        for (int i = 0; i < -n; ++i)
            seat.DoReturnYellowToken(card);
        break;
    }
    // The two totals ignore direction and amount, because the board is brought into line with the
    // image. The image must therefore already hold the new state, forward or reversed, when this
    // runs.
    case A::AChangeYellowTokensTotal:
        seat.DoUpdateYellowTokenBankByImage();
        break;
    case A::AChangeBlueTokensTotal:
        // Tokens the bank was short of came off the production buildings.
        seat.DoUpdateProdBuildingsBlueTokensByImage();
        seat.DoUpdateBlueTokenBankByImage();
        break;

    // ---- military cards, tactics, colonies ----
    case A::ADrawMilitaryCards:
        // The executor leaves draws to the seat, whose deck decides what
        // comes; the draw puts the cards into the image's hand itself. Its
        // reverse does nothing: cards drawn stay drawn.
        if (forward)
            seat.DoDrawMilitaryCards(a.value1);
        break;
    case A::APlayTactic:
        if (forward)
            seat.DoPlayTactic(a.military, a.value1, false);
        else
            seat.DoReturnTacticToHand(a.military, a.value1, false);
        break;
    case A::APlaySharedTactic:
        if (forward) {
            // Differs from APlayTactic only in the last argument, which marks the tactic as played
            // to be shared; the reverse has to pass the same mark.
            seat.DoPlayTactic(a.military, a.value1, true);
        } else {
            // Turned away by the common pool, the card lies last among the removed cards.
            const auto& removed = game->GetRemovedCards();
            // Only the last removed card is compared, so this relies on atomics being reversed in
            // the opposite order to their run. A card removed later and still lying there would
            // hide this one and send the reverse down the other path.
            if (!removed.empty() && removed.back() && removed.back()->GetMilitary() == a.military)
                seat.DoReturnRemovedMilCardToHand(a.military, a.value1);
            else
                seat.DoReturnTacticToHand(a.military, a.value1, true);
        }
        break;
    case A::AAdoptTactic:
        adoptTactic(a, seat, forward);
        break;
    case A::AImproveTactic:
        improveTactic(seat, forward);
        break;
    case A::ADiscardMilitaryCard:
        if (forward)
            seat.DoDiscardMilitaryCard(a.value1, a.military, a.value2 == 1);
        else
            seat.DoUndiscardMilitaryCard(a.value1, a.military, a.value2 == 1);
        break;
    case A::APlayWar:
        playWar(a, seat, forward);
        break;
    case A::APlayColonyFromHand:
        if (forward) {
            seat.DoPlayColonyFromHand(a.military, a.value1);
        } else {
            const auto& colonies = area->GetColonies();
            if (colonies.empty())
                return missing("colony in play", 0);
            // The colony to take back is the last one in the area, so colonies gained after it
            // must have been reversed first. value1 is the hand position it returns to.
            seat.DoReturnColonyToHand(colonies.back(), a.value1);
        }
        break;
    case A::ADestroyColony:
        if (forward) {
            seat.DoDestroyColony(a.value1);
        } else {
            // The destroyed colony is taken from the end of the destroyed ones and goes back to
            // its old index, so the order of the remaining colonies is restored.
            Brask::Ptr<MilitaryCard> colony = area->PopLastDestroyedColony();
            if (!colony)
                return missing("destroyed colony", a.value1);
            seat.DoPlayColony(colony, a.value1);
        }
        break;
    case A::AAnnexColony: {
        Player* victim = playerOfId(a.value2);
        if (!victim || !victim->GetPlayerArea())
            return missing("victim", a.value2);
        BoardOnly victimBoard(*victim);
        if (forward) {
            // The move is made of a destroy and a pop: the colony leaves the victim's area and is
            // at once taken off the destroyed ones, so it does not stay behind as a loss that a
            // later reverse could pick up.
            victim->DoDestroyColony(a.value1);
            Brask::Ptr<MilitaryCard> colony = victim->GetPlayerArea()->PopLastDestroyedColony();
            if (!colony)
                return missing("annexed colony", a.value1);
            seat.DoPlayColony(colony, -1);
        } else {
            // Counts on the -1 above having placed the colony last. With three colonies the index
            // is 2. The victim then gets it back at value1, its former position.
            seat.DoDestroyColony((int)area->GetColonies().size() - 1);
            Brask::Ptr<MilitaryCard> colony = area->PopLastDestroyedColony();
            if (!colony)
                return missing("annexed colony", a.value1);
            victim->DoPlayColony(colony, a.value1);
        }
        victim->UpdateInfo(false, false);
        break;
    }
    case A::ARavageWonder:
        seat.DoRavageWonder(a.civil, forward);
        break;
    case A::AAchColonies:
        seat.colonyResources += forward ? a.value1 : -a.value1;
        seat.colonyCulture += forward ? a.value2 : -a.value2;
        // The check comes after both sums have been updated, and only forward; the reverse just
        // takes the sums back.
        if (forward)
            seat.CheckColoniesAchievement();
        break;
    case A::ARevealMilitaryToOpponents:
        revealToOpponents(a, seat, forward);
        break;

    // ---- decisions and their reminders ----
    case A::ACreateUnresolvedAction:
    case A::ACreateUnresolvedActionBoth:
    case A::ACreateUnresolvedActionAsNext:
    case A::ACreateAggressionLootUnresolvedAction:
    case A::ACreateShortageUnresolvedAction: {
        // The cast is unchecked, so atomics of these types must carry an UnresolvedAction in
        // savedObject. The same pointer identifies the action when the reverse removes it.
        auto* action = static_cast<UnresolvedAction*>(a.savedObject.get());
        // value2 names a second player only for the "Both" type, and a negative value means there
        // is none. If it names the seat itself it is cleared below, otherwise the seat would get
        // the same action twice.
        Player* other = a.type == A::ACreateUnresolvedActionBoth && a.value2 >= 0 ? playerOfId(a.value2) : nullptr;
        if (other == &seat)
            other = nullptr;
        if (forward)
            seat.AddUnresolvedAction(action, a.type == A::ACreateUnresolvedActionAsNext);
        else
            seat.RemoveUnresolvedAction(action);
        if (other) {
            BoardOnly otherBoard(*other);
            if (forward)
                other->AddUnresolvedAction(action, false);
            else
                other->RemoveUnresolvedAction(action);
            other->UpdateInfo(false, false);
        }
        break;
    }
    case A::AResolveUnresolvedAction:
        if (forward)
            seat.ResolveCurrentAction();
        else
            seat.UndoResolveCurrentAction();
        break;
    case A::AResolveWar: {
        auto* war = static_cast<UnresolvedAction*>(a.savedObject.get());
        // Worked out before the war is resolved. The declared card is handled only on the board of
        // the player who started the war; for another seat just the decision itself is resolved or
        // reopened.
        const bool declaredHere = war && war->GetInitiatior() == &seat;
        if (forward) {
            seat.ResolveCurrentWar();
            if (declaredHere)
                seat.DiscardDeclaredWarCard();
        } else {
            seat.UndoResolveCurrentAction();
            if (declaredHere && war->GetMilitary())
                seat.UndiscardDeclaredWarCard(war->GetMilitary()->GetAge());
        }
        break;
    }

    // ---- cards between hands ----
    case A::AStealCivFromHand:
        stealCivilCard(a, seat, forward);
        break;

    // ---- the reveal log ----
    case A::AZorrickLog:
        // A seat without the log skips both directions, so memo1 and memo2 stay untouched.
        if (!seat.HasZorrickLog())
            break;
        if (forward) {
            // Both memos are read before anything is written, as adding an entry may also write
            // the round's line. If the log holds 7 entries and grows to 9, the reverse removes
            // from index 7 on and so drops both.
            a.memo1 = seat.GetZorrickLog()->GetEntriesCount();
            a.memo2 = seat.zorrickLastMarkedRound;
            if (a.value1 == 1)
                seat.AddZorrickLogEntryIndented(a.text1);
            else
                seat.AddZorrickLogEntry(a.text1);
        } else {
            seat.GetZorrickLog()->RemoveEntriesFromIndex(a.memo1);
            // The round's line went with the entries: the next entry of the round writes it again.
            seat.zorrickLastMarkedRound = a.memo2;
        }
        break;

    // Types with no case here change nothing in this function and are not reported.
    default:
        break;
    }
}

// Forward, the tactic being replaced is kept in savedObject; the reverse simply adopts that one
// again. A seat that had no tactic stores null, and the reverse passes that null on.
void Player::adoptTactic(Atomic& a, Player& seat, bool forward) {
    GameSession* game = playerAtomicCardsGameSession();
    if (!game)
        return;
    if (!forward) {
        // The card the seat used before, kept by the forward run.
        seat.DoAdoptTactic(Brask::Ptr<MilitaryCard>(static_cast<MilitaryCard*>(a.savedObject.get())));
        return;
    }
    // Must be read before DoAdoptTactic, after which the session would name the new tactic.
    Brask::Ptr<MilitaryCard> previous = game->GetPlayerTactic(&seat);
    a.savedObject = previous.get();
    Brask::Ptr<MilitaryCard> tactic;
    // A value1 of 1 asks for the tactic exclusive to the seat. Otherwise the common ones are
    // searched by definition and improved mark together, since both versions of one definition may
    // lie there. The search does not stop at a match, so the last fitting copy is taken.
    if (a.value1 == 1) {
        tactic = game->GetCurrentExclusiveTactic(&seat);
    } else {
        // The common copy of the definition with the asked improved mark.
        for (const Brask::Ptr<MilitaryCard>& common : game->GetCommonTactics())
            if (common && common->GetMilitary() == a.military && common->IsImproved() == (a.value2 == 1))
                tactic = common;
    }
    if (!tactic) {
        playerAtomicCardsReport(Brask::String::Format("Atomic %d of %s: no tactic %s to adopt", (int)a.type, seat.GetName().c_str(),
                                     a.military ? a.military->GetIdentifier().c_str() : "-"));
        return;
    }
    seat.DoAdoptTactic(tactic);
}

void Player::improveTactic(Player& seat, bool forward) {
    Brask::Ptr<MilitaryCard> tactic = seat.GetTactic();
    if (!tactic)
        return playerAtomicCardsReport(Brask::String::Format("Player %s has no tactic to improve", seat.GetName().c_str()));
    // The mark is set to the direction itself: on when run forward, off in reverse. The atomic
    // must thus be used only on a tactic that was not improved before.
    tactic->SetImproved(forward);
    // Every other holder of the tactic counts it improved too (the images
    // are the executor's); their shown values follow.
    GameSession* game = playerAtomicCardsGameSession();
    // Up to version 259 the work ends with the mark. From 260 on, the other players with a token
    // on this tactic are refreshed too.
    if (!game || game->GetVersion() <= 259)
        return;
    // A token may be null or have no player, and the acting seat is left out of this refresh.
    for (const auto& token : tactic->GetTacticTokens())
        if (Player* holder = token ? token->GetPlayer() : nullptr; holder && holder != &seat)
            holder->UpdateInfo(false, false);
}

// Moves the war card between the hand and the seat's declared slot, with value1 as the hand
// position in both directions.
void Player::playWar(Atomic& a, Player& seat, bool forward) {
    HandManager* hand = seat.GetHandManager();
    if (forward) {
        Brask::Ptr<MilitaryCard> card(hand->GetMilitaryCardOnIndex(a.value1));
        if (!card)
            return playerAtomicCardsReport(Brask::String::Format("Atomic %d of %s: no war card at %d", (int)a.type,
                                                seat.GetName().c_str(), a.value1));
        // The slot takes the card before the hand gives it up, and the reverse fills the hand
        // before clearing the slot, so between the steps the card is not left without a place.
        seat.SetDeclaredWarCard(card);
        hand->RemoveCardFromHand(card.get());
    } else {
        Brask::Ptr<MilitaryCard> card(seat.GetDeclaredWarCard());
        if (!card)
            return playerAtomicCardsReport(Brask::String::Format("Player %s has no declared war to take back", seat.GetName().c_str()));
        hand->AddMilitaryCardOnIndex(card.get(), a.value1);
        seat.SetDeclaredWarCard(nullptr);
    }
}

// value2 is the victim's id and value1 the card's position in the victim's hand. The reverse walks
// the same path with the hands exchanged.
void Player::stealCivilCard(Atomic& a, Player& seat, bool forward) {
    Player* victim = playerOfId(a.value2);
    HandManager* own = seat.GetHandManager();
    HandManager* theirs = victim ? victim->GetHandManager() : nullptr;
    if (!theirs)
        return playerAtomicCardsReport(Brask::String::Format("Atomic %d: player %d has no hand", (int)a.type, a.value2));
    HandManager& from = forward ? *theirs : *own;
    // Forward the position is the recorded one in the victim's hand. In reverse the card has to be
    // found in the seat's own hand, where value1 means nothing, so the position is mapped.
    const int index = forward ? a.value1 : boardHandIndex(a, seat, false);
    // Tested before the take, so that a failed lookup leaves both hands unchanged.
    if (!from.GetCivilCardOnIndex(index))
        return playerAtomicCardsReport(Brask::String::Format("Atomic %d: no civil card at %d", (int)a.type, index));
    Brask::Ptr<CivilCard> card(from.TakeCivilCardOnIndex(index));
    // The thief's hand gets the card without a position, but the victim gets it back exactly at
    // value1, so positions recorded by earlier atomics still fit when those are reversed in turn.
    if (forward)
        own->AddCivilCard(card.get());
    else
        theirs->AddCivilCardOnIndex(card.get(), a.value1);
    victim->UpdateInfo(false, false);
}

} // namespace VURN
