// The snapshot of one seat's civilisation in the statistics log: written
// for the turn player at every end-of-turn upkeep and for every seat at the
// end of the game. The lines are part of the log's format, so their order
// and values are fixed; cards go in by statistics id and seats by index.
#include "VURNGameSession.h"

#include "VURNGameStats.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace VURN {

namespace {

using C = CivilConsts;

// Which of three bands the military actions left fall in: none, 1 to 3, more.
std::array<int, 3> militaryActionBands(int left) {
    // A negative count falls in the first band too, so exactly one of the three flags is ever set.
    if (left <= 0)
        return {1, 0, 0};
    return left <= 3 ? std::array<int, 3>{0, 1, 0} : std::array<int, 3>{0, 0, 1};
}

// The tactic's statistics id, negative for a tactic played as a shared copy.
int tacticId(const PlayerImage& image) {
    // 0 stands for no tactic. The test also guards the GetStatId calls below.
    if (!image.tactic)
        return 0;
    return image.tacticImproved ? -image.tactic->GetStatId() : image.tactic->GetStatId();
}

// Writes the tactic lines for one seat. Without a tactic it still writes an all-zero ET_TACTIC, so
// a reader finds that item in every snapshot; with one, the leader lines further down reuse the
// strength worked out here.
void logTactic(GameStats& log, PlayerImage& im) {
    Military* tactic = im.tactic;
    if (!tactic) {
        log.AddItem(log.Get("ET_TACTIC", 0, 0, 0, 0, 0, 0));
        // Of the leaders in the table below, this is the one that gets a line even without a
        // tactic, with zeros for id, bonus and strength.
        if (im.HasALeader("WELMAR_TEMRIC"))
            log.AddItem(log.Get("WELM_STR", 0, 0, 0));
        return;
    }
    const bool shared = im.tacticImproved;
    int units[4][4];
    int outdated = 0;
    int armies[4], outdatedArmies[4];
    // The order of these three calls matters: this one fills units and outdated, which the army
    // count and the strength count then take as input.
    im.CountNumberOfModernAndAntiquateUnits(tactic, UCM_ALL, units, outdated);
    im.CountNumberOfArmiesFromTactics(tactic, shared, units, outdated, armies, outdatedArmies);
    const int strength = im.CountStrengthFromTactics(tactic, shared, units, outdated, false);
    const int id = tacticId(im);
    // The sign of generic effect 1 selects the layout. A negative value gives summed totals plus a
    // second line with the split by age; otherwise the single ET_TACTIC line carries the split
    // itself.
    if (tactic->GetGenericEffect(1) < 0) {
        // A tactic with its own army rule: armies counted per age.
        const int all = std::accumulate(armies, armies + 4, 0);
        const int allOutdated = std::accumulate(outdatedArmies, outdatedArmies + 4, 0);
        log.AddItem(log.Get("ET_TACTIC", id, strength, all, 0, allOutdated, 0));
        log.AddItem(log.Get("ET_TACT_HUS", strength, armies[3], armies[2], armies[1], armies[0], allOutdated));
    } else {
        // Here index 0 is treated as a total that already includes index 1, so the rest is found
        // by subtraction rather than by summing as above. With armies[0] = 3 and armies[1] = 1 the
        // line gets 1 and 2.
        log.AddItem(log.Get("ET_TACTIC", id, strength, armies[1], armies[0] - armies[1], outdatedArmies[1],
                            outdatedArmies[0] - outdatedArmies[1]));
    }
    static const char* const kLeaderItems[][2] = {
        {"WELMAR_TEMRIC", "WELM_STR"}, {"KELDORN", "KEL_STR"}, {"VILANNE_PENTROSA", "PENT_STR"}};
    // The leader's share is the full strength minus the strength counted without the leader: 12
    // against 9 logs 3 and 12.
    for (const auto& leader : kLeaderItems)
        if (im.HasALeader(leader[0]))
            log.AddItem(log.Get(leader[1], id, strength - im.CountStrengthFromCurrentTacticsWithoutLeader(UCM_ALL),
                                strength));
}

} // namespace

