// The age III impact events: each measures every playing seat by one aspect
// of its civilisation and gives culture by the result.
#include "VURNGameSession.h"

#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"

#include <algorithm>
#include <functional>
#include <map>

namespace VURN {

namespace {

using CC = CivilConsts;

// The culture of the ranked measures, from the best seat to the worst.
int rankValue(int rank, int playing) {
    // Rank 0 is the best seat and the last one always gets 0: four seats receive 15, 10, 5 and 0,
    // three receive 14, 7 and 0. The rank must lie between 0 and playing - 1. Other numbers of
    // seats give nothing.
    switch (playing) {
    case 2:
        return 10 - 10 * rank;
    case 3:
        return 14 - 7 * rank;
    case 4:
        return 15 - 5 * rank;
    default:
        return 0;
    }
}

int modernWorkers(const PlayerImage& image) {
    int n = 0;
    for (int i = 0; i < PlayerImage::kSlotCount; ++i) {
        const TechSlot& slot = image.techSlots[(size_t)i];
        if (!slot.developed || !slot.civil || !slot.civil->IsBuildable())
            continue;
        // The age is read from the position alone, so the slots must stay grouped by type, with
        // kAges of them in rising age for each.
        const int age = i % PlayerImage::kAges;
        // Workers of age 2 count once, those of age 3 twice, earlier ones not at all: 3 and 2 of
        // them make 3 + 4 = 7.
        n += age == 2 ? slot.GetNPeople(2) : age == 3 ? 2 * slot.GetNPeople(2) : 0;
    }
    return n;
}

} // namespace

// Values are either ranked or measured, never both, and an identifier that matches neither kind
// gives an empty map. With apply false nothing is given out, though some measures still call
// UpdateInfo on the seats. The keys are plain pointers and do not keep the seats alive.
std::map<Player*, int> GameSession::EvaluateAge3Event(Military* card, bool apply) {
    std::map<Player*, int> values;
    if (!card)
        return values;
    std::vector<Brask::Ptr<Player>> playing;
    GetPlayingPlayers(playing);
    const Brask::String& id = card->GetIdentifier();
    const int count = (int)playing.size();

    // The three ranked measures: the seats from the worst to the best, ties
    // already broken by turn order, each given the value of its rank.
    std::vector<Brask::Ptr<Player>> order;
    // The order is filled for these three identifiers only. That it stays empty for the rest is
    // what skips the ranking below.
    if (id == "IMPACT_OF_STRENGTH")
        GetPlayersSortedWeak2Strong(order, false);
    else if (id == "IMPACT_OF_SCIENCE")
        GetPlayersSortedByScienceRatingWorst2Best(order);
    else if (id == "IMPACT_OF_CULTURE")
        GetPlayersSortedByCultureRatingWorst2Best(order);
    if (!order.empty())
        for (const Brask::Ptr<Player>& seat : playing) {
            const auto at = std::find(order.begin(), order.end(), seat);
            // The order ends with the best seat, so the distance from the end is the rank. Of four
            // seats the last one gets 0 and the first one 3. This relies on every playing seat
            // being in the order.
            const int fromBest = (int)(order.end() - at) - 1;
            values.emplace(seat.get(), rankValue(fromBest, count));
        }

    // Copied into locals so that the measures can capture them by value and need nothing from the
    // session.
    const int lastAge = GetAgesToPlay();
    const int version = rulesVersion;
    std::function<int(Player*)> measure;
    if (id == "IMPACT_OF_INDUSTRY")
        measure = [](Player* seat) {
            seat->UpdateInfo(true, false);
            return seat->GetPlayerImage()->CountMineResourceProduction(false);
        };
    else if (id == "IMPACT_OF_AGRICULTURE")
        measure = [](Player* seat) {
            seat->UpdateInfo(true, false);
            const PlayerImage& im = *seat->GetPlayerImage();
            // The extra 4 needs a real surplus: producing 8 against a consumption of 4 gives 12,
            // but producing 4 gives just 4.
            return im.foodProduction + (im.foodProduction > im.GetCurrentConsumption() ? 4 : 0);
        };
    else if (id == "IMPACT_OF_COMPETITION")
        measure = [](Player* seat) {
            const PlayerImage& im = *seat->GetPlayerImage();
            return im.GetTotalLevelOfUnits() + im.GetTotalBuildingsLevelByType(CC::TT_ARENA);
        };
    else if (id == "IMPACT_OF_PROGRESS")
        measure = [](Player* seat) {
            const PlayerImage& im = *seat->GetPlayerImage();
            // The government's age is added before doubling: special technology levels of 5 and a
            // government of age 2 give 14.
            return 2 * (im.GetTotalLevelOfSpecTechs() + (im.government ? (int)im.government->GetAge() : 0));
        };
    else if (id == "IMPACT_OF_WONDERS")
        measure = [](Player* seat) {
            int sum = 0;
            // Older wonders are worth more, from 5 for age 0 down to 2 for age 3. An empty entry
            // adds nothing.
            for (const Civil* wonder : seat->GetPlayerImage()->finishedWonders)
                sum += wonder ? 5 - wonder->GetAge() : 0;
            return sum;
        };
    else if (id == "IMPACT_OF_POPULATION")
        measure = [](Player* seat) {
            const int workers = seat->GetPlayerImage()->CountAllContentWorkers();
            // The first ten workers earn nothing and each further one earns 2, so 11 give 2 and 14
            // give 8. The test keeps smaller civilisations from going negative.
            return workers <= 10 ? 0 : 2 * workers - 20;
        };
    else if (id == "IMPACT_OF_COLONIES")
        measure = [](Player* seat) { return 3 * (int)seat->GetPlayerImage()->colonies.size(); };
    else if (id == "IMPACT_OF_GOVERNMENT")
        measure = [version](Player* seat) {
            const PlayerImage& im = *seat->GetPlayerImage();
            // From rules version 454 on the extra military actions no longer count; games under
            // earlier rules keep them. With 3 military actions, 5 civil ones and 1 extra, the
            // result is 12 instead of 13.
            return im.GetMilitaryActionsTotal() + 2 * im.GetCivilActionsTotal() -
                   (version >= 454 ? im.extraMilitaryActions : 0);
        };
    else if (id == "IMPACT_OF_ARCHITECTURE")
        measure = [](Player* seat) { return seat->GetPlayerImage()->GetTotalUrbanBuildingsLevel(); };
    else if (id == "IMPACT_OF_HAPPINESS")
        measure = [](Player* seat) {
            seat->UpdateInfo(true, false);
            const PlayerImage& im = *seat->GetPlayerImage();
            // The cap applies to the happy faces before the penalty comes off: 9 faces and 1
            // discontent worker give 16 - 2 = 14. The result can be negative, as with 1 face and 3
            // discontent workers, which give -4.
            return std::min(2 * im.happyFaces, 16) - 2 * im.GetDiscontentWorkersCount();
        };
    else if (id == "IMPACT_OF_TECHNOLOGY")
        measure = [lastAge](Player* seat) { return 4 * seat->GetPlayerImage()->CountTechnologiesByAge(lastAge); };
    else if (id == "IMPACT_OF_BALANCE")
        measure = [](Player* seat) {
            const PlayerImage& im = *seat->GetPlayerImage();
            // The weakest of the four decides. The casts give std::min one common type, which its
            // list form requires.
            return 2 * std::min({(int)im.scienceRating, (int)im.cultureRating, (int)im.foodProduction,
                                 (int)im.resourceProduction});
        };
    else if (id == "IMPACT_OF_VARIETY")
        measure = [](Player* seat) {
            const PlayerImage& im = *seat->GetPlayerImage();
            return 2 * (im.CountUnitTypes() + im.CountUrbanBuildingTypes() + im.CountSpecTechTypes());
        };
    else if (id == "IMPACT_OF_MODERNIZATION")
        measure = [](Player* seat) { return modernWorkers(*seat->GetPlayerImage()); };
    else if (id == "IMPACT_OF_HARMONY")
        measure = [card](Player* seat) {
            const PlayerImage& im = *seat->GetPlayerImage();
            // The number of complete sets of unit, production building and urban building, times
            // the effect on the card. Lacking one of the three kinds gives 0.
            return std::min({im.GetAllUnitsCount(), im.GetAllProdBuildingsCount(), im.GetAllUrbanBuildingsCount()}) *
                   card->GetGenericEffect(0);
        };
    // For the ranked events no measure was set, and calling an empty std::function would throw.
    if (measure)
        for (const Brask::Ptr<Player>& seat : playing)
            values.emplace(seat.get(), measure(seat.get()));

    // The multiplier comes before the early return, so a caller that only asks sees the same
    // numbers that would be given.
    if (HasFlag("impactMultiplier"))
        for (auto& entry : values)
            entry.second *= GetFlagIntValue("impactMultiplier");
    if (!apply)
        return values;

    // Given outside any transaction: the log, the culture (never below 0)
    // and the statistics item of each seat. In seat order, not the map's:
    // the map is ordered by where the seats lie in memory, which differs
    // between devices and between a game and its replay, and the game log
    // and the statistics log of one game must read the same everywhere.
    for (const Brask::Ptr<Player>& held : playing) {
        const auto found = values.find(held.get());
        if (found == values.end())
            continue;
        auto& [seat, value] = *found;
        AddLogEntry(GameText("log-event-gain-culture", (const Brask::BraskPlayerI*)seat, value));
        PlayerImage* image = seat->GetPlayerImage();
        // Only the total is held at 0. With 3 points and a value of -4 the seat ends at 0, while
        // the log entry and the statistics item both say -4.
        image->culturePoints = std::max(0, image->culturePoints + value);
        stats->SetPlayerForNext(seat);
        stats->AddItem(stats->Get("E3_IMP", card, seat->KnowledgeOfEvent(card), value));
        // The colonies feat counts the culture of the colonies themselves,
        // whatever the multiplier.
        if (id == "IMPACT_OF_COLONIES") {
            seat->ChangeColonyCounters(0, 3 * (int)image->colonies.size());
            seat->CheckColoniesAchievement();
        }
    }
    Player* top = nullptr;
    // The start lies far below ordinary results, so that a seat can lead with 0 or a negative
    // value.
    int best = -999;
    bool shared = false;
    for (const auto& [seat, value] : values) {
        if (value > best) {
            best = value;
            top = seat;
            // A new highest value clears an earlier tie: 5, 5, 8 has a single winner, while 8, 5,
            // 8 is shared. The outcome does not depend on the map's order.
            shared = false;
        } else if (value == best) {
            shared = true;
        }
    }
    // A shared first place wins nobody the achievement or the feat, and with no values at all
    // there is no top seat.
    if (top && !shared) {
        Rules::AchieveNow("first_impact_won", top, true);
        if (id == "IMPACT_OF_POPULATION")
            top->RegisterFeat("populationMatters");
    }
    return values;
}

} // namespace VURN
