#pragma once
// Asks the game server for another user's profile details.
#include "BraskNetMessageObject.h"

#include <cstdint>

namespace QOR {

class AskUserProfileDetails : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "BRASK_AskUserProfileDetails"
    static bool _registeredInMessageFactory;

    AskUserProfileDetails();

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t targetUserId = 0;
};

} // namespace QOR
