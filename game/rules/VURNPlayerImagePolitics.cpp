// Whether the player may play a political military card: an aggression or a
// war against a given player, or any card in the politics phase; what a war
// or aggression costs; and whether a defender withstands an attack.
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"

#include <algorithm>

namespace VURN {

namespace {

// A pact of the image that forbids attacks and has the target on its other side.
bool protectedByPact(const PlayerImage& image, const PlayerImage& target) {
    // Only the pact list of the first image is searched, so a pact counts when the attacker's own
    // image holds it.
    const Player* self = image.GetPlayer();
    const Player* other = target.GetPlayer();
    for (const auto& pact : image.pacts) {
        if (!pact || !pact->military || !pact->military->IsPactNoAggressionOrWar())
            continue;
        const Player* a = pact->sideA.get();
        const Player* b = pact->sideB.get();
        // The side facing this player, or null when the player is on neither side. With A = self
        // and B = target it yields B, which matches; a pact between two other players yields null
        // and protects nobody.
        const Player* opposite = b == self ? a : a == self ? b : nullptr;
        if (opposite && opposite == other)
            return true;
    }
    return false;
}

bool hasMannedUrbanUpToAge(const PlayerImage& target, int maxAge) {
    // Walks the enum values from TT_LAB to TT_ARENA, so the urban types must stay contiguous. The
    // age is capped at the last slot column, and a negative maxAge finds nothing.
    for (int type = CivilConsts::TT_LAB; type <= CivilConsts::TT_ARENA; ++type)
        for (int age = 0; age <= std::min(maxAge, PlayerImage::kAges - 1); ++age) {
            const TechSlot& slot = target.GetSlot(type, age);
            if (slot.developed && slot.workers >= 1)
                return true;
        }
    return false;
}

bool kidnappingPossible(const PlayerImage& image, const PlayerImage& target) {
    // The attacker needs room for one more civil card and must be allowed to take at least one
    // card the target holds.
    if (!image.CanHaveMoreCivilCards())
        return false;
    for (const Brask::Ptr<CivInHand>& entry : target.civilHand)
        if (entry->civil && image.CanTakeCivil(entry->civil))
            return true;
    return false;
}

// The images of the session's other seats, by seat index.
template <typename Test>
bool anyOtherPlayer(const PlayerImage& image, Test test) {
    // Without a session there are no opponents to test, so every question asked through here is
    // answered no.
    GameSession* session = GetVURNGameSession();
    if (!session)
        return false;
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        Player* seat = session->GetVURNPlayer(i);
        // The test receives a non-null image of a seat other than the asking player, and the
        // search stops at the first seat that passes.
        if (seat && seat != image.GetPlayer() && seat->GetPlayerImage() && test(seat->GetPlayerImage()))
            return true;
    }
    return false;
}

} // namespace

// The defender's leader sets the surcharge. A card costing 2 costs 4 against SOLVARI_BELCARO and 5
// against SOLVARI_BELCARO_2; a null target leaves the plain cost.
int PlayerImage::GetWarOrAggressionMilitaryCost(const Military* card, const PlayerImage* target) const {
    const int cost = card ? card->GetPlayCost() : 0;
    const Civil* defenderLeader = target ? target->leader : nullptr;
    if (Rules::Is(defenderLeader, "SOLVARI_BELCARO"))
        return 2 * cost;
    if (Rules::Is(defenderLeader, "SOLVARI_BELCARO_2"))
        return cost + 3;
    return cost;
}

// Finds the strongest single manned unit and adds the sacrifice bonus to it. With no manned unit
// of positive strength the result is 0, so the bonus is never granted by itself.
int PlayerImage::GetMaxStrengthBonusForHimejiCastle(bool attacker) const {
    if (!HasAWonder("HIMEJI_CASTLE"))
        return 0;
    int best = 0;
    for (int type = TT_INFANTRY; type <= TT_AIR_FORCE; ++type)
        for (int age = 0; age < kAges; ++age) {
            const TechSlot& slot = GetSlot(type, age);
            if (slot.developed && slot.workers >= 1 && slot.civil)
                best = std::max(best, (int)slot.civil->GetStrength());
        }
    return best == 0 ? 0 : best + GetHimejiBonusStrengthForSacrificing(attacker);
}

bool PlayerImage::CanPlayAggressionTo(Military* card, PlayerImage* target, bool ignoreActions) {
    if (!card || !target)
        return false;
    // The attacker must be strictly stronger, counting the castle's best sacrifice.
    const int attack = GetStrengthForAttackOnPlayer(target, nullptr);
    const int defence = target->GetStrengthForDefenseAgainstPlayer(this, false);
    // A tie goes to the defender: attack 10 with a castle bonus of 3 against defence 13 is
    // refused, against defence 12 it goes on.
    if (attack + GetMaxStrengthBonusForHimejiCastle(true) <= defence)
        return false;
    const int cost = GetWarOrAggressionMilitaryCost(card, target);
    // An attacker led by either Belcaro card can start no aggression at all, whoever the target
    // is.
    if (protectedByPact(*this, *target) || HasBelcaro())
        return false;
    const Brask::String& id = card->GetIdentifier();
    // From here on the target must have something the card can act on. Raids and plunders are
    // matched by prefix so that all cards of the family share one test; an identifier not listed
    // passes without one.
    if (id.getSubString(0, 5) == "RAID_") {
        if (!hasMannedUrbanUpToAge(*target, card->GetAge()))
            return false;
    } else if (id.getSubString(0, 8) == "PLUNDER_") {
        if (target->resources == 0 && target->food == 0)
            return false;
    } else if (id == "ANNEX") {
        if (target->colonies.empty())
            return false;
    } else if (id == "INFILTRATE") {
        if (!target->leader && !target->wonderUnderConstruction)
            return false;
    } else if (id == "SPY") {
        if (target->sciencePoints == 0)
            return false;
    } else if (id == "ARMED_INTERVENTION") {
        if (target->culturePoints == 0)
            return false;
    } else if (id == "KIDNAPPING") {
        if (!kidnappingPossible(*this, *target))
            return false;
    }
    // ignoreActions waives only this last comparison; strength, pacts and the target's holdings
    // have been checked by now.
    return ignoreActions || militaryActions >= cost;
}

