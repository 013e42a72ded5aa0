/*
 * Keeps the challenge lists of the three card sets, joins them with the progress files of the
 * active profile, and derives unlocking and achievements from the two. Loading reads a list into
 * groups, then ActualizeChallenges reads the set's state file and copies the best results onto the
 * challenges, opening each one that follows a won one. The lists and active identifiers are held
 * per set, but `results` and `timestamp` are a single working copy shared by the sets. New results
 * go through UpdateDataOnDisc into the state file and on to the cloud profile. Two profile folders
 * can also be merged directly, file by file, without the loaded lists.
 */
#include "VURNChallenges.h"

#include "BraskConfigLoader.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "QORAchievement.h"
#include "QORAchievements.h"
#include "QORProfile.h"
#include "QORProfilesCloudData.h"
#include "VURNGame.h"
#include "VURNGameSession.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace VURN {

namespace {

constexpr const char* kStateBase = "saves/challenges_state";
constexpr const char* kStateExpansion = "saves/challenges_exp_state";
constexpr const char* kStateMix = "saves/challenges_mix_state";

enum class Set { Base, Expansion, Mix };

// A number that is neither the expansion nor the mix counts as the base set. The switches over
// lists, files, folders and active identifiers all go through here, so they agree on it.
Set SetOf(int cardSet) {
    if (cardSet == GameSession::CS_EXPANSION)
        return Set::Expansion;
    if (cardSet == GameSession::CS_MIX)
        return Set::Mix;
    return Set::Base;
}

// Loading the lists and the achievement counts over all sets walk this table. The best and total
// domination in UpdateAchievements and the file names in MergeChallengesFiles name the sets one by
// one, so a new set has to be added there too.
constexpr int kAllCardSets[] = {GameSession::CS_ORIGINAL, GameSession::CS_EXPANSION, GameSession::CS_MIX};

Brask::String ProfileFolder() {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    return profile ? profile->GetProfileDirectory() : Brask::String();
}

// The binary form first, else the readable one; null unless a mapping.
Brask::Ptr<Brask::Config> ReadState(const Brask::String& path) {
    // The loader gets the path without an ending. If the binary form fails to load, the readable
    // one is still tried; a binary form that loads but is no mapping ends in null without that
    // second try.
    Brask::Ptr<Brask::Config> tree;
    if (Brask::File::fileExists((path + ".v2").c_str()))
        tree = Brask::ConfigLoader::Load(path.c_str(), "yaml", Brask::Config::COMPRESSION_NONE);
    if (!tree) {
        const Brask::String yaml = path + ".yaml";
        if (Brask::File::fileExists(yaml.c_str()))
            tree = Brask::Config::LoadFromFile(yaml.c_str(), Brask::Config::COMPRESSION_LZ4);
    }
    if (tree && !tree->IsMap()) {
        Brask::ConsoleLog::Error("Challenges", Brask::String::Format("%s is no progress file", path.c_str()));
        return nullptr;
    }
    return tree;
}

bool WriteState(Brask::Config* tree, const Brask::String& path) {
    if (Brask::ConfigLoader::Save(tree, path.c_str(), "yaml"))
        return true;
    Brask::ConsoleLog::Error("Challenges", Brask::String::Format("the progress file %s could not be written", path.c_str()));
    return false;
}

// A new state tree in the stored key order.
Brask::Ptr<Brask::Config> StateTree(int64_t timestamp, const Brask::String& active, Brask::ConfigSequence* results) {
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    tree->Add("timestamp", new Brask::ConfigScalar((long long)timestamp));
    tree->Add("activeChallenge", new Brask::ConfigScalar(active));
    tree->Add("listOfResults", results);
    return Brask::Ptr<Brask::Config>(tree.get());
}

// Identifier to best result of a state tree's entries that hold both.
std::map<std::string, int> ResultsOf(const Brask::Config& tree) {
    // Being a map, this keeps one result for an identifier, the last in the file if it occurs
    // twice, and hands them out sorted by identifier rather than in list order.
    std::map<std::string, int> out;
    if (!tree.HasSeq("listOfResults"))
        return out;
    for (const Brask::Ptr<Brask::Config>& entry : tree["listOfResults"].AsSeq())
        if (entry && entry->IsMap() && entry->HasScalar("challengeID") && entry->HasScalar("bestResult"))
            out[(*entry)["challengeID"].AsString().c_str()] = (*entry)["bestResult"].AsInt();
    return out;
}

// Null stands for every reason to leave an achievement alone: no game, no provider, no such
// achievement, or one already completed. Callers need only this one test.
QOR::Achievement* OpenAchievement(const char* name) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Achievements> provider = game ? game->GetAchievements() : nullptr;
    QOR::Achievement* achievement = provider ? provider->GetAchievement(name) : nullptr;
    return achievement && !achievement->IsCompleted() ? achievement : nullptr;
}

