#pragma once
// The data provider of the online sessions of the signed-in player, filled from the game server. Registered under "UsersSessionsData" at start-up; the
// online client fills it.
#include "BraskDataModules.h"

namespace QOR {

class UsersSessionsData : public Brask::DataProvider {
public:
    static const char* const CLASS_NAME; // "UsersSessionsData"

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}
};

} // namespace QOR
