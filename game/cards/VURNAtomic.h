#pragma once
// The smallest recorded change of the rules state. It holds data only: the
// presentation player and the computer opponent carry it out. Players are
// named by their session player id, never by pointer; the memo fields keep
// what the backward step needs, written when the change is carried out
// forwards (again on every redo).
#include "BraskRefCount.h"
#include "BraskString.h"
#include "VURNGameStatsItem.h"

#include <cstdint>

namespace VURN {

class Civil;
class Military;

class Atomic : public Brask::RefCount {
public:
    // The numbers are fixed: they are what the executors switch on.
    enum AtomicType : int32_t {
        ATakeCard = 0,
        APlayActionCard = 1,
        ADrawMilitaryCards = 2,
        APlayLeader = 3,
        ARemoveLeaderFromPlay = 4,
        APlayTech = 5,
        ARemoveTechFromPlay = 6,
        AStealTech = 7,
        APlayTactic = 8,
        APlaySharedTactic = 9,
        AChangePopulation = 10,
        AReserved11 = 11,
        AReserved12 = 12,
        AReserved13 = 13,
        AStartWonder = 14,
        AWonderBuild = 15,
        AFinishWonder = 16,
        ADestroyUnfinishedWonder = 17,
        AChangeMilitaryResources = 18,
        AChangeMilitaryScience = 19,
        AChangeUrbanResources = 20,
        AChangeExtraMilitary = 21,
        AChangeBlueTokensFarm = 22,
        AChangeBlueTokensMine = 23,
        AChangeBlueTokensLab = 24,
        AChangeCardYellowTokens = 25,
        AChangeScience = 26,
        AChangeCulture = 27,
        ASpendCivilActions = 28,
        ASpendMilitaryActions = 29,
        AChangeCivilActionsTotal = 30,
        AChangeMilitaryActionsTotal = 31,
        AChangeYellowTokensTotal = 32,
        AChangeBlueTokensTotal = 33,
        ADiscardCivilCard = 34,
        ADiscardMilitaryCard = 35,
        APlayWar = 36,
        ASetPlayedPolitic = 37,
        ALeaderTaken = 38,
        ASetPhase = 39,
        AUsedTradePactExchange = 40,
        AMolvedariBuildUnit = 41,
        AUsedOceanLinerPopulation = 42,
        AUsedSelivorus = 43,
        AUsedQuarvin = 44,
        AUsedTulmer = 45,
        AUsedHaldeck = 46,
        AAppliedPandro = 47,
        AAppliedMiranthe = 48,
        AUsedUskavel = 49,
        AUsedNolvenne = 50,
        AUsedLouvreTokens = 51,
        ASetLeaderDiscarded = 52,
        AAdoptTactic = 53,
        ASetUlmaridMode = 54,
        ASetZorrickPlayer = 55,
        ACountPlayedTech = 56,
        APandroizeWonder = 57,
        AImproveTactic = 58,
        APlayColonyFromHand = 59,
        ADestroyColony = 60,
        AAnnexColony = 61,
        ARavageWonder = 62,
        ACreateUnresolvedAction = 63,
        ACreateUnresolvedActionBoth = 64,
        ACreateUnresolvedActionAsNext = 65,
        ACreateAggressionLootUnresolvedAction = 66,
        ACreateShortageUnresolvedAction = 67,
        AResolveUnresolvedAction = 68,
        AResolveWar = 69,
        ANextStepUnresolvedAction = 70,
        AChangePowerInWar = 71,
        ARevealMilitaryToOpponents = 72,
        AAchievement = 73,
        AFeat = 74,
        AAchManhattan = 75,
        AAchColonies = 76,
        AGameStat = 77,
        AChangeTotalProducedResources = 78,
        AChangeTotalProducedScience = 79,
        ASetTargetPlayer = 80,
        AResetTargetPlayer = 81,
        ACancelPact = 82,
        AVorneskLeaves = 83,
        AReserved84 = 84,
        AUsedVitramond = 85,
        ABuiltOpponentWonderStage = 86,
        AStealCivFromHand = 87,
        ASetKidnappedCivil = 88,
        ASkipsNextPolitics = 89,
        AZorrickLog = 90,
        APlayWonderFromHand = 91,
        ACreateKidnappingCard = 92,
        ARemoveKidnappingCard = 93,
    };

    explicit Atomic(AtomicType type) : type(type) {}
    Atomic(AtomicType type, int v1) : type(type), value1(v1) {}
    Atomic(AtomicType type, int v1, int v2) : type(type), value1(v1), value2(v2) {}
    Atomic(AtomicType type, Civil* card) : type(type), civil(card) {}
    Atomic(AtomicType type, Civil* card, int v1) : type(type), value1(v1), civil(card) {}
    Atomic(AtomicType type, Civil* card, int v1, int v2) : type(type), value1(v1), value2(v2), civil(card) {}
    Atomic(AtomicType type, Military* card) : type(type), military(card) {}
    Atomic(AtomicType type, Military* card, int v1) : type(type), value1(v1), military(card) {}
    Atomic(AtomicType type, Military* card, int v1, int v2) : type(type), value1(v1), value2(v2), military(card) {}
    Atomic(AtomicType type, const char* t1) : type(type), text1(t1 ? t1 : "") {}
    Atomic(AtomicType type, const char* t1, const char* t2, int v1)
        : type(type), value1(v1), text1(t1 ? t1 : ""), text2(t2 ? t2 : "") {}
    Atomic(AtomicType type, Brask::Ptr<GameStatsItem> item) : type(type), statsItem(std::move(item)) {}
    ~Atomic() override = default;

    AtomicType type;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t memo1 = 0;
    int32_t memo2 = 0;
    int32_t memo3 = 0;
    Brask::String text1;
    Brask::String text2;
    // Definitions are owned by the data loader for the whole run.
    Civil* civil = nullptr;
    Civil* civilMemo = nullptr;
    Military* military = nullptr;
    Military* militaryMemo = nullptr;
    Brask::Ptr<GameStatsItem> statsItem;
    // An object the forward run replaced or took out (a card definition, a
    // pact, a decision), put back by the backward run.
    Brask::Ptr<Brask::RefCount> savedObject;
    // The forward run found the change inconsistent and left it out, so the
    // backward run leaves it out too.
    bool skipped = false;
};

} // namespace VURN