// Counts are worked out afresh on each update, so progress only ever moves up: with 5 recorded, a
// count of 4 changes nothing and 7 sets it to 7.
void RaiseProgress(const char* name, int count) {
    if (QOR::Achievement* achievement = OpenAchievement(name); achievement && count > achievement->GetProgress())
        achievement->SetProgress(count);
}

} // namespace

// ---- lists ----

void Challenges::LoadStructFromFile() {
    for (int set : kAllCardSets) {
        Brask::Ptr<Brask::Config> tree = Brask::ConfigLoader::Load(GetListFile(set), "yaml", Brask::Config::COMPRESSION_NONE);
        if (!tree)
            Brask::ConsoleLog::Error("Challenges", Brask::String::Format("no challenge list %s", GetListFile(set)));
        // A list that failed to load is passed on as null, which leaves the set's groups as they
        // were.
        LoadStructFromConfig(tree.get(), GroupsOf(set));
        ActualizeChallenges(set);
    }
}

void Challenges::LoadStructFromConfig(const Brask::Config* tree, Groups& groups) {
    if (!tree || !tree->IsMap())
        return;
    // From here on the old groups are gone, even if the mapping turns out to hold no "groups"
    // sequence.
    groups.clear();
    if (!tree->HasSeq("groups"))
        return;
    for (const Brask::Ptr<Brask::Config>& groupTree : (*tree)["groups"].AsSeq()) {
        if (!groupTree || !groupTree->IsMap())
            continue;
        const Brask::ConfigMapping& group = groupTree->AsMapping();
        const Brask::String groupId = group.GetValueAsString("id", "");
        Group entries;
        if (group.HasSeq("challenges")) {
            for (const Brask::Ptr<Brask::Config>& entryTree : group["challenges"].AsSeq()) {
                if (!entryTree || !entryTree->IsMap())
                    continue;
                const Brask::ConfigMapping& entry = entryTree->AsMapping();
                const Brask::String id = entry.GetValueAsString("id", "");
                // Identifiers are built into names of saved games and pictures, so an entry
                // without a plain one is logged and left out while the rest of its group still
                // loads.
                if (!IsPlainId(id)) {
                    Brask::ConsoleLog::Error("Challenges", Brask::String::Format("challenge \"%s\" skipped", id.c_str()));
                    continue;
                }
                Brask::Ptr<Challenge> challenge(new Challenge(id));
                challenge->group = groupId;
                if (entry.HasScalar("diff"))
                    challenge->difficulty = entry.GetValueAsInt("diff", -1);
                if (entry.HasSeq("opponentAvatars"))
                    for (const Brask::Ptr<Brask::Config>& avatar : entry["opponentAvatars"].AsSeq())
                        if (avatar && avatar->IsScalar())
                            challenge->opponentAvatars.push_back(avatar->AsString());
                // Read before the push, so the first accepted challenge of a group starts open.
                // Skipped entries do not count: if the first has a bad identifier, the second
                // takes its place.
                challenge->open = entries.empty();
                entries.push_back(challenge);
            }
        }
        // A group left without challenges is still added, as an empty group.
        groups.push_back(std::move(entries));
    }
}