// Unlike an aggression, a war is not tested for strength here. The attacker may have one declared
// war at a time.
bool PlayerImage::CanDeclareWarTo(Military* card, PlayerImage* target, bool ignoreActions) const {
    if (!card || !target || GetWarDeclaredByMe() || HasBelcaro())
        return false;
    ConcludedPact* sovereignty = target->GetPact("LOSS_OF_SOVEREIGNITY");
    // The pact shields only the player on side B, and does so against every attacker, not just the
    // partner on side A.
    if (sovereignty && sovereignty->sideB.get() == target->GetPlayer())
        return false;
    if (protectedByPact(*this, *target))
        return false;
    return ignoreActions || militaryActions >= GetWarOrAggressionMilitaryCost(card, target);
}

// Picks the rule set by the card's kind; a null card or one of another kind is refused.
bool PlayerImage::CanPlayAggressionOrWarTo(Military* card, PlayerImage* target, bool ignoreActions) {
    if (card && card->IsWar())
        return CanDeclareWarTo(card, target, ignoreActions);
    if (card && card->IsAggression())
        return CanPlayAggressionTo(card, target, ignoreActions);
    return false;
}

bool PlayerImage::HasAValidOpponentForAggression(Military* card, bool ignoreActions) {
    return anyOtherPlayer(*this, [&](PlayerImage* other) { return CanPlayAggressionTo(card, other, ignoreActions); });
}

bool PlayerImage::CanPlayPolitics(Military* card, bool ignoreActions) {
    if (!card)
        return false;
    // This leader lifts every restriction by type, so the check must come before the switch.
    if (Rules::Is(leader, "VORPELIUS"))
        return true;
    switch (card->GetType()) {
    case Military::MCT_EVENT:
    case Military::MCT_COLONY:
    case Military::MCT_PACT:
    case Military::MCT_VIRTUAL:
        return true;
    // Aggressions and wars are playable when at least one other seat is a legal target; the types
    // above need no target.
    case Military::MCT_AGGRESSION:
        return HasAValidOpponentForAggression(card, ignoreActions);
    case Military::MCT_WAR:
        return anyOtherPlayer(*this, [&](PlayerImage* other) { return CanDeclareWarTo(card, other, ignoreActions); });
    default:
        return false;
    }
}

// Answers whether the attack would be possible with all actions available: the unspent count is
// waived, then the cost is held against the player's total.
bool PlayerImage::CanPlayAggressionWithFullMilActions(Military* card, PlayerImage* target) {
    return CanPlayAggressionTo(card, target, true) &&
           GetMilitaryActionsTotal() >= GetWarOrAggressionMilitaryCost(card, target);
}

bool PlayerImage::CanDeclareWarWithFullMilActions(Military* card, PlayerImage* target) const {
    return CanDeclareWarTo(card, target, true) && GetMilitaryActionsTotal() >= GetWarOrAggressionMilitaryCost(card, target);
}

bool PlayerImage::CanSurviveAggressionByPlayer(PlayerImage* attacker, Civil* card, bool anyCardCounts) {
    // With nobody attacking there is nothing to withstand.
    if (!attacker)
        return true;
    return CanSurviveAggressionByPlayerWithStrength(attacker, attacker->GetStrengthForAttackOnPlayer(this, card),
                                                    anyCardCounts);
}

// A tie is survived.
bool PlayerImage::CanSurviveAggressionByPlayerWithStrength(PlayerImage* attacker, int strength, bool anyCardCounts) {
    // The best defence the player could raise: base strength, cards and one castle sacrifice. For
    // example 12 + 6 + 3 = 21 survives an attack of 21 but not of 22.
    return GetStrengthForDefenseAgainstPlayer(attacker, false) + GetMaximumDefenseFromCards(anyCardCounts) +
               GetMaxStrengthBonusForHimejiCastle(false) >=
           strength;
}

// One worker on any developed unit technology is enough; strength plays no part.
bool PlayerImage::CanDoColonisation() const {
    for (int type = TT_INFANTRY; type <= TT_AIR_FORCE; ++type)
        for (int age = 0; age < kAges; ++age) {
            const TechSlot& slot = GetSlot(type, age);
            if (slot.developed && slot.civil && slot.workers >= 1)
                return true;
        }
    return false;
}

void PlayerImage::RemoveColony(Military* card) {
    // Matches the card by pointer and removes at most one entry; a card that is not among the
    // colonies changes nothing.
    auto entry = std::find(colonies.begin(), colonies.end(), card);
    if (entry != colonies.end())
        colonies.erase(entry);
}

} // namespace VURN
