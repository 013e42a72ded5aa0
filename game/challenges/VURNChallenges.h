#pragma once
// The challenge catalogue: the three shipped lists (base, expansion, mix),
// the per-profile progress file of each card set (best results and the
// active challenge), the unlock order, result recording, domination totals
// and the challenge achievements. Every user makes its own short-lived
// catalogue; all state lives in the files.
#include "BraskConfig.h"
#include "BraskString.h"
#include "VURNChallenge.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace VURN {

class Challenges : public Brask::RefCount {
public:
    using Group = std::vector<Brask::Ptr<Challenge>>;
    using Groups = std::vector<Group>;

    Challenges() = default;
    ~Challenges() override = default;

    // ---- lists ----
    // Base, expansion and mix lists in this order, each followed by its
    // progress.
    void LoadStructFromFile();
    // Fills one group list from a list tree; nothing for a missing tree or
    // one that is no mapping. Entries whose identifier could leave the save
    // folder are skipped.
    static void LoadStructFromConfig(const Brask::Config* tree, Groups& groups);
    // Open flags and best results from the card set's progress file.
    void ActualizeChallenges(int cardSet);

    // ---- progress ----
    void LoadStateFromFileAndSetActualChal(int cardSet);
    // Results and timestamp from the card set's file; its active challenge,
    // empty without a file.
    Brask::String LoadProgressFromFile(int cardSet);
    Brask::String LoadChallStateFromConfig(const Brask::Config* tree);
    // In memory only; an identifier that could leave the save folder is
    // stored as empty.
    void SetActChall(int cardSet, const Brask::String& id);
    Brask::String GetActChall(int cardSet) const;

    Groups GetChallsByCardSet(int cardSet) const;
    // A list read by LoadStructFromConfig becomes the card set's.
    void SetChallsByCardSet(int cardSet, Groups groups) { GroupsOf(cardSet) = std::move(groups); }
    Brask::Ptr<Challenge> GetChallenge(const Brask::String& id, int cardSet) const;
    static Brask::Ptr<Challenge> GetChallenge(const Brask::String& id, const Groups& groups);
    // The next challenge of the same group; none after the last of a group.
    Brask::Ptr<Challenge> GetNextChallenge(const Brask::String& id, int cardSet) const;
    static Brask::Ptr<Challenge> GetNextChallenge(const Brask::String& id, const Groups& groups);

    // The results as read, with this active challenge.
    Brask::Ptr<Brask::Config> GetChallStateAsConfig(const Brask::String& activeId) const;
    // The won challenges of the card set's lists; marks the active one
    // selected and every other deselected.
    Brask::Ptr<Brask::Config> MakeChallStateAsConfigFromChallenges(int cardSet);
    // Writes the card set's file from the catalogue; false (logged) when the
    // file could not be written.
    bool SaveChallState(int cardSet);
    // Records a result of the catalogue's card set: the previous best, -1
    // when there was none. A result below the best writes nothing.
    int UpdateDataOnDisc(const Brask::String& id, int result);

    int GetCompletedChallengesCount(int difficulty, int cardSet) const;
    int GetTotalDomination(int cardSet) const;
    int GetBestDomination(int cardSet) const;

    // ---- achievements ----
    void UpdateTrophyAchievement(const char* name, int difficultyA, int difficultyB);
    void UpdateCollectionAchievement(const char* name, int difficultyA, int difficultyB);
    void UpdateCollectionAchievementAll(const char* name, int difficultyA, int difficultyB);
    void UpdateAchievementAllTrophies(const char* name);
    void UpdateAchievements();

    // ---- files (no catalogue needed) ----
    static Brask::String GetProgressSaveFile();
    static Brask::String GetProgressSaveFileExp();
    static Brask::String GetProgressSaveFileMix();
    static Brask::String GetStateFileName(int cardSet);
    // The list file of a card set ("rom://scenarios/...").
    static const char* GetListFile(int cardSet);
    // The scenario folder of a card set ("scenarios/", "scenarios/exp/", ...).
    static const char* GetScenarioFolder(int cardSet);
    // Sets "timestamp" in an existing file; false when there is none or it
    // could not be written.
    static bool SaveUpdateTime(int64_t time, int cardSet);
    static int64_t GetLastUpdateTime(int cardSet);
    // Local time in whole seconds: the clock of the profiles' upload time
    // values, which the synchronisation compares these stamps with.
    static int64_t Now();
    static void MergeChallengesFiles(const Brask::String& targetFolder, const Brask::String& otherFolder);
    static void MergeChallsFiles(const Brask::String& targetFolder, const Brask::String& otherFolder,
                                 const char* fileName);
    // A name that stays inside the folder it is joined to.
    static bool IsPlainId(const Brask::String& id);

    int cardSet = 0;
    int64_t timestamp = 0;
    std::vector<Brask::Ptr<Challenge>> results;

private:
    Groups& GroupsOf(int cardSet);
    const Groups& GroupsOf(int cardSet) const;
    Brask::String& ActiveOf(int cardSet);
    // Won challenges of either difficulty in one card set.
    int CountWon(int cardSet, int difficultyA, int difficultyB) const;
    static void UploadActiveProfile(int64_t time);

    Groups baseGroups;
    Groups expansionGroups;
    Groups mixGroups;
    Brask::String activeBase;
    Brask::String activeExpansion;
    Brask::String activeMix;
};

} // namespace VURN