// With A won and no result for B, a group A, B, C ends with A and B open: A as the first, B
// because A is won. C is not opened, since B still has -1. A best result of 0 is a win too.
// Nothing is closed again here; the flag is only ever set.
void Challenges::ActualizeChallenges(int set) {
    LoadStateFromFileAndSetActualChal(set);
    for (Group& group : GroupsOf(set)) {
        bool previousWon = true;
        for (Brask::Ptr<Challenge>& challenge : group) {
            if (previousWon)
                challenge->open = true;
            for (const Brask::Ptr<Challenge>& result : results)
                if (result->id == challenge->id) {
                    challenge->bestResult = result->bestResult;
                    break;
                }
            // Has to follow the copying of the result above, or the next challenge would be judged
            // by an outdated one.
            previousWon = challenge->IsWon();
        }
    }
}

// ---- progress ----

void Challenges::LoadStateFromFileAndSetActualChal(int set) { SetActChall(set, LoadProgressFromFile(set)); }

Brask::String Challenges::LoadProgressFromFile(int set) {
    const Brask::String path = GetStateFileName(set);
    if (!Brask::ConfigLoader::FileExist(path.c_str(), "yaml"))
        return Brask::String();
    // A file that exists but gives no mapping arrives as null, and the answer is then an empty
    // active identifier.
    Brask::Ptr<Brask::Config> tree = ReadState(path);
    return LoadChallStateFromConfig(tree.get());
}

Brask::String Challenges::LoadChallStateFromConfig(const Brask::Config* tree) {
    if (!tree || !tree->IsMap())
        return Brask::String();
    const Brask::ConfigMapping& state = tree->AsMapping();
    timestamp = state.HasScalar("timestamp") ? state.GetValueAsLLInt("timestamp", 0) : 0;
    // The stored results replace the working copy as a whole. An entry without "bestResult" is
    // kept with -1, which is not won.
    results.clear();
    if (state.HasSeq("listOfResults")) {
        for (const Brask::Ptr<Brask::Config>& entry : state["listOfResults"].AsSeq()) {
            if (!entry || !entry->IsMap() || !entry->HasScalar("challengeID"))
                continue;
            Brask::Ptr<Challenge> result(new Challenge((*entry)["challengeID"].AsString()));
            if (entry->HasScalar("bestResult"))
                result->bestResult = (*entry)["bestResult"].AsInt();
            results.push_back(result);
        }
    }
    return state.HasScalar("activeChallenge") ? state["activeChallenge"].AsString() : Brask::String();
}

void Challenges::SetActChall(int set, const Brask::String& id) {
    // An empty identifier is valid and means no active challenge. A rejected one clears the active
    // challenge rather than leaving the earlier one in place.
    if (!id.isEmpty() && !IsPlainId(id)) {
        Brask::ConsoleLog::Error("Challenges", "an active challenge that names no plain identifier is dropped");
        ActiveOf(set) = Brask::String();
        return;
    }
    ActiveOf(set) = id;
}

Brask::String Challenges::GetActChall(int set) const { return const_cast<Challenges*>(this)->ActiveOf(set); }

// The returned groups are a copy, but their pointers lead to the same challenges: a change to a
// challenge is seen here, a challenge added to the copy is not.
Challenges::Groups Challenges::GetChallsByCardSet(int set) const { return GroupsOf(set); }

Brask::Ptr<Challenge> Challenges::GetChallenge(const Brask::String& id, int set) const {
    return GetChallenge(id, GroupsOf(set));
}

Brask::Ptr<Challenge> Challenges::GetChallenge(const Brask::String& id, const Groups& groups) {
    for (const Group& group : groups)
        for (const Brask::Ptr<Challenge>& challenge : group)
            if (challenge->id == id)
                return challenge;
    return nullptr;
}

Brask::Ptr<Challenge> Challenges::GetNextChallenge(const Brask::String& id, int set) const {
    return GetNextChallenge(id, GroupsOf(set));
}