// Expects slots to point at four consecutive slots, one per age. Nothing is written if none of
// them is developed, so a missing line means the player has no such technology.
void GameSession::SlotStateLogging(const char* code, TechSlot* slots) {
    if (!slots || std::none_of(slots, slots + 4, [](const TechSlot& slot) { return slot.developed; }))
        return;
    int people[4];
    // -1 marks an undeveloped age and keeps it distinct from a developed one without people. If
    // ages 0 and 2 are developed with 2 and 0 people, the line reads 2, -1, 0, -1.
    for (int age = 0; age < 4; ++age)
        people[age] = slots[age].developed ? slots[age].GetNPeople(UCM_ALL) : -1;
    stats->AddItem(stats->Get(code, people[0], people[1], people[2], people[3]));
}

// Writes the general state first, then branches: the final snapshot ends with the cards in hand,
// an upkeep snapshot with the lines on leaders, wonders and pacts. A null player or one without an
// image writes nothing.
void GameSession::PlayerStateLoggingForStats(Player* player, bool endOfGame) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image)
        return;
    PlayerImage& im = *image;
    GameStats& log = *stats;
    // The final snapshot covers every seat, so the log's current player has to be set for each
    // one. During the game these fields are left as they stand. Age 5 is set here and not
    // restored.
    if (endOfGame) {
        log.age = 5;
        log.round = round;
        log.player = player->GetSeatIndex();
    }

    log.AddItem(log.Get("ET_RATES", im.scienceRating, im.cultureRating, im.strengthRating, im.explorationBonus));
    log.AddItem(log.Get("ET_STUFF", im.sciencePoints, im.culturePoints, im.food, im.resources));
    log.AddItem(log.Get("ET_ACT", im.GetCivilActionsTotal(), im.GetMilitaryActionsTotal() - im.extraMilitaryActions,
                        im.GetCivilActions(), im.GetMilitaryActions()));
    // Spent actions are charged to the extra ones first: with 2 extra, 1 spent leaves 1, and 3
    // spent leaves 0 rather than a negative number.
    const int extraLeft = std::max(im.extraMilitaryActions - im.militaryActionsSpent, 0);
    if (!endOfGame && (extraLeft > 0 || im.militaryResources > 0 || im.militaryScience > 0))
        log.AddItem(log.Get("ET_EXMIL", extraLeft, im.militaryResources, im.militaryScience, im.urbanResources));
    const int units = im.GetAllUnitsCount(), production = im.GetAllProdBuildingsCount();
    const int urban = im.GetAllUrbanBuildingsCount();
    // The first value is the sum of the bank, the free workers and the three groups of placed
    // workers, so it must change along with any group added to the line.
    log.AddItem(log.Get("ET_YTOK", im.freeWorkers + im.yellowBank + urban + production + units, im.yellowBank,
                        im.freeWorkers, units, production, urban));
    const int blueTokens = im.CountAllBlueTokens();
    // Built stages hold tokens only while a wonder is in progress. What is in neither the bank nor
    // the wonder is logged as the remainder: 16 in all, 9 banked and 2 on the wonder leave 5.
    const int onWonder = im.wonderUnderConstruction ? im.wonderStagesBuilt : 0;
    log.AddItem(log.Get("ET_BTOK", blueTokens, im.blueBank, blueTokens - im.blueBank - onWonder, onWonder));
    // Kept in a local because the basilica line at the very end needs the same uncapped count.
    const int untrimmedHappiness = im.CountHappinesUntrimmed(false);
    log.AddItem(log.Get("ET_HAPPY", untrimmedHappiness, im.happyFaces, im.GetSmilesNeededByPopulation(),
                        im.PredictUprising()));
    if (!endOfGame)
        log.AddItem(log.Get("ET_CHAND", (int)im.civilHand.size(), im.GetCivilHandLimit()));
    // An empty special technology slot is logged as age 0.
    auto specialAge = [&](int type) { return im.specialTechs[(size_t)type] ? im.specialTechs[(size_t)type]->GetAge() : 0; };
    log.AddItem(log.Get("ET_STATE", im.leader, im.government, specialAge(C::STT_CIVIL), specialAge(C::STT_MILITARY),
                        specialAge(C::STT_CONSTRUCTION), specialAge(C::STT_EXPLORATION)));
    // Indexed by technology type, so the codes must stay in the order of the type numbers. The
    // loop passes the age 0 slot and relies on the other ages following it in memory.
    static const char* const kSlotCodes[PlayerImage::kTechTypes] = {
        "ET_FARM", "ET_MINE", "ET_LAB", "ET_TMPL", "ET_LIB", "ET_THTR", "ET_ARN", "ET_INF", "ET_CAV", "ET_ART", "ET_AIR"};
    for (int type = 0; type < PlayerImage::kTechTypes; ++type)
        SlotStateLogging(kSlotCodes[type], &im.GetSlot(type, 0));
    const int wonders = (int)im.finishedWonders.size(), colonies = (int)im.colonies.size();
    const int pacts = (int)im.pacts.size();
    if (wonders + colonies + pacts > 0 || im.wonderUnderConstruction)
        log.AddItem(log.Get("ET_OTH", im.wonderUnderConstruction, wonders, colonies, pacts));
    logTactic(log, im);

    if (endOfGame) {
        for (const Brask::Ptr<CivInHand>& entry : im.civilHand)
            log.AddItem(log.Get("EOG_CC", entry->civil));
        for (const MilInHand& entry : im.militaryHand)
            log.AddItem(log.Get("EOG_MC", entry.military));
        return;
    }
    logLeaderAndWonderUse(player, untrimmedHappiness);
}

