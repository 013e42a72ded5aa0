#pragma once
// The data provider of the online profiles asked for by the profile window, filled from the game server. Registered under "OnlineProfileDetailsData" at start-up; the
// online client fills it.
#include "BraskDataModules.h"

namespace Brask {

class OnlineProfileDetailsData : public DataProvider {
public:
    static const char* const CLASS_NAME; // "OnlineProfileDetailsData"

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(WeakPtr<DataListener>) override {}
};

} // namespace Brask