// The search for a successor stays within the group. With groups A, B and C, D, the next after A
// is B, and after B it is null, not C. An unknown identifier gives null as well.
Brask::Ptr<Challenge> Challenges::GetNextChallenge(const Brask::String& id, const Groups& groups) {
    for (const Group& group : groups)
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->id == id)
                return i + 1 < group.size() ? group[i + 1] : nullptr;
    return nullptr;
}

// Built from the working copy of the state file, so entries that match no loaded challenge, or are
// not won, are written back too.
Brask::Ptr<Brask::Config> Challenges::GetChallStateAsConfig(const Brask::String& activeId) const {
    Brask::Ptr<Brask::ConfigSequence> list(new Brask::ConfigSequence());
    for (const Brask::Ptr<Challenge>& result : results)
        list->Add(result->GetAsConfig().get());
    return StateTree(timestamp, activeId, list.get());
}

// Built from the loaded lists instead, and so holding won challenges only. It also changes the
// challenges: the active one of the set becomes selected and the others deselected, which starts
// or ends their float animation.
Brask::Ptr<Brask::Config> Challenges::MakeChallStateAsConfigFromChallenges(int set) {
    const Brask::String active = GetActChall(set);
    Brask::Ptr<Brask::ConfigSequence> list(new Brask::ConfigSequence());
    for (Group& group : GroupsOf(set))
        for (Brask::Ptr<Challenge>& challenge : group) {
            if (challenge->IsWon())
                list->Add(challenge->GetAsConfig().get());
            if (challenge->id == active)
                challenge->SetSelected();
            else
                challenge->SetDeselected();
        }
    return StateTree(timestamp, active, list.get());
}

bool Challenges::SaveChallState(int set) {
    Brask::Ptr<Brask::Config> tree = MakeChallStateAsConfigFromChallenges(set);
    if (!WriteState(tree.get(), GetStateFileName(set)))
        return false;
    return SaveUpdateTime(Now(), cardSet);
}

// A signed-in player's new result goes to the cloud copy of the profile
// at once, so another device does not merge over it with older progress.
void Challenges::UploadActiveProfile(int64_t time) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    // A profile can only have come from an existing game, so once it is known to be there the game
    // needs no test of its own.
    if (!profile || !game->GetActiveProfileOnlineAccount())
        return;
    Brask::Ptr<Brask::DataProvider> provider = game->GetDataProvider(QOR::ProfilesCloudData_ClassName);
    // The cast is unchecked: it relies on the provider registered under this name being the
    // profiles cloud data.
    if (provider)
        static_cast<QOR::ProfilesCloudData*>(provider.get())->UploadLocalProfile(profile->name, time);
}

// Returns the best result held before, or -1 for none, so a caller can tell an improvement by
// comparing. With 12 stored, a result of 15 is written and 12 comes back; a result of 9 also gives
// 12, but returns before any file is written. An equal result is written again.
int Challenges::UpdateDataOnDisc(const Brask::String& id, int result) {
    // The file is read again first because the whole state is rewritten below from `results`,
    // which may last have been filled for another card set.
    LoadProgressFromFile(cardSet);
    SetActChall(cardSet, id);
    int previous = -1;
    bool found = false;
    for (Brask::Ptr<Challenge>& entry : results) {
        if (entry->id != id)
            continue;
        if (entry->bestResult > result)
            return entry->bestResult;
        previous = entry->bestResult;
        entry->bestResult = result;
        found = true;
        break;
    }
    if (!found) {
        Brask::Ptr<Challenge> entry(new Challenge(id));
        entry->bestResult = result;
        results.push_back(entry);
    }
    Brask::Ptr<Brask::Config> tree = GetChallStateAsConfig(GetActChall(cardSet));
    // One reading of the clock serves both the file and the upload, so the two carry the same
    // time.
    const int64_t now = Now();
    if (WriteState(tree.get(), GetStateFileName(cardSet)))
        SaveUpdateTime(now, cardSet);
    UploadActiveProfile(now);
    return previous;
}

