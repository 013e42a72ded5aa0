#pragma once
// The achievements data provider as the event session sees it: the count
// of achievement calls met while a stored session is replayed, so the
// achievements of the replayed tail can be applied once loading ends; and
// the game's achievements by name.
#include "BraskDataModules.h"
#include "QORAchievement.h"

#include <cstdint>
#include <utility>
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

    // Counts of objectives achieved during the game, by achievement name
    // (and objective name), kept until the game's progress is applied;
    // the unstore takes a count back (an undone game action).
    void StoreAchievementObjectives(const char* name, int count);
    void StoreAchievementObjectives(const char* name, const char* objective, int count);
    void UnstoreAchievementObjectives(const char* name, int count);
    void UnstoreAchievementObjectives(const char* name, const char* objective, int count);
    // The count stored for the name (and objective); 0 when none.
    int GetStoredObjectives(const char* name, const char* objective = nullptr) const;

private:
    static Brask::String storeKey(const char* name, const char* objective);

    int32_t loadedAchievementCalls = 0;
    std::vector<Brask::Ptr<Achievement>> achievements;
    std::vector<std::pair<Brask::String, int32_t>> storedObjectives;
};

extern const char* const Achievements_ClassName;

} // namespace QOR
