#pragma once
// The server's answer to a new account: the account's data as created,
// with its rank and user id.
#include "QORCreateUserMsg.h"

namespace QOR {

class CreateUserResponse : public CreateUserMessage {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    static bool _registeredInMessageFactory;

    Brask::String usedLoginName;
    int32_t rank = 0;
    int32_t rankScore = 0;
    int32_t scoreToNextRank = 0;
    int32_t scoreToPrevRank = 0;
    int32_t userId = 0;
    bool success = true;
    int32_t serverVersion = 0;
    int8_t responseType = 6;
};

// "BRASK_CreateUserResponseMessage"
extern const char* const CreateUserResponse_ClassName;

} // namespace QOR