int Challenges::GetCompletedChallengesCount(int difficulty, int set) const {
    return CountWon(set, difficulty, difficulty);
}

int Challenges::GetTotalDomination(int set) const {
    int total = 0;
    // Challenges not won hold -1 and must not lower the sum: results of 5, 0 and -1 make 5.
    for (const Group& group : GroupsOf(set))
        for (const Brask::Ptr<Challenge>& challenge : group)
            total += std::max(challenge->bestResult, 0);
    return total;
}

int Challenges::GetBestDomination(int set) const {
    // Starting from 0 hides the -1 of challenges not won, so a set without wins gives 0, the same
    // as one whose best win is 0.
    int best = 0;
    for (const Group& group : GroupsOf(set))
        for (const Brask::Ptr<Challenge>& challenge : group)
            best = std::max(best, (int)challenge->bestResult);
    return best;
}

// A challenge has one difficulty and is counted once, so passing the same number twice counts a
// single difficulty. Those without a difficulty hold -1 and match none of the pairs used here.
int Challenges::CountWon(int set, int difficultyA, int difficultyB) const {
    int count = 0;
    for (const Group& group : GroupsOf(set))
        for (const Brask::Ptr<Challenge>& challenge : group)
            if (challenge->IsWon() && (challenge->difficulty == difficultyA || challenge->difficulty == difficultyB))
                ++count;
    return count;
}

// ---- achievements ----

void Challenges::UpdateTrophyAchievement(const char* name, int difficultyA, int difficultyB) {
    // A single win at either difficulty, in whichever card set, is enough; the count serves only
    // as a yes or no.
    int count = 0;
    for (int set : kAllCardSets)
        count += CountWon(set, difficultyA, difficultyB);
    if (count > 0)
        if (QOR::Achievement* achievement = OpenAchievement(name))
            achievement->AchieveObjective();
}

void Challenges::UpdateCollectionAchievement(const char* name, int difficultyA, int difficultyB) {
    // Counts the original card set alone; UpdateCollectionAchievementAll adds up the three.
    RaiseProgress(name, CountWon(GameSession::CS_ORIGINAL, difficultyA, difficultyB));
}

void Challenges::UpdateCollectionAchievementAll(const char* name, int difficultyA, int difficultyB) {
    int count = 0;
    for (int set : kAllCardSets)
        count += CountWon(set, difficultyA, difficultyB);
    RaiseProgress(name, count);
}

void Challenges::UpdateAchievementAllTrophies(const char* name) {
    // Counts the pairs of difficulty and card set with at least one win, 18 at most. Two wins at
    // difficulty 1 in the base set and one in the mix make 2, not 3.
    int count = 0;
    for (int difficulty = 1; difficulty <= 6; ++difficulty)
        for (int set : kAllCardSets)
            count += CountWon(set, difficulty, difficulty) > 0 ? 1 : 0;
    RaiseProgress(name, count);
}

