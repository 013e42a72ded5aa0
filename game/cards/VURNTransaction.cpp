/*
 * Records a player's move as an ordered list of Atomic entries, together with the lines for the
 * game log; nothing is applied to the game here. Most methods wrap their arguments in one Atomic
 * and pass it to append, so the order of calls is the order of the list. Players are stored as
 * session ids and flags as 0 or 1. Log text goes to a separate list, logLines, in which
 * indentation is written as marker entries between the text lines. AddSetPhase is the one method
 * that feeds both lists.
 */
#include "VURNTransaction.h"

#include "VURNStrings.h"
#include "VURNDataLoader.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
// After the game session: the options header must come before this one.
#include "BraskStringManager.h"

namespace VURN {

namespace {

// Atomic changes name players by their session id; -1 stands for none.
int32_t idOf(const Player* player) { return player ? (int32_t)player->GetID() : -1; }

} // namespace

// The single way into the list. It returns the entry just added so that a caller can fill a field
// its constructor does not take, as the Zorrick log methods do with text1.
Atomic* Transaction::append(Atomic* atomic) {
    atomics.emplace_back(atomic);
    return atomic;
}

// For types that need no operand: the entry is the same as the one from a named method without
// arguments, such as AddUsedTulmer.
void Transaction::AddSimpleAction(Atomic::AtomicType type) { append(new Atomic(type)); }

// ---- civil cards, hand and card row -------------------------------------

void Transaction::AddTakeCard(Civil* card, int slot) { append(new Atomic(Atomic::ATakeCard, card, slot)); }
void Transaction::AddPlayActionCard(Civil* card, int index) { append(new Atomic(Atomic::APlayActionCard, card, index)); }
void Transaction::AddDiscardCivilCard(Civil* card, int index) {
    append(new Atomic(Atomic::ADiscardCivilCard, card, index));
}
// The entry holds the index first and the player's id second, the reverse of the parameters here;
// whoever reads the entry must follow the stored order.
void Transaction::AddStealCivFromHand(Player* victim, int index) {
    append(new Atomic(Atomic::AStealCivFromHand, index, idOf(victim)));
}
void Transaction::AddSetKidnappedCivil(Civil* card) { append(new Atomic(Atomic::ASetKidnappedCivil, card)); }

// ---- technologies and leaders -------------------------------------------

void Transaction::AddPlayLeader(Civil* leader, int index) { append(new Atomic(Atomic::APlayLeader, leader, index)); }
// No card is stored, so the entry alone does not tell which leader was meant.
void Transaction::AddRemoveLeaderFromPlay() { append(new Atomic(Atomic::ARemoveLeaderFromPlay)); }
void Transaction::AddPlayTech(Civil* tech) { append(new Atomic(Atomic::APlayTech, tech)); }
void Transaction::AddRemoveTechFromPlay(Civil* tech) { append(new Atomic(Atomic::ARemoveTechFromPlay, tech)); }
// Here the card comes first and the id follows. A null player is stored as -1.
void Transaction::AddStealTech(Civil* tech, Player* from) { append(new Atomic(Atomic::AStealTech, tech, idOf(from))); }
void Transaction::AddLeaderTaken(Civil* leader) { append(new Atomic(Atomic::ALeaderTaken, leader)); }
void Transaction::AddVorneskLeaves() { append(new Atomic(Atomic::AVorneskLeaves)); }

// ---- wonders ------------------------------------------------------------

void Transaction::AddStartWonder(Civil* wonder, int slot) { append(new Atomic(Atomic::AStartWonder, wonder, slot)); }
void Transaction::AddPlayWonderFromHand(Civil* wonder) { append(new Atomic(Atomic::APlayWonderFromHand, wonder)); }
// Holds only the number of stages; unlike the start of a wonder, it does not name the card.
void Transaction::AddWonderBuild(int stages) { append(new Atomic(Atomic::AWonderBuild, stages)); }
void Transaction::AddFinishWonder() { append(new Atomic(Atomic::AFinishWonder)); }
void Transaction::AddDestroyUnfinishedWonder() { append(new Atomic(Atomic::ADestroyUnfinishedWonder)); }
void Transaction::AddPandroizeWonder(Civil* wonder) { append(new Atomic(Atomic::APandroizeWonder, wonder)); }
void Transaction::AddRavageWonder(Civil* wonder) { append(new Atomic(Atomic::ARavageWonder, wonder)); }

// ---- tokens, points and counters ----------------------------------------

void Transaction::AddChangePopulation(int amount) { append(new Atomic(Atomic::AChangePopulation, amount)); }
// The amounts in this group are stored as given, sign included, with no range check and no
// merging: two calls with 2 and -1 leave two entries, not one of 1.
void Transaction::AddChangeMilitaryResources(int amount) {
    append(new Atomic(Atomic::AChangeMilitaryResources, amount));
}
void Transaction::AddChangeMilitaryScience(int amount) { append(new Atomic(Atomic::AChangeMilitaryScience, amount)); }
void Transaction::AddChangeUrbanResources(int amount) { append(new Atomic(Atomic::AChangeUrbanResources, amount)); }
void Transaction::AddChangeExtraMilitary(int amount) { append(new Atomic(Atomic::AChangeExtraMilitary, amount)); }
// For the farm, mine and lab the age is the first number and the amount the second. Both are plain
// ints, so swapped arguments would compile unnoticed.
void Transaction::AddChangeBlueTokensFarm(int age, int amount) {
    append(new Atomic(Atomic::AChangeBlueTokensFarm, age, amount));
}
void Transaction::AddChangeBlueTokensMine(int age, int amount) {
    append(new Atomic(Atomic::AChangeBlueTokensMine, age, amount));
}
void Transaction::AddChangeBlueTokensLab(int age, int amount) {
    append(new Atomic(Atomic::AChangeBlueTokensLab, age, amount));
}
// Yellow tokens are addressed by the card itself, where the blue ones above go by age.
void Transaction::AddChangeCardYellowTokens(Civil* card, int amount) {
    append(new Atomic(Atomic::AChangeCardYellowTokens, card, amount));
}
// The flag travels as the second number, 1 for true and 0 for false.
void Transaction::AddChangeScience(int amount, bool flag) {
    append(new Atomic(Atomic::AChangeScience, amount, flag ? 1 : 0));
}
void Transaction::AddChangeCulture(int amount) { append(new Atomic(Atomic::AChangeCulture, amount)); }
void Transaction::AddChangeYellowTokensTotal(int amount) {
    append(new Atomic(Atomic::AChangeYellowTokensTotal, amount));
}
void Transaction::AddChangeBlueTokensTotal(int amount) { append(new Atomic(Atomic::AChangeBlueTokensTotal, amount)); }
// Carries no amount, so several technologies need one call each.
void Transaction::AddCountPlayedTech() { append(new Atomic(Atomic::ACountPlayedTech)); }
void Transaction::AddChangeTotalProducedResources(int amount) {
    append(new Atomic(Atomic::AChangeTotalProducedResources, amount));
}
void Transaction::AddChangeTotalProducedScience(int amount) {
    append(new Atomic(Atomic::AChangeTotalProducedScience, amount));
}

// ---- civil and military actions -----------------------------------------

void Transaction::AddSpendCivilActions(int count) { append(new Atomic(Atomic::ASpendCivilActions, count)); }
// Spending has types of its own, apart from the changes of the totals below, and takes the count
// as it is passed, without turning it negative.
void Transaction::AddSpendMilitaryActions(int count) { append(new Atomic(Atomic::ASpendMilitaryActions, count)); }
void Transaction::AddChangeCivilActionsTotal(int amount) {
    append(new Atomic(Atomic::AChangeCivilActionsTotal, amount));
}
void Transaction::AddChangeMilitaryActionsTotal(int amount) {
    append(new Atomic(Atomic::AChangeMilitaryActionsTotal, amount));
}

// ---- military cards, tactics, wars and pacts ----------------------------

void Transaction::AddDrawMilitaryCards(int count) { append(new Atomic(Atomic::ADrawMilitaryCards, count)); }
// Three operands in a fixed order: the card, its index, then the flag as 0 or 1.
void Transaction::AddDiscardMilitaryCard(Military* card, int index, bool flag) {
    append(new Atomic(Atomic::ADiscardMilitaryCard, card, index, flag ? 1 : 0));
}
void Transaction::AddPlayWar(Military* card, int index) { append(new Atomic(Atomic::APlayWar, card, index)); }
void Transaction::AddSetPlayedPolitic(Military* card, int index) {
    append(new Atomic(Atomic::ASetPlayedPolitic, card, index));
}
void Transaction::AddRevealMilitaryToOpponents(Military* card) {
    append(new Atomic(Atomic::ARevealMilitaryToOpponents, card));
}
void Transaction::AddPlayTactic(Military* tactic, int index) { append(new Atomic(Atomic::APlayTactic, tactic, index)); }
void Transaction::AddPlaySharedTactic(Military* tactic, int index) {
    append(new Atomic(Atomic::APlaySharedTactic, tactic, index));
}
// Two flags share the entry, so their order matters: exclusive is the first number and improved
// the second. A tactic that is improved but not exclusive is stored as 0, 1.
void Transaction::AddAdoptTactic(Military* tactic, bool exclusive, bool improved) {
    append(new Atomic(Atomic::AAdoptTactic, tactic, exclusive ? 1 : 0, improved ? 1 : 0));
}
void Transaction::AddChangePowerInWar(int amount) { append(new Atomic(Atomic::AChangePowerInWar, amount)); }
// The partner is stored by id, and a null partner as -1, so the entry holds no Player pointer.
void Transaction::AddCancelPact(Military* pact, Player* partner, bool flag) {
    append(new Atomic(Atomic::ACancelPact, pact, idOf(partner), flag ? 1 : 0));
}

// ---- colonies -----------------------------------------------------------

void Transaction::AddPlayColonyFromHand(Military* colony, int index) {
    append(new Atomic(Atomic::APlayColonyFromHand, colony, index));
}
void Transaction::AddDestroyColony(int index) { append(new Atomic(Atomic::ADestroyColony, index)); }
// Index first and id second, the same stored order as in AddStealCivFromHand, although here the
// parameters already come that way.
void Transaction::AddAnnexColony(int index, Player* from) {
    append(new Atomic(Atomic::AAnnexColony, index, idOf(from)));
}

// ---- unresolved actions -------------------------------------------------

void Transaction::AddCreateUnresolvedAction(Military* card, int actionType, int other, bool both) {
    // The flag only selects the type of the entry; card, action type and the other number are
    // stored alike in both cases.
    append(new Atomic(both ? Atomic::ACreateUnresolvedActionBoth : Atomic::ACreateUnresolvedAction, card, actionType,
                      other));
}
void Transaction::AddCreateUnresolvedActionAsNext(Military* card, int actionType) {
    append(new Atomic(Atomic::ACreateUnresolvedActionAsNext, card, actionType));
}
// There is no action type among the operands, as the type of the entry already fixes it; the two
// numbers are stored in parameter order.
void Transaction::AddCreateAggressionLootUnresolvedAction(Military* card, int other, int number) {
    append(new Atomic(Atomic::ACreateAggressionLootUnresolvedAction, card, other, number));
}
void Transaction::AddCreateShortageUnresolvedAction(Military* card, int a, int b) {
    append(new Atomic(Atomic::ACreateShortageUnresolvedAction, card, a, b));
}

// ---- leader abilities and marks -----------------------------------------

void Transaction::AddMolvedariBuildUnit(Civil* unit) { append(new Atomic(Atomic::AMolvedariBuildUnit, unit)); }
void Transaction::AddUsedSelivorus() { append(new Atomic(Atomic::AUsedSelivorus)); }
void Transaction::AddUsedQuarvin() { append(new Atomic(Atomic::AUsedQuarvin)); }
void Transaction::AddUsedTulmer() { append(new Atomic(Atomic::AUsedTulmer)); }
void Transaction::AddUsedHaldeck(int choice) { append(new Atomic(Atomic::AUsedHaldeck, choice)); }
void Transaction::AddAppliedPandro() { append(new Atomic(Atomic::AAppliedPandro)); }
void Transaction::AddAppliedMiranthe() { append(new Atomic(Atomic::AAppliedMiranthe)); }
void Transaction::AddUsedUskavel() { append(new Atomic(Atomic::AUsedUskavel)); }
void Transaction::AddUsedNolvenne() { append(new Atomic(Atomic::AUsedNolvenne)); }
void Transaction::AddSetLeaderDiscarded() { append(new Atomic(Atomic::ASetLeaderDiscarded)); }
void Transaction::AddSetUlmaridMode(int mode) { append(new Atomic(Atomic::ASetUlmaridMode, mode)); }
// Null is a valid argument and is stored as -1, which stands for no player.
void Transaction::AddSetZorrickPlayer(Player* player) { append(new Atomic(Atomic::ASetZorrickPlayer, idOf(player))); }
void Transaction::AddUsedVitramond() { append(new Atomic(Atomic::AUsedVitramond)); }
// An entry is added for false as well, holding 0, so the mark can be recorded as cleared and not
// only as set.
void Transaction::AddSkipsNextPolitics(bool skip) { append(new Atomic(Atomic::ASkipsNextPolitics, skip ? 1 : 0)); }

// The line is kept in the entry itself and not in logLines, so it holds its place among the
// changes around it. The number is the indentation: 0 here, 1 in the indented variant.
void Transaction::LogZorrickMsg(Brask::String line) {
    append(new Atomic(Atomic::AZorrickLog, 0))->text1 = std::move(line);
}

void Transaction::LogZorrickMsgIndented(Brask::String line) {
    append(new Atomic(Atomic::AZorrickLog, 1))->text1 = std::move(line);
}

// ---- target player, achievements and statistics -------------------------

void Transaction::SetTargetPlayer(Player* player) { append(new Atomic(Atomic::ASetTargetPlayer, idOf(player))); }
// Has a type of its own and is not the same as SetTargetPlayer with null, which would store a
// target of -1.
void Transaction::ResetTargetPlayer() { append(new Atomic(Atomic::AResetTargetPlayer)); }
void Transaction::AddAchievement(const char* name, const char* objective, int count) {
    append(new Atomic(Atomic::AAchievement, name, objective, count));
}
void Transaction::AddFeat(const char* name) { append(new Atomic(Atomic::AFeat, name)); }
void Transaction::AddAchManhattan(int amount) { append(new Atomic(Atomic::AAchManhattan, amount)); }
void Transaction::AddAchColonies(int a, int b) { append(new Atomic(Atomic::AAchColonies, a, b)); }
// The item is moved into the entry, so the parameter is given up here.
void Transaction::AddGameStat(Brask::Ptr<GameStatsItem> item) {
    append(new Atomic(Atomic::AGameStat, std::move(item)));
}

// ---- turn phase ---------------------------------------------------------

void Transaction::AddSetPhase(int phase, bool log) {
    // The phase change is recorded whether or not it is logged; the log flag is also stored in the
    // entry.
    append(new Atomic(Atomic::ASetPhase, phase, log ? 1 : 0));
    if (!log)
        return;
    GameSession* session = GetVURNGameSession();
    Brask::StringManager* texts = GS();
    const Brask::BraskPlayerI* turnPlayer = session ? session->GetTurnPlayer() : nullptr;
    // Falls back to the bare key without a texts table. The turn player may be null here, when
    // there is no session.
    auto message = [&](const char* key) { return texts ? texts->Msg(key, turnPlayer) : Brask::String(key); };
    switch (phase) {
    // Close the previous block, write the heading one level further out, then open a block for
    // what follows. The level after the three steps is the same as before them.
    case 5:
        LogUnindent();
        LogMsg(message("log-phase-politics"));
        LogIndent();
        break;
    case 6: {
        LogUnindent();
        DataLoader* loader = DataLoader::GetInstance();
        Civil* quarvin = loader ? loader->TouchCertainCivil(Brask::String("CORVAN_QUARVIN")) : nullptr;
        // If the card cannot be found, its key stands in for the name, so the heading is still
        // written.
        Brask::String name = quarvin ? quarvin->GetMsgName() : Brask::String("CORVAN_QUARVIN");
        LogMsg(texts ? texts->Msg("log-phase-politics2", turnPlayer, name) : Brask::String("log-phase-politics2"));
        LogIndent();
        break;
    }
    // The heading appears only when events are resolved before the player's turn, and then the
    // level stays the same. Otherwise only the indent is written and the log goes one level
    // deeper.
    case 9:
        if (session && session->AreEventsResolvedBeforePlayerTurn()) {
            LogUnindent();
            LogMsg(message("log-phase-events"));
        }
        LogIndent();
        break;
    // Closes a block without opening a new one, so what follows the heading stays on the heading's
    // own level. Without a session the ordinary heading is used, not the one for the first turn.
    case 11:
        LogUnindent();
        LogMsg(message(session && session->GetRound() == 1 ? "log-phase-first-turn" : "log-phase-actions"));
        break;
    // Other phases add no log line, even with the flag set; their entry is still in the list.
    default:
        break;
    }
}

// ---- game log -----------------------------------------------------------

void Transaction::LogMsg(Brask::String line) { logLines.push_back(std::move(line)); }

// Adds three entries, the marker pair around the line, so the level is unchanged for whatever is
// logged next.
void Transaction::LogMsgIndented(Brask::String line) {
    LogIndent();
    LogMsg(std::move(line));
    LogUnindent();
}

// The markers share the list with the text and take effect by position, so each indent needs its
// matching unindent later in the list. Nothing here counts the levels or closes an open one.
void Transaction::LogIndent() { logLines.emplace_back("#indent"); }
void Transaction::LogUnindent() { logLines.emplace_back("#unindent"); }
// The big pair uses markers of its own; close a big indent with LogBigUnindent, not with the plain
// one.
void Transaction::LogBigIndent() { logLines.emplace_back("#bigindent"); }
void Transaction::LogBigUnindent() { logLines.emplace_back("#bigunindent"); }

} // namespace VURN
