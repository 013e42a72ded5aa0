#pragma once
// One achievement of the player: its definition (read once from the game's
// definitions) and its progress (kept per profile). Every change of progress
// goes through here so the rules hold: progress is never reported lower, the
// best attempt only grows, completion is stamped once. The owning provider
// is told of completions and reported changes.
#include "BraskConfig.h"
#include "BraskRefCount.h"
#include "BraskString.h"
#include "QORAchievementBrief.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace QOR {

class Achievements;

class Achievement : public Brask::RefCount {
public:
    Achievement() = default;
    // `objectivesCount` 0 (a definition without the key): completed at once.
    explicit Achievement(const Brask::String& name, int32_t objectivesCount = 0)
        : name(name), objectivesCount(objectivesCount) {}
    ~Achievement() override = default;

    // Reads the definition keys of one entry of the definitions list;
    // `order` is its 1-based position there.
    void LoadDefinition(const Brask::ConfigMapping& entry, int order);
    void SetOwner(Achievements* provider) { owner = provider; }

    const Brask::String& GetName() const { return name; }
    const Brask::String& GetPreDesc() const { return preDesc; }
    const Brask::String& GetPostDesc() const { return postDesc; }
    const Brask::String& GetCategory() const { return category; }
    int GetOrder() const { return order; }
    int GetPoints() const { return points; }
    bool IsHidden() const { return hidden; }
    bool IsRepeatable() const { return repeatable; }
    bool ShowsProgressAfterAchieved() const { return showProgressAfterAchieved; }
    int32_t GetProgress() const { return progress; }
    int32_t GetObjectivesCount() const { return objectivesCount; }
    int32_t GetCompletedObjectivesCount() const { return progress; }
    // The best attempt that fell short of the objective count.
    int32_t GetBestCompletedObjectivesCount() const { return bestProgress; }
    // The best ever reached: a progress taken over from a merge or the file
    // may stand above the recorded best attempt.
    float GetBestProgress() const { return (float)std::max(progress, bestProgress); }
    const std::set<Brask::String>& GetObjectives() const { return objectives; }
    bool HasObjective(const Brask::String& objective) const { return objectives.count(objective) != 0; }
    int64_t GetLastChange() const { return lastChange; }
    int64_t GetAchievedAt() const { return achievedAt; }
    bool IsNew() const { return isNew; }

    virtual bool IsVisible() const { return !invisible; }
    bool IsCompleted() const { return progress >= objectivesCount || achievedAt > 0; }
    // Percentages, capped at 100 (a count of 0 gives 100).
    float GetProgressAsFloat() const { return Percent(progress); }
    float GetBestProgressAsFloat() const { return Percent(bestProgress); }
    Brask::String GetCurrentImage() const { return IsCompleted() ? postImage : preImage; }
    // The picture shown once completed, whatever the progress.
    const Brask::String& GetPostImage() const { return postImage; }
    Brask::String GetCurrentText() const { return IsCompleted() ? postDesc : preDesc; }
    // Changing the mark asks the provider to save.
    void SetNew(bool value);

    // Raises the progress, stamps and reports the rise; a value not above
    // the progress changes nothing, nor does any on a completed achievement.
    // Nothing counts while a saved game replays; a provider that records
    // achievement calls in the game's event log swallows as many calls as
    // the replay met, so a resumed game does not count them twice.
    virtual void SetProgress(int value);
    // Records the call in the running event session's log.
    void SendAchievementEvent();
    void AddProgress(int n) { SetProgress(progress + n); }
    void AchieveObjective() { SetProgress(progress + 1); }
    // Marks the named objective met; a name met before changes nothing.
    virtual void AchieveObjective(const Brask::String& objective);
    void AchieveObjectives(int count);
    // Marks the named objective met with `count` objectives (none below 1);
    // a name met before changes nothing.
    virtual void AchieveObjectives(const Brask::String& objective, int count);
    void AchieveObjectivesFromAchievement(const Achievement& other);
    // Raises the progress to `count`, never lowers it.
    void SetObjectivesAchieved(int count);
    // An attempt at a counted achievement: below the objective count it only
    // raises the best attempt; at or above it the attempt completes it.
    void SetObjectivesAttempt(int count);
    // Raise without stamp or report (progress known elsewhere).
    void UpdateProgress(int count);
    void UpdateProgressByObjectives(int count);
    // Back to no progress unless completed.
    void ResetProgress();
    // Back to no progress, no best attempt, no mark; the times stay.
    void HardcoreReset();
    // Back to the state of a fresh definition (new profile).
    void Reset();

    // Folds in another copy's whole state: the larger of both, no report.
    virtual void Merge(const AchievementBrief& brief, int64_t time);
    // Takes another copy's progress of this achievement through SetProgress,
    // so a completion is reported; never lowers the progress.
    virtual void Update(const AchievementBrief& brief, int64_t time);

    // The achievement's entry of the progress file.
    virtual void SaveToFile(Brask::ConfigMapping& mapping) const;
    // Reads an entry: progress rises to the stored count, the best attempt is
    // taken as stored.
    virtual void LoadFromFile(const Brask::ConfigMapping& mapping);

    virtual Brask::Ptr<Brask::Config> GetCustomData() const;
    virtual void CheckConsistency() {}
    virtual void SetCustomDataFromConfig(const Brask::ConfigMapping&) {}
    virtual void MergeCustomData(const Brask::Ptr<Brask::Config>&) {}

protected:
    // Sets the progress and the best attempt as they are (a game's repair
    // rules of stored progress).
    void RepairProgress(int value, int best) {
        progress = value;
        bestProgress = best;
    }

private:
    bool CountedBefore();
    float Percent(int value) const;

    Achievements* owner = nullptr;
    bool invisible = false;
    int order = 0;
    Brask::String name;
    Brask::String preDesc;
    Brask::String postDesc;
    int points = 0;
    int32_t progress = 0;
    int32_t objectivesCount = 0;
    int32_t bestProgress = 0;
    std::set<Brask::String> objectives;
    bool hidden = false;
    bool repeatable = false;
    bool showProgressAfterAchieved = false;
    Brask::String preImage;
    Brask::String postImage;
    Brask::String category;
    bool isNew = true;
    int64_t lastChange = 0;
    int64_t achievedAt = 0;
};

} // namespace QOR