void Challenges::UpdateAchievements() {
    // The results come from the state files first, since all counts below read the best results
    // held by the challenges. Each pass refills `results`, but by then the set before has its
    // values copied.
    for (int set : kAllCardSets)
        ActualizeChallenges(set);
    // The difficulties are taken in pairs, 1 and 2, 3 and 4, 5 and 6, both for the single trophies
    // and for the collections.
    UpdateTrophyAchievement("challenge_white", 1, 2);
    UpdateTrophyAchievement("challenge_yellow", 3, 4);
    UpdateTrophyAchievement("challenge_red", 5, 6);
    UpdateCollectionAchievement("challenges_all_green", 1, 2);
    UpdateCollectionAchievement("challenges_all_orange", 3, 4);
    UpdateCollectionAchievement("challenges_all_purple", 5, 6);
    UpdateCollectionAchievementAll("challenges_all_green_all", 1, 2);
    UpdateCollectionAchievementAll("challenges_all_orange_all", 3, 4);
    UpdateCollectionAchievementAll("challenges_all_purple_all", 5, 6);
    UpdateAchievementAllTrophies("challenge_all_types");
    // The best single result over the three sets is an attempt, not a sum, so it is reported only
    // when it beats the best progress recorded so far.
    const int best = std::max({GetBestDomination(GameSession::CS_ORIGINAL), GetBestDomination(GameSession::CS_MIX),
                               GetBestDomination(GameSession::CS_EXPANSION)});
    for (const char* name : {"challenges_max_domination", "challenges_max_domination2"})
        if (QOR::Achievement* achievement = OpenAchievement(name); achievement && achievement->GetBestProgress() < best)
            achievement->SetObjectivesAttempt(best);
    const int base = GetTotalDomination(GameSession::CS_ORIGINAL);
    const int expansion = GetTotalDomination(GameSession::CS_EXPANSION);
    const int mix = GetTotalDomination(GameSession::CS_MIX);
    // Each total feeds two achievements through RaiseProgress, which skips a completed one while
    // the other goes on. The last row adds the three sets together.
    const struct {
        const char* names[2];
        int total;
    } totals[] = {
        {{"challenges_total_domination", "challenges_total_domination2"}, base},
        {{"challenges_total_domination_exp", "challenges_total_domination2_exp"}, expansion},
        {{"challenges_total_domination_mix", "challenges_total_domination2_mix"}, mix},
        {{"challenges_total_domination_all", "challenges_total_domination2_all"}, base + expansion + mix},
    };
    for (const auto& row : totals)
        for (const char* name : row.names)
            RaiseProgress(name, row.total);
}

// ---- files ----

Brask::String Challenges::GetProgressSaveFile() { return ProfileFolder() + kStateBase; }
Brask::String Challenges::GetProgressSaveFileExp() { return ProfileFolder() + kStateExpansion; }
Brask::String Challenges::GetProgressSaveFileMix() { return ProfileFolder() + kStateMix; }

// Names a state file without its ending; ReadState adds ".v2" or ".yaml" to look for either form.
Brask::String Challenges::GetStateFileName(int set) {
    switch (SetOf(set)) {
    case Set::Expansion:
        return GetProgressSaveFileExp();
    case Set::Mix:
        return GetProgressSaveFileMix();
    default:
        return GetProgressSaveFile();
    }
}

const char* Challenges::GetListFile(int set) {
    switch (SetOf(set)) {
    case Set::Expansion:
        return "rom://scenarios/exp/challenges_exp";
    case Set::Mix:
        return "rom://scenarios/mix/challenges_mix";
    default:
        return "rom://scenarios/challenges";
    }
}

// The folders end in a slash, so a file name can be appended directly.
const char* Challenges::GetScenarioFolder(int set) {
    switch (SetOf(set)) {
    case Set::Expansion:
        return "scenarios/exp/";
    case Set::Mix:
        return "scenarios/mix/";
    default:
        return "scenarios/";
    }
}

// Reads the whole state back and writes it again with the new time, so the state must already be
// on disk; otherwise there is nothing to stamp and the answer is false. The entries go over
// unchanged, while keys other than the three of StateTree are not carried along.
bool Challenges::SaveUpdateTime(int64_t time, int set) {
    const Brask::String path = GetStateFileName(set);
    Brask::Ptr<Brask::Config> tree = ReadState(path);
    if (!tree)
        return false;
    // A tree read from a file may be frozen: the stamp goes into a new one.
    Brask::Ptr<Brask::ConfigSequence> list(new Brask::ConfigSequence());
    if (tree->HasSeq("listOfResults"))
        for (const Brask::Ptr<Brask::Config>& entry : (*tree)["listOfResults"].AsSeq())
            list->Add(entry.get());
    Brask::Ptr<Brask::Config> ordered =
        StateTree(time, tree->AsMapping().GetValueAsString("activeChallenge", ""), list.get());
    return WriteState(ordered.get(), path);
}

