#pragma once
// The achievements data provider as the event session sees it: the count
// of achievement calls met while a stored session is replayed, so the
// achievements of the replayed tail can be applied once loading ends.
#include "BraskDataModules.h"

#include <cstdint>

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

private:
    int32_t loadedAchievementCalls = 0;
};

extern const char* const Achievements_ClassName;

} // namespace QOR
