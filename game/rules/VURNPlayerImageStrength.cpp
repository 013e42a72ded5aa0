// Military strength: units, the armies a tactic forms, and every other
// source; the strength against one player, for colonising and the castle.
#include "VURNPlayerImage.h"

#include "BraskStringManager.h"
#include "VURNStrings.h"
#include "VURNConcludedPact.h"
#include "VURNPlayer.h"
#include "VURNRulesContext.h"

#include <algorithm>
#include <cstring>

namespace VURN {

using Rules::Is;

namespace {

// Position in this array is the row in the unit tables, and it matches the argument of
// GetTacticRequirements: 0 infantry, 1 cavalry, 2 artillery. Row 3 of a table is not listed here,
// because it holds farm workers and is filled under KELDORN alone.
constexpr int kUnitRows[] = {CivilConsts::TT_INFANTRY, CivilConsts::TT_CAVALRY, CivilConsts::TT_ARTILLERY};

// A negative second effect is a marker, not a strength. It means each army is valued by the age of
// its units. With zero or more, the same effect is the strength of an outdated army. A null tactic
// counts as not age dependent.
bool ageDependent(const Military* tactic) { return tactic && tactic->GetGenericEffect(1) < 0; }

// Air units are read from the age 3 slot alone, so they are a single number and need no row in the
// tables.
int airForceCount(const PlayerImage& image, int mode) {
    return image.GetSlot(CivilConsts::TT_AIR_FORCE, 3).GetNPeople(mode);
}

} // namespace

// Slots without a card are skipped, since GetStrength is read from the card. The mode decides
// which workers GetNPeople counts, so one loop serves both the full rating and a marked selection.
int PlayerImage::CountStrengthFromUnits(int mode) const {
    int sum = 0;
    for (int type = TT_INFANTRY; type <= TT_AIR_FORCE; ++type)
        for (int age = 0; age < kAges; ++age) {
            const TechSlot& slot = GetSlot(type, age);
            if (slot.civil)
                sum += slot.GetNPeople(mode) * slot.civil->GetStrength();
        }
    return sum;
}

// Adds up the sources one by one and, when details are wanted, writes a line beside each. The sum
// itself does not depend on the details flag. The method is not const because the tactic part may
// take the leader off for a while.
int PlayerImage::CountStrengthRating(bool details, int mode) {
    RatingDetails* d = DetailsFor(details);
    int e = CountStrengthFromUnits(mode);
    // Indexed by type minus TT_INFANTRY, so the range up to TT_AIR_FORCE must stay at four types
    // or this array overflows.
    int units[4] = {};
    for (int type = TT_INFANTRY; type <= TT_AIR_FORCE; ++type)
        for (int age = 0; age < kAges; ++age)
            if (GetSlot(type, age).civil)
                units[type - TT_INFANTRY] += GetSlot(type, age).GetNPeople(mode);
    const int allUnits = units[0] + units[1] + units[2] + units[3];
    if (d && e > 0)
        d->AddWithCardColor(e, "det-str-units", allUnits, GetSlot(TT_INFANTRY, 0).civil);
    if (tactic) {
        const bool bonus = tacticImproved;
        const int withLeader = CountStrengthFromTactics(tactic, bonus, mode, details);
        e += withLeader;
        // For the details the tactic is counted a second time without the leader, and the
        // difference is what her extra unit is worth. This is skipped when no details are wanted,
        // as the sum already has its value.
        if (d && HasALeader("VILANNE_PENTROSA")) {
            // The count just made left the chosen unit kind in armyCountScratch. It is kept over
            // the second count and put back, because the text below names that kind.
            const int scratch = armyCountScratch;
            int without = 0;
            {
                // The inner block ends the removal before the leader's name is read below; without
                // it the leader would still be off at that point.
                ScopedLeaderRemoval removal(*this);
                without = CountStrengthFromTactics(tactic, bonus, mode, false);
            }
            armyCountScratch = scratch;
            Brask::StringManager* texts = GS();
            const Brask::String name = leader->GetMsgName();
            if (without == withLeader)
                d->AddBuiltAddition(texts ? texts->Msg("det-str-tactic-pentrosa-none", name)
                                          : Brask::String("det-str-tactic-pentrosa-none"));
            else
                d->AddBuiltAddition(texts ? texts->Msg("det-str-tactic-pentrosa-doubles", scratch,
                                                       withLeader - without, name)
                                          : Brask::String("det-str-tactic-pentrosa-doubles"));
        }
    }
    // One point for each unit in the first and third counter: with 3 and 2 of them the wall gives
    // 5. Units of the other two types add nothing here.
    if (HasAWonder("GREAT_WALL")) {
        const int v = units[0] + units[2];
        e += v;
        if (d && v > 0)
            d->Add(v, "det-str-wall", GetWonder("GREAT_WALL"), units[0], units[2]);
    }
    if (HasALeader("DEMARION_THE_GREAT")) {
        e += allUnits;
        if (d && allUnits > 0)
            d->Add(allUnits, "det-str-demarion", leader, allUnits);
    }
    // Counts kinds, not units. With units of {3, 0, 1, 0} two kinds are present and the bonus is
    // 4, however many units each kind has.
    if (HasRostavel()) {
        int kinds = 0;
        for (int u : units)
            kinds += u > 0 ? 1 : 0;
        e += 2 * kinds;
        if (d && kinds != 0)
            d->Add(2 * kinds, "det-str-rostavel", leader, kinds);
    }
    if (HasALeader("SAVETTE_OF_VELLOR"))
        e += CountStrengthForSavetteOfVellor(details);
    if (HasALeader("ULMARID") && ulmaridMode == 1) {
        e += 2;
        if (d)
            d->Add(2, "det-str-ulmarid", leader);
    }
    // A null entry counts as 0 here, and so it does among the colonies and wonders below. The
    // details list positive values only, while the sum takes whatever value the card gives.
    for (Civil* special : specialTechs) {
        const int v = special ? special->GetStrength() : 0;
        e += v;
        if (d && v > 0)
            d->Add(v, "det-str-card", special);
    }
    e += CountStrengthFromUrbanBuildings(details);
    for (Military* colony : colonies) {
        const int v = colony ? colony->GetStrength() : 0;
        e += v;
        if (d && v > 0)
            d->Add(v, "det-str-colony", colony);
    }
    for (Civil* wonder : finishedWonders) {
        const int v = wonder ? wonder->GetStrength() : 0;
        e += v;
        if (d && v > 0)
            d->Add(v, "det-str-wonder", wonder);
    }
    if (leader) {
        // The dictator's strength is held by the player and not by the card, so it is 0 when the
        // image has no player.
        const int v = Is(leader, "DICTATOR") ? (GetPlayer() ? GetPlayer()->GetDictatorStrength() : 0)
                                               : leader->GetStrength();
        e += v;
        if (d && v > 0)
            d->Add(v, "det-str-leader", leader);
        else if (d && HasALeader("KALVIRANDUS"))
            d->Add(kalvirandusValue, "det-str-leader", leader);
    }
    if (government) {
        const int v = government->GetStrength();
        e += v;
        if (d && v > 0)
            d->Add(v, "det-str-card", government);
    }
    Player* me = GetPlayer();
    if (ConcludedPact* pact = GetPact("MILITARY_ALLIANCE")) {
        e += 3;
        if (d)
            d->Add(3, "det-str-pact", pact->military, pact->GetOtherPlayer(me));
    }
    // Only side B of this pact is protected and gets the 4; side A gets nothing from it. The
    // attack and defence methods below take the same amounts off again, so a change here has to be
    // made there too.
    if (ConcludedPact* pact = GetPact("PROMISE_OF_MILITARY_PROTECTION"); pact && pact->sideB.get() == me) {
        e += 4;
        if (d)
            d->Add(4, "det-str-pactB", pact->military, pact->GetOtherPlayer(me));
    }
    // The test is for non-zero, so a negative scenario bonus lowers the strength and is listed as
    // well.
    if (const int bonus = me ? me->GetStrengthBonus() : 0; bonus != 0) {
        e += bonus;
        if (d)
            d->Add(bonus, HasFlag("bonusStrength") ? "det-str-scenario" : "det-str-scenario-dynamic");
    }
    if (HasFlag("strengthPerUrban")) {
        const int v = GetAllUrbanBuildingsCount();
        e += v;
        if (d)
            d->AddWithCardColor(v, "det-str-scenario-urban", v, GetSlot(TT_LAB, 0).civil);
    }
    if (HasFlag("strengthPerUnit")) {
        e += allUnits;
        if (d)
            d->AddWithCardColor(allUnits, "det-str-scenario-units", allUnits, GetSlot(TT_INFANTRY, 0).civil);
    }
    // Negative contributions can pull the sum below zero; the rating stops at 0.
    return std::max(e, 0);
}

Brask::String PlayerImage::GetStrengthRatingDetails() {
    // The scope has to be open before the count runs, since the count writes its lines into it.
    // The number returned by the count is not needed here.
    RatingDetailsScope scope(*this);
    CountStrengthRating(true, UCM_ALL);
    return scope.Get().BuildText("det-str-none");
}

// Arenas give their strength once per worker. The text takes its card colour from the developed
// arena of the highest age, which is the last one the loop meets.
int PlayerImage::CountStrengthFromUrbanBuildings(bool details) {
    RatingDetails* d = DetailsFor(details);
    int s = 0;
    Civil* last = nullptr;
    for (int age = 0; age < kAges; ++age) {
        const TechSlot& slot = GetSlot(TT_ARENA, age);
        if (!slot.developed)
            continue;
        last = slot.civil;
        s += slot.GetStrength() * slot.workers;
    }
    if (d && s > 0)
        d->AddWithCardColor(s, "det-str-arenas", last);
    if (HasALeader("LUSANE_LUDRAN")) {
        int bonus = 0;
        // Runs from age 3 downwards and stops at the first lab with a worker, so the bonus is the
        // highest manned age and not a sum. Labs manned in ages 0 and 2 give 2; a lab of age 0
        // alone gives nothing.
        for (int age = 3; age >= 1 && bonus == 0; --age)
            bonus = GetSlot(TT_LAB, age).IsManned() ? age : 0;
        s += bonus;
        if (d)
            d->AddWithAgeAndCardColor(bonus, "det-str-labs-with", leader, bonus, GetSlot(TT_LAB, 0).civil);
    }
    return s;
}

// Turns happy faces into strength. A temple counts its faces per worker, and the basilica adds one
// more to each: two workers on a temple of 2 faces give (2 + 1) * 2 = 6. People are counted with
// UCM_ALL, whatever mode the caller's rating uses.
int PlayerImage::CountStrengthForSavetteOfVellor(bool details) {
    const int b = HasBasilica() ? 1 : 0;
    int t = 0;
    for (int age = 0; age < kAges; ++age) {
        const TechSlot& slot = GetSlot(TT_TEMPLE, age);
        t += (slot.GetHappy() + b) * slot.GetNPeople(UCM_ALL);
    }
    int g = government ? government->GetSmiles() : 0;
    // The basilica improves a government that already has a face; one without any gets nothing
    // from it. A government with 1 face thus counts 2 with the basilica.
    if (g >= 1)
        g += b;
    const int r = t + g;
    RatingDetails* d = DetailsFor(details);
    if (!d || r <= 0)
        return r;
    Civil* temple = GetSlot(TT_TEMPLE, 0).civil;
    Civil* basilica = Rules::CivilCard("ST_PETERS_BASILICA");
    // The total is above zero here, so at least one part contributes. The branches choose a text
    // by which part does, and the basilica is named only when it is owned.
    if (t >= 1 && g <= 0) {
        if (b)
            d->AddWithCardColor(r, "det-str-savette-temples-basilica", leader, basilica, temple);
        else
            d->AddWithCardColor(r, "det-str-savette-temples", leader, temple);
    } else if (g >= 1 && t <= 0) {
        if (b)
            d->Add(r, "det-str-savette-gov-basilica", leader, government, basilica);
        else
            d->Add(r, "det-str-savette-gov", leader, government);
    } else if (t >= 1 && g >= 1) {
        if (b)
            d->AddWithCardColor(r, "det-str-savette-both-basilica", leader, government, basilica, temple);
        else
            d->AddWithCardColor(r, "det-str-savette-both", leader, government, temple);
    }
    return r;
}

// Fills the table from which armies are formed. For an age dependent tactic the column is the age
// of the units. Otherwise column 0 holds all units and column 1 the modern ones among them, so
// column 1 never exceeds column 0, and columns 2 and 3 stay 0.
void PlayerImage::CountNumberOfModernAndAntiquateUnits(Military* tactic, int mode, int table[4][4],
                                                        int& air) const {
    std::memset(table, 0, sizeof(int) * 16);
    const bool byAge = ageDependent(tactic);
    const int tacticAge = tactic ? tactic->GetAge() : 0;
    for (int age = 0; age < kAges; ++age)
        for (int row = 0; row < 3; ++row) {
            const TechSlot& slot = GetSlot(kUnitRows[row], age);
            const int n = slot.GetNPeople(mode);
            if (byAge) {
                table[row][age] += n;
            } else {
                table[row][0] += n;
                // A unit is modern when it is at most one age behind the tactic. For a tactic of
                // age 3 these are units of ages 2 and 3; for age 1 every unit is modern.
                if (tacticAge - age < 2)
                    table[row][1] += n;
            }
        }
    air = airForceCount(*this, mode);
    if (!HasALeader("KELDORN"))
        return;
    const int version = Rules::Version();
    for (int age = 0; age < kAges; ++age) {
        const int n = GetSlot(TT_FARM, age).GetNPeople(mode);
        table[3][0] += n;
        // Before version 279 a farm worker is modern by the age of the farm, like a unit. From
        // then on the tactic's age alone decides: with a tactic of age 2, no farm worker is
        // modern, while an age 1 farm's workers were before.
        if (!byAge && (version < 279 ? tacticAge - age < 2 : tacticAge < 2))
            table[3][1] += n;
    }
}

// The meaning of the result follows the table. For an age dependent tactic the index is the army's
// age; otherwise armies[0] is all armies and armies[1] the modern ones among them. airArmies
// counts those of the same armies that also have an air unit. Without a tactic all are 0.
void PlayerImage::CountNumberOfArmiesFromTactics(Military* tactic, bool bonus, int table[4][4], int air,
                                                 int armies[4], int airArmies[4]) {
    for (int i = 0; i < 4; ++i)
        armies[i] = airArmies[i] = 0;
    if (!tactic)
        return;
    // This leader adds one unit of a kind the player already has. Each kind is tried on a copy of
    // the table and the strongest outcome is kept. If no kind can be tried, the armies stay at the
    // zeros set above.
    if (HasALeader("VILANNE_PENTROSA")) {
        // The leader must be off while the trials run. The calls below come back into this method
        // and would otherwise enter this branch again without end.
        ScopedLeaderRemoval removal(*this);
        armyCountScratch = -1;
        const bool byAge = ageDependent(tactic);
        // The fourth kind is the air unit, which could be the extra one only before version 286.
        const int kinds = Rules::Version() < 286 ? 4 : 3;
        int best = -999;
        for (int kind = 0; kind < kinds; ++kind) {
            int trial[4][4];
            std::memcpy(trial, table, sizeof(trial));
            int trialAir = air;
            if (kind == 3) {
                if (air == 0)
                    continue;
                trialAir = air + 1;
            } else if (byAge) {
                int column = -1;
                // The extra unit joins the highest age in which this kind is present: a row of {2,
                // 0, 1, 0} becomes {2, 0, 2, 0}.
                for (int c = 3; c >= 0 && column < 0; --c)
                    column = trial[kind][c] > 0 ? c : -1;
                if (column < 0)
                    continue;
                trial[kind][column] += 1;
            } else if (trial[kind][1] > 0) {
                // A modern unit is also one of all units, so both columns grow. Raising column 1
                // alone would break the rule that it is a part of column 0.
                trial[kind][0] += 1;
                trial[kind][1] += 1;
            } else if (trial[kind][0] > 0) {
                trial[kind][0] += 1;
            } else {
                continue;
            }
            int a[4], aa[4];
            CountNumberOfArmiesFromTactics(tactic, bonus, trial, trialAir, a, aa);
            const int strength = CountStrengthFromTactics(tactic, bonus, trial, trialAir, false);
            // A strict comparison, so on equal strength the earlier kind stays. The start value of
            // -999 lets the first kind tried win even when it yields no army at all.
            if (strength > best) {
                best = strength;
                armyCountScratch = kind;
                std::memcpy(armies, a, sizeof(a));
                std::memcpy(airArmies, aa, sizeof(aa));
            }
        }
        return;
    }
    const int reqI = tactic->GetTacticRequirements(0);
    const int reqC = tactic->GetTacticRequirements(1);
    const int reqA = tactic->GetTacticRequirements(2);
    const bool welmar = HasALeader("WELMAR_TEMRIC");
    const bool keldorn = HasALeader("KELDORN");
    // Two mounted units make an army here, and the tactic's requirements are not read. A leftover
    // unit moves down to the next lower age, so a mixed army has the age of its older unit.
    // Cavalry of 1 in age 2 and 1 in age 0 gives one army of age 0.
    if (ageDependent(tactic)) {
        int carry = 0;
        int airLeft = air;
        for (int age = 3; age >= 0; --age) {
            const int c = table[1][age] + (welmar ? table[0][age] : 0) + carry;
            armies[age] = c / 2;
            carry = c % 2;
        }
        // Air units go to the armies of the highest age first, where doubling is worth most.
        for (int age = 3; age >= 0; --age) {
            airArmies[age] = std::min(armies[age], airLeft);
            airLeft -= airArmies[age];
        }
        return;
    }
    for (int c = 0; c < 2; ++c) {
        // The start value is an upper limit that each requirement lowers; a requirement of 0 sets
        // no limit and also avoids dividing by zero.
        int n = 999;
        const int farm = keldorn ? table[3][c] : 0;
        if (reqI >= 1)
            n = std::min(n, (table[0][c] + farm) / reqI);
        // Infantry may stand in for cavalry but not the reverse, so the infantry limit above still
        // holds and a joint limit is added. With needs of 1 and 2, and 4 infantry and 1 cavalry,
        // the limits are 4 and 5 / 3 = 1, which gives one army.
        if (welmar) {
            if (reqI + reqC >= 1)
                n = std::min(n, (table[0][c] + table[1][c]) / (reqI + reqC));
        } else if (reqC >= 1) {
            n = std::min(n, table[1][c] / reqC);
        }
        if (reqA >= 1)
            n = std::min(n, (table[2][c] + farm) / reqA);
        // Farm workers were offered to infantry and artillery separately; this joint limit keeps
        // one worker from filling both places. With needs of 1 and 1, one unit of each and 2 farm
        // workers, the single limits are 3 but the joint one is 4 / 2 = 2.
        if (keldorn && reqI + reqA >= 1)
            n = std::min(n, (table[0][c] + table[2][c] + farm) / (reqI + reqA));
        armies[c] = n;
        // Both columns draw on the same air units. As the modern armies are a part of all armies,
        // this amounts to giving air to modern armies first and the rest to old ones.
        airArmies[c] = std::min(n, air);
    }
}

int PlayerImage::CountStrengthFromTactics(Military* tactic, bool bonus, int table[4][4], int air, bool details) {
    if (!tactic)
        return 0;
    int armies[4], airArmies[4];
    CountNumberOfArmiesFromTactics(tactic, bonus, table, air, armies, airArmies);
    RatingDetails* d = DetailsFor(details);
    const int a = tactic->GetGenericEffect(0);
    const int o = tactic->GetGenericEffect(1);
    const int b = bonus ? 1 : 0;
    DataLoader* loader = DataLoader::GetInstance();
    Civil* airCard = loader ? loader->TouchCertainCivil(TT_AIR_FORCE, 3) : nullptr;
    if (ageDependent(tactic)) {
        int strength = 0;
        for (int i = 3; i >= 0; --i) {
            // An army with an air unit appears in both counts and so is worth double. With a first
            // effect of 2 and no improvement, an age 3 army with air gives (2 + 3) * 2 = 10.
            strength += (a + b + i) * (armies[i] + airArmies[i]);
            if (!d)
                continue;
            if (airArmies[i] > 0)
                d->AddWithAge(2 * (a + b + i) * airArmies[i], "det-str-tactic-age-dependent-air", airArmies[i],
                              tactic, airCard, i);
            if (armies[i] > airArmies[i])
                d->AddWithAge((armies[i] - airArmies[i]) * (a + b + i), "det-str-tactic-age-dependent",
                              armies[i] - airArmies[i], tactic, i);
        }
        return strength;
    }
    const int all = armies[0], modern = armies[1], allAir = airArmies[0], modernAir = airArmies[1];
    if (d) {
        Civil* pelo = Rules::CivilCard("PELO_RUVO");
        if (modernAir > 0) {
            if (b)
                d->Add(2 * modernAir * (a + b), "det-str-tactic-pelo-air", modernAir, tactic, airCard, pelo);
            else
                d->Add(2 * modernAir * (a + b), "det-str-tactic-air", modernAir, tactic, airCard);
        }
        if (modern > modernAir) {
            if (b)
                d->Add((modern - modernAir) * (a + b), "det-str-tactic-pelo", modern - modernAir, tactic, pelo);
            else
                d->Add((modern - modernAir) * (a + b), "det-str-tactic", modern - modernAir, tactic);
        }
        const int oldAir = allAir - modernAir;
        if (oldAir > 0)
            d->Add(2 * oldAir * (o + b), "det-str-tactic-old-air", oldAir, tactic, airCard);
        // The old armies with air were listed above, so they come off together with the modern
        // ones.
        const int old = all - modern - oldAir;
        if (old > 0)
            d->Add(old * (o + b), "det-str-tactic-old", old, tactic);
    }
    // With strengths 5 and 3, no improvement, three armies of which two are modern, and one air
    // unit, this is (2 + 1) * 5 + (3 + 1 - 2 - 1) * 3 = 18. The detail lines above have to add up
    // to the same number.
    return (modern + modernAir) * (a + b) + (all + allAir - modern - modernAir) * (o + b);
}

int PlayerImage::CountStrengthFromTactics(Military* tactic, bool bonus, int mode, bool details) {
    if (!tactic)
        return 0;
    int table[4][4];
    int air = 0;
    CountNumberOfModernAndAntiquateUnits(tactic, mode, table, air);
    return CountStrengthFromTactics(tactic, bonus, table, air, details);
}

int PlayerImage::CountStrengthFromCurrentTactics(int mode, bool details) {
    return tactic ? CountStrengthFromTactics(tactic, tacticImproved, mode, details) : 0;
}

int PlayerImage::CountStrengthFromCurrentTacticsWithoutLeader(int mode) {
    // These are the leaders that change how armies are formed in the methods above. For any other
    // leader the count is the same either way, so the leader is left in place.
    if (HasALeader("WELMAR_TEMRIC") || HasALeader("KELDORN") || HasALeader("VILANNE_PENTROSA")) {
        ScopedLeaderRemoval removal(*this);
        return CountStrengthFromCurrentTactics(mode, false);
    }
    return CountStrengthFromCurrentTactics(mode, false);
}

// One entry per army with its full strength, so the entries add up to what
// CountStrengthFromTactics returns. They are grouped by kind of army and are not sorted by
// strength. Without a tactic the list is empty.
std::vector<int> PlayerImage::GetListOfArmiesFromTactic(int mode) {
    std::vector<int> list;
    if (!tactic)
        return list;
    int table[4][4];
    int air = 0;
    CountNumberOfModernAndAntiquateUnits(tactic, mode, table, air);
    int armies[4], airArmies[4];
    CountNumberOfArmiesFromTactics(tactic, tacticImproved, table, air, armies, airArmies);
    const int a = tactic->GetGenericEffect(0), o = tactic->GetGenericEffect(1), k = tacticImproved ? 1 : 0;
    if (ageDependent(tactic)) {
        for (int i = 0; i < 4; ++i) {
            // The counts are held at 0 before the cast, since a negative number would become a
            // huge size.
            list.insert(list.end(), (size_t)std::max(airArmies[i], 0), 2 * (a + k + i));
            list.insert(list.end(), (size_t)std::max(armies[i] - airArmies[i], 0), a + k + i);
        }
        return list;
    }
    const int all = armies[0], modern = armies[1], allAir = airArmies[0], modernAir = airArmies[1];
    list.insert(list.end(), (size_t)std::max(modernAir, 0), 2 * (a + k));
    list.insert(list.end(), (size_t)std::max(allAir - modernAir, 0), 2 * (o + k));
    list.insert(list.end(), (size_t)std::max(modern - modernAir, 0), a + k);
    list.insert(list.end(), (size_t)std::max(all - modern - (allAir - modernAir), 0), o + k);
    return list;
}

// For each column of the table, tells how many units are short of one more army than there is now.
// The caller supplies a table and armies that belong to the same tactic. Without a tactic the
// result is two zeros.
std::vector<int> PlayerImage::CountUnitsMissingToFormExtraArmy(Military* tactic, int table[4][4],
                                                               int armies[4]) const {
    const int columns = ageDependent(tactic) ? 4 : 2;
    std::vector<int> missing((size_t)columns, 0);
    if (!tactic)
        return missing;
    const int reqI = tactic->GetTacticRequirements(0);
    const int reqC = tactic->GetTacticRequirements(1);
    const int reqA = tactic->GetTacticRequirements(2);
    const bool welmar = HasALeader("WELMAR_TEMRIC");
    for (int i = 0; i < columns; ++i) {
        const int r = armies[i] + 1;
        const int m = std::max(0, reqI * r - table[0][i]);
        int total = m;
        // Infantry may fill cavalry places, so the shortage is measured on both together, after
        // the missing infantry is added. With needs of 1 and 1, one army present, 3 infantry and
        // no cavalry, two armies need 4 units and 1 is missing.
        if (welmar)
            total += std::max(0, (reqI + reqC) * r - (table[0][i] + m + table[1][i]));
        else
            total += std::max(0, reqC * r - table[1][i]);
        total += std::max(0, reqA * r - table[2][i]);
        missing[(size_t)i] = total;
    }
    return missing;
}

// Starts from the stored rating and does not count it anew, so the rating has to be up to date.
// Pact bonuses of 3 and 4 are taken off when the opponent is the partner, as they do not work
// against that player.
int PlayerImage::GetStrengthForAttackOnPlayer(PlayerImage* defender, Civil* card) const {
    int s = strengthRating;
    Player* me = GetPlayer();
    Player* target = defender ? defender->GetPlayer() : nullptr;
    for (const Brask::Ptr<ConcludedPact>& pact : pacts) {
        if (!pact || !pact->military)
            continue;
        const Brask::String& id = pact->military->GetIdentifier();
        if (id == "OPEN_BORDERS_AGREEMENT" && pact->GetOtherPlayer(me) == target)
            s += 2;
        else if (id == "MILITARY_ALLIANCE" && pact->GetOtherPlayer(me) == target)
            s -= 3;
        else if (id == "PROMISE_OF_MILITARY_PROTECTION" && pact->sideB.get() == me && pact->sideA.get() == target)
            s -= 4;
    }
    if (card)
        s += card->GetStrength() + (Rules::Version() < 261 ? 2 : 0);
    return s;
}

// The mirror of the attack method. Open borders add nothing here, because they help the attacker
// alone.
int PlayerImage::GetStrengthForDefenseAgainstPlayer(PlayerImage* attacker, bool war) const {
    int s = strengthRating;
    Player* me = GetPlayer();
    Player* enemy = attacker ? attacker->GetPlayer() : nullptr;
    for (const Brask::Ptr<ConcludedPact>& pact : pacts) {
        if (!pact || !pact->military)
            continue;
        const Brask::String& id = pact->military->GetIdentifier();
        if (id == "MILITARY_ALLIANCE" && pact->GetOtherPlayer(me) == enemy)
            s -= 3;
        else if (id == "PROMISE_OF_MILITARY_PROTECTION" && pact->sideB.get() == me && pact->sideA.get() == enemy)
            s -= 4;
    }
    if (!war && HasALeader("KALVIRANDUS") && Rules::Version() >= 286)
        s += 3;
    return s;
}

// Before version 261 both sides get 2. From 261 the attacker gets nothing, and the defender gets 2
// until version 280, when the card's own effect takes over.
int PlayerImage::GetHimejiBonusStrengthForSacrificing(bool attacker) const {
    const int version = Rules::Version();
    if (version < 261)
        return 2;
    if (attacker)
        return 0;
    if (version < 280)
        return 2;
    Civil* castle = Rules::CivilCard("HIMEJI_CASTLE");
    return castle ? castle->GetGenericEffect(0) : 0;
}

int PlayerImage::GetMilHandExplorationBonus(bool all, bool anyCard) const {
    int h = 0;
    int voskerExtra = 0;
    const bool vosker = HasALeader("TRAVO_VOSKER");
    for (const MilInHand& entry : militaryHand) {
        if (!entry.military)
            continue;
        // With anyCard every card counts by its age, whether or not it is a bonus card or marked
        // as used, so this test has to come first.
        if (anyCard) {
            h += entry.military->GetAge();
            continue;
        }
        if (!entry.used && !all)
            continue;
        if (entry.military->IsBonus()) {
            // Bonus cards count by age. Under this leader up to two other cards add 1 each: a
            // bonus card of age 2 and three others give 2 + 1 + 1 = 4.
            h += entry.military->GetAge();
        } else if (vosker && voskerExtra < 2) {
            h += 1;
            ++voskerExtra;
        }
    }
    return h;
}

int PlayerImage::GetStrengthForColonisation(bool all, bool anyCard) {
    int u = 0;
    for (int type = TT_INFANTRY; type <= TT_AIR_FORCE; ++type)
        for (int age = 0; age < kAges; ++age) {
            const TechSlot& slot = GetSlot(type, age);
            if (slot.developed)
                u += slot.GetStrength() * (all ? slot.workers : slot.markedWorkers);
        }
    // A colonising force needs at least one unit; cards and other bonuses alone give 0.
    if (u == 0)
        return 0;
    const int h = GetMilHandExplorationBonus(all, anyCard);
    const int mode = all ? UCM_ALL : UCM_MARKED;
    // Farm workers are not sent to colonise, so under KELDORN the armies are counted without him.
    // The mode matches the workers summed above, all or just the marked ones.
    const int t = HasALeader("KELDORN") ? CountStrengthFromCurrentTacticsWithoutLeader(mode)
                                        : CountStrengthFromCurrentTactics(mode, false);
    int result = u + h + t + explorationBonus;
    // When the most a player could reach is asked for, the resources are assumed to be spent on
    // this leader: 4 resources give 2. The steps 1, 3 and 6 must agree with
    // GetKordaneColonisationBonusCost.
    if (all && HasALeader("KORDANNE"))
        result += resources >= 6 ? 3 : resources >= 3 ? 2 : resources >= 1 ? 1 : 0;
    return result;
}

int PlayerImage::GetKordaneColonisationBonusCost(int level) {
    switch (level) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 6;
    default: return 0;
    }
}

int PlayerImage::CountExplorationBonus() const {
    int bonus = 0;
    for (Civil* wonder : finishedWonders)
        bonus += wonder ? wonder->GetExplore() : 0;
    bonus += specialTechs[0] ? specialTechs[0]->GetExplore() : 0;
    // Only side A of this pact gets the extra point.
    if (ConcludedPact* pact = GetPact("NAVAL_TRADE_AGREEMENT"); pact && pact->sideA.get() == GetPlayer())
        bonus += 1;
    return bonus;
}

} // namespace VURN