// A missing or unreadable file, or one without a stamp, gives 0 and so counts as older than one
// stamped with a real time.
int64_t Challenges::GetLastUpdateTime(int set) {
    Brask::Ptr<Brask::Config> tree = ReadState(GetStateFileName(set));
    return tree && tree->HasScalar("timestamp") ? (*tree)["timestamp"].AsLLInt() : 0;
}

// Taken from the cloud data's own clock, in seconds, so stamps in the state files and upload times
// can be compared.
int64_t Challenges::Now() { return QOR::ProfilesCloudData::LocalTimeSeconds(); }

// Each set's file is merged on its own and written into the target folder; the other folder is
// only read. The names are appended as they stand, so both folders must end in a separator.
void Challenges::MergeChallengesFiles(const Brask::String& targetFolder, const Brask::String& otherFolder) {
    for (const char* name : {kStateBase, kStateExpansion, kStateMix})
        MergeChallsFiles(targetFolder, otherFolder, name);
}

void Challenges::MergeChallsFiles(const Brask::String& targetFolder, const Brask::String& otherFolder,
                                  const char* fileName) {
    const Brask::String target = targetFolder + fileName;
    Brask::Ptr<Brask::Config> mine = ReadState(target);
    Brask::Ptr<Brask::Config> theirs = ReadState(otherFolder + fileName);
    if (!mine && !theirs)
        return;
    // With only one side present its tree is written to the target whole, stamp and active
    // challenge included.
    if (!mine || !theirs) {
        WriteState(mine ? mine.get() : theirs.get(), target);
        return;
    }
    std::map<std::string, int> merged = ResultsOf(*mine);
    const std::map<std::string, int> other = ResultsOf(*theirs);
    // Adds only the identifiers the target lacks, as emplace leaves existing ones alone; the
    // better value is chosen in the loop below.
    for (const auto& [id, best] : other)
        merged.emplace(id, best);
    Brask::Ptr<Brask::ConfigSequence> list(new Brask::ConfigSequence());
    for (const auto& [id, best] : merged) {
        // A result the other file lacks is "not won", never a tie.
        const auto found = other.find(id);
        Challenge entry(id.c_str());
        // With A = 5 and C = 4 here and A = 9 and B = 3 in the other file, the result is A = 9, B
        // = 3 and C = 4.
        entry.bestResult = std::max(best, found == other.end() ? -1 : found->second);
        list->Add(entry.GetAsConfig().get());
    }
    // The time and the active challenge stay those of the target; the merge itself sets no new
    // stamp.
    const Brask::ConfigMapping& state = mine->AsMapping();
    Brask::Ptr<Brask::Config> tree =
        StateTree(state.GetValueAsLLInt("timestamp", 0), state.GetValueAsString("activeChallenge", ""), list.get());
    WriteState(tree.get(), target);
}

// Refuses whatever could make a name built from the identifier point to another folder or drive:
// "a_exp" passes, while "x/y", "c:x", "..x" and an empty one do not. A single dot is allowed.
bool Challenges::IsPlainId(const Brask::String& id) {
    const char* text = id.c_str();
    return !id.isEmpty() && !std::strchr(text, '/') && !std::strchr(text, '\\') && !std::strchr(text, ':') &&
           !std::strstr(text, "..");
}

// ---- card sets ----

Challenges::Groups& Challenges::GroupsOf(int set) {
    // Handed out by reference, so loading fills the member itself.
    switch (SetOf(set)) {
    case Set::Expansion:
        return expansionGroups;
    case Set::Mix:
        return mixGroups;
    default:
        return baseGroups;
    }
}

// Borrows the switch of the other overload; the result is const again, so callers cannot change
// the groups through it.
const Challenges::Groups& Challenges::GroupsOf(int set) const { return const_cast<Challenges*>(this)->GroupsOf(set); }

// SetActChall assigns through this reference, while GetActChall only copies from it.
Brask::String& Challenges::ActiveOf(int set) {
    switch (SetOf(set)) {
    case Set::Expansion:
        return activeExpansion;
    case Set::Mix:
        return activeMix;
    default:
        return activeBase;
    }
}

} // namespace VURN