// Requires a player with an image, since neither is checked here; the caller has already done so.
// Most lines are conditional, so the set of items differs from turn to turn.
void GameSession::logLeaderAndWonderUse(Player* player, int untrimmedHappiness) {
    PlayerImage& im = *player->GetPlayerImage();
    GameStats& log = *stats;
    if (im.pandroApplicable)
        log.AddItem(im.militaryResources < 1 ? log.Get("PANDRO_RES", 1, 0) : log.Get("PANDRO_RES", 0, 1));
    if (im.HasALeader("DEMARION_THE_GREAT"))
        log.AddItem(log.Get("DEMA_STR", im.GetAllUnitsCount()));
    if (im.mirantheApplicable)
        log.AddItem(im.urbanResources < 1 ? log.Get("MIRA_RES", 1, 0) : log.Get("MIRA_RES", 0, 1));
    // The leaders' special resources: how many of this turn's are left.
    const int military = im.militaryResources;
    // The two values are used and left out of 2. Military resources can exceed 2, so the left part
    // is capped: 1 gives 1, 1 and 5 gives 0, 2.
    if (im.tairwenBonusGiven)
        log.AddItem(military < 2 ? log.Get("TAIR_RES", 2 - military, military) : log.Get("TAIR_RES", 0, 2));
    // Same split, but against a bonus that varies, which is therefore logged as the third value: 3
    // given with 1 left gives 2, 1, 3.
    if (const int given = im.leaderBonusThisTurn; given > 0)
        log.AddItem(military < given ? log.Get("ROVGA_RES", given - military, military, given)
                                     : log.Get("ROVGA_RES", 0, given, given));
    BonusStatesForScienceProd(&im, false);
    BonusStatesForCultureProd(&im);

    auto actionBands = [&](const char* code) {
        const std::array<int, 3> bands = militaryActionBands(im.GetMilitaryActions());
        log.AddItem(log.Get(code, bands[0], bands[1], bands[2]));
    };
    if (im.HasALeader("SAVETTE_OF_VELLOR")) {
        log.AddItem(log.Get("SAVETTE_STR", im.CountStrengthForSavetteOfVellor(false)));
        actionBands("SAVETTE_MA");
    }
    if (im.HasQuarvin())
        actionBands("QUARVIN_MA");
    if (im.HasALeader("FELANDRE_DRAVENHOLT"))
        actionBands("DRAV_MA");
    if (im.HasRostavel()) {
        int strength = 0;
        // Adds 2 for each unit type that has people, however many there are, so infantry and
        // cavalry together give 4. The loop needs the unit types to be numbered consecutively.
        for (int type = C::TT_INFANTRY; type <= C::TT_AIR_FORCE; ++type)
            strength += im.GetPeopleInTech(type) > 0 ? 2 : 0;
        log.AddItem(log.Get("ROST_STR", strength));
        const int k = im.GetMilitaryActions();
        // Spreads two points over three bands by the actions left. 0 gives 2, 0, 0; 1 gives 1, 1,
        // 0; 2 and 3 give 0, 2, 0; 4 gives 0, 1, 1; 5 or more gives 0, 0, 2.
        const int a = k <= 1 ? 2 - k : 0;
        const int b = k < 3 ? k : k == 3 ? 2 : k == 4 ? 1 : 0;
        log.AddItem(log.Get("ROST_MA", a, b, 2 - a - b));
    }
    if (im.haldeckUsed == 1) {
        // Both amounts are capped at 3 so that the used part, 3 minus what is left, cannot go
        // negative.
        const int r = std::min(im.militaryResources, 3), s = std::min(im.militaryScience, 3);
        log.AddItem(log.Get("HALD_RS_USE", 3 - r, r, 3 - s, s));
    }
    if (im.HasBelcaro()) {
        // Finds the largest lead in strength any other player has over this one; it is negative
        // when this player is ahead of all. -999 stays only if no other player with an image
        // exists.
        int difference = -999;
        for (int i = 0; i < GetPlayersCount(); ++i) {
            Player* other = GetVURNPlayer(i);
            if (other && other != player && other->GetPlayerImage())
                difference = std::max(difference, other->GetPlayerImage()->strengthRating - im.strengthRating);
        }
        log.AddItem(log.Get("BELCARO_DIFF", difference));
    }
    if (im.HasLiner() && !im.linerUsed)
        log.AddItem(log.Get("LINER_UNU", im.yellowBank == 0 ? 1 : 0));
    if (im.HasAWonder("GREAT_WALL")) {
        const int infantry = im.GetBuildingsCount(C::TT_INFANTRY), artillery = im.GetBuildingsCount(C::TT_ARTILLERY);
        log.AddItem(log.Get("WALL_STR", infantry + artillery, infantry, artillery));
    }
    if (im.HasALeader("LUSANE_LUDRAN"))
        log.AddItem(log.Get("LUDRAN_STR", im.GetBestTechLevel(C::TT_LAB)));
    if (im.HasAWonder("FORBIDDEN_CITY")) {
        // A negative d is a shortage of happy faces. With d = -3 and 1 free worker the line reads
        // 2, 3, 1, 2, -3: the shortage capped at 2, the full shortage, the free workers, the part
        // they do not cover, and d.
        const int d = im.happyFaces - PlayerImage::GetSmilesNeededByPopulation(im.yellowBank);
        const int missing = std::max(-d, 0);
        log.AddItem(log.Get("FORC_HF", d < -2 ? 2 : missing, missing, im.freeWorkers,
                            std::max(missing - im.freeWorkers, 0), d));
    }
    if (im.HasALeader("PELLUCK"))
        log.AddItem(log.Get("PELL_HF", im.GetPeopleInTech(C::TT_TEMPLE)));
    if (im.HasALeader("DALMO_WENNICK")) {
        const int level = im.GetBestTechLevel(C::TT_LAB);
        // The basilica adds one only to a level of at least 1, so level 0 stays 0.
        log.AddItem(log.Get("WENNICK_HF", level, level >= 1 && im.HasBasilica() ? level + 1 : level));
    }
    if (im.HasPact("MILITARY_ALLIANCE")) {
        // Has to come before the item it applies to; the protection pact below follows the same
        // order.
        log.SetPlayerForNext(&im);
        log.AddItem(log.Get("PC_MA_STR", 3));
    }
    if (im.HasPactAsB("PROMISE_OF_MILITARY_PROTECTION")) {
        log.SetPlayerForNext(&im);
        log.AddItem(log.Get("PC_POMP_STR", 4));
    }
    if (im.HasBasilica()) {
        const int b = im.CountHappyFacesFromBasilica();
        // The second value is what the basilica adds under a cap of 8 faces. With 10 faces of
        // which 3 come from it, the other 7 leave room for 1; below 9 in total all of b counts.
        log.AddItem(log.Get("BASIL_HF", b, untrimmedHappiness < 9 ? b : std::max(b - untrimmedHappiness + 8, 0)));
    }
}

} // namespace VURN
