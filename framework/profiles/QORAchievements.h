#pragma once
// The achievements data provider as the event session sees it: the count
// of achievement calls met while a stored session is replayed, so the
// achievements of the replayed tail can be applied once loading ends; and
// the game's achievements by name; and the objectives a turn stores until
// the game applies them (or drops them while a saved game is replayed).
#include "BraskDataModules.h"
#include "QORAchievement.h"

#include <cstdint>
#include <map>
#include <vector>

namespace QOR {

class Achievements : public Brask::DataProvider {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}

    int32_t GetLoadedAchievementCalls() const { return loadedAchievementCalls; }
    void SetLoadedAchievementCalls(int32_t value) { loadedAchievementCalls = value; }
    void IncreaseLoadedAchievementCall() { ++loadedAchievementCalls; }
    void DecreaseLoadedAchievementCall() { --loadedAchievementCalls; }

    // Registers an achievement; a later one of the same name is not found.
    void AddAchievement(Brask::Ptr<Achievement> achievement);
    // The achievement of that name; null when there is none.
    Achievement* GetAchievement(const char* name) const;

    // Objectives held back until ApplyStoredProgresses: `count` of them for
    // the achievement, or for one named objective of it. Unstoring takes
    // them back (an undone action); a count never goes below 0. No or an
    // empty objective stands for the achievement itself.
    void StoreAchievementObjectives(const char* name, int count) { StoreAchievementObjectives(name, "", count); }
    void StoreAchievementObjectives(const char* name, const char* objective, int count);
    void UnstoreAchievementObjectives(const char* name, int count) { UnstoreAchievementObjectives(name, "", count); }
    void UnstoreAchievementObjectives(const char* name, const char* objective, int count);
    // The count held back for the achievement (no or an empty objective: the whole one).
    int GetStoredObjectives(const char* name, const char* objective = "") const;
    // Gives every stored count to its achievement (names in order; unknown
    // names are dropped), then empties the store.
    void ApplyStoredProgresses();
    // Empties the store without giving anything.
    void ClearStoredProgresses() { storedObjectives.clear(); }
    // Every achievement back to no progress; nothing stored; no sync.
    void Reset();
    // Progress is synchronised with the server (a linked profile).
    void EnableSync() { syncEnabled = true; }
    bool IsSyncEnabled() const { return syncEnabled; }

private:
    int32_t loadedAchievementCalls = 0;
    bool syncEnabled = false;
    std::vector<Brask::Ptr<Achievement>> achievements;
    // achievement name -> objective name ("" for the achievement itself) -> count
    std::map<Brask::String, std::map<Brask::String, int>> storedObjectives;
};

extern const char* const Achievements_ClassName;

} // namespace QOR
