#pragma once
// The data provider of the online users known to the client (names, avatars, ranks), filled from the game server. Registered under "UsersData" at start-up; the
// online client fills it.
#include "BraskDataModules.h"

namespace QOR {

class UsersData : public Brask::DataProvider {
public:
    static const char* const CLASS_NAME; // "UsersData"

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}
};

} // namespace QOR
