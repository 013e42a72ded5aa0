#pragma once
// The game server's answer to a profile-details request: the user's id and
// profile record.
#include "BraskNetMessageObject.h"
#include "QOROnlineProfileDetail.h"

#include <cstdint>

namespace QOR {

class UserProfileDetailsResponse : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "BRASK_UserProfileDetailsResponse"
    static bool _registeredInMessageFactory;

    UserProfileDetailsResponse() = default;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t targetUserId = 0;
    OnlineProfileDetail profileDetail;
};

} // namespace QOR
