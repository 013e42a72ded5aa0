#pragma once
// The unit in which every game action changes the rules state: an ordered
// list of atomic changes, the lines the action writes into the game log and
// two flags that govern undo. The builders only record: legality and costs
// are the caller's business, decided before anything is appended.
#include "VURNAtomic.h"

#include <vector>

namespace VURN {

class Player;

class Transaction : public Brask::RefCount {
public:
    Transaction() = default;
    ~Transaction() override = default;

    // Civil cards, hand and card row.
    void AddTakeCard(Civil* card, int slot);
    void AddPlayActionCard(Civil* card, int index);
    void AddDiscardCivilCard(Civil* card, int index);
    void AddStealCivFromHand(Player* victim, int index);
    void AddSetKidnappedCivil(Civil* card);
    // Technologies and leaders.
    void AddPlayLeader(Civil* leader, int index);
    void AddRemoveLeaderFromPlay();
    void AddPlayTech(Civil* tech);
    void AddRemoveTechFromPlay(Civil* tech);
    void AddStealTech(Civil* tech, Player* from);
    void AddLeaderTaken(Civil* leader);
    void AddVorneskLeaves();
    // Wonders.
    void AddStartWonder(Civil* wonder, int slot);
    void AddPlayWonderFromHand(Civil* wonder);
    void AddWonderBuild(int stages);
    void AddFinishWonder();
    void AddDestroyUnfinishedWonder();
    void AddPandroizeWonder(Civil* wonder);
    void AddRavageWonder(Civil* wonder);
    // Tokens, points and counters.
    void AddChangePopulation(int amount);
    void AddChangeMilitaryResources(int amount);
    void AddChangeMilitaryScience(int amount);
    void AddChangeUrbanResources(int amount);
    void AddChangeExtraMilitary(int amount);
    void AddChangeBlueTokensFarm(int age, int amount);
    void AddChangeBlueTokensMine(int age, int amount);
    void AddChangeBlueTokensLab(int age, int amount);
    void AddChangeCardYellowTokens(Civil* card, int amount);
    void AddChangeScience(int amount, bool flag);
    void AddChangeCulture(int amount);
    void AddChangeYellowTokensTotal(int amount);
    void AddChangeBlueTokensTotal(int amount);
    void AddCountPlayedTech();
    void AddChangeTotalProducedResources(int amount);
    void AddChangeTotalProducedScience(int amount);
    // Civil and military actions.
    void AddSpendCivilActions(int count);
    void AddSpendMilitaryActions(int count);
    void AddChangeCivilActionsTotal(int amount);
    void AddChangeMilitaryActionsTotal(int amount);
    // Military cards, tactics, wars and pacts.
    void AddDrawMilitaryCards(int count);
    void AddDiscardMilitaryCard(Military* card, int index, bool flag);
    void AddPlayWar(Military* card, int index);
    void AddSetPlayedPolitic(Military* card, int index);
    void AddRevealMilitaryToOpponents(Military* card);
    void AddPlayTactic(Military* tactic, int index);
    void AddPlaySharedTactic(Military* tactic, int index);
    void AddAdoptTactic(Military* tactic, bool exclusive, bool improved);
    void AddChangePowerInWar(int amount);
    void AddCancelPact(Military* pact, Player* partner, bool flag);
    // Colonies.
    void AddPlayColonyFromHand(Military* colony, int index);
    void AddDestroyColony(int index);
    void AddAnnexColony(int index, Player* from);
    // Unresolved actions.
    void AddCreateUnresolvedAction(Military* card, int actionType, int other, bool both);
    void AddCreateUnresolvedActionAsNext(Military* card, int actionType);
    void AddCreateAggressionLootUnresolvedAction(Military* card, int other, int number);
    void AddCreateShortageUnresolvedAction(Military* card, int a, int b);
    // Leader abilities and marks.
    void AddMolvedariBuildUnit(Civil* unit);
    void AddUsedSelivorus();
    void AddUsedQuarvin();
    void AddUsedTulmer();
    void AddUsedHaldeck(int choice);
    void AddAppliedPandro();
    void AddAppliedMiranthe();
    void AddUsedUskavel();
    void AddUsedNolvenne();
    void AddSetLeaderDiscarded();
    void AddSetUlmaridMode(int mode);
    void AddSetZorrickPlayer(Player* player);
    void AddUsedVitramond();
    void AddSkipsNextPolitics(bool skip);
    void LogZorrickMsg(Brask::String line);
    void LogZorrickMsgIndented(Brask::String line);
    // Turn phase, target player, achievements and statistics.
    void AddSetPhase(int phase, bool log);
    void SetTargetPlayer(Player* player);
    void ResetTargetPlayer();
    void AddAchievement(const char* name, const char* objective, int count);
    void AddFeat(const char* name);
    void AddAchManhattan(int amount);
    void AddAchColonies(int a, int b);
    void AddGameStat(Brask::Ptr<GameStatsItem> item);
    // Any type without arguments.
    void AddSimpleAction(Atomic::AtomicType type);

    // Writes the log lines into the game log (the markers "#indent",
    // "#unindent", "#bigindent", "#bigunindent" step the indentation),
    // remembering where they start; the undo takes them out again and puts
    // the indentation back; the redo writes them anew. Answers the log's
    // entry count afterwards (0 and nothing written without a log).
    int DoLogging();
    void UndoLogging();
    int RedoLogging() { return DoLogging(); }
    // How many indentation steps a big indent or unindent moves.
    static constexpr int kBigIndentSteps = 3;

    // Game log lines and indentation markers.
    void LogMsg(Brask::String line);
    void LogMsgIndented(Brask::String line);
    void LogIndent();
    void LogUnindent();
    void LogBigIndent();
    void LogBigUnindent();

    std::vector<Brask::Ptr<Atomic>> atomics;
    bool irreversible = false;
    bool continuesPrevious = false;
    // The hand slot of the tactic a transaction plays; -1 for none.
    int32_t playedCardSlot = -1;
    int32_t logStart = 0;
    int32_t indentBefore = 0;
    std::vector<Brask::String> logLines;

private:
    Atomic* append(Atomic* atomic);
};

} // namespace VURN
