#pragma once
// The data provider of the profiles kept on the server for the player's
// accounts, built over the names of the profiles to synchronise (none at
// start-up). Registered under "ProfilesCloudData"; the online client fills it.
#include "BraskDataModules.h"
#include "BraskString.h"

#include <vector>

namespace VURN {

class ProfilesCloudData : public Brask::DataProvider {
public:
    static const char* const CLASS_NAME; // "ProfilesCloudData"

    explicit ProfilesCloudData(std::vector<Brask::String> names = {}) : names(std::move(names)) {}

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}

    const std::vector<Brask::String>& GetNames() const { return names; }

private:
    std::vector<Brask::String> names;
};

} // namespace VURN
