#pragma once
// What the net client needs of the player profile it connects: the engine
// cannot name the framework's profile, which implements this.
#include "BraskLoginServer.h"
#include "BraskRefCount.h"
#include "BraskString.h"

namespace Brask {

class OnlineAccount;

class NetClientProfile : public RefCount {
public:
    ~NetClientProfile() override = default;

    virtual String GetNetProfileName() const = 0;
    // Empty when the profile has no online account.
    virtual Ptr<OnlineAccount> GetNetOnlineAccount() const = 0;
    // Takes over a successful login reply.
    virtual void UpdateWithLoginResponse(const LoginServer::LoginResult& result) = 0;
};

} // namespace Brask
