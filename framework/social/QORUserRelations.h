#pragma once
// The data provider of the player's friends and ignored users, filled from the game server. Registered under "UserRelations" at start-up; the
// online client fills it.
#include "BraskDataModules.h"

namespace QOR {

class UserRelations : public Brask::DataProvider {
public:
    static const char* const CLASS_NAME; // "UserRelations"

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}
};

} // namespace QOR
