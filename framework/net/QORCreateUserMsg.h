#pragma once
// A new account's data. Only registered: no client code sends it; the
// answer reads the same keys before its own.
#include "BraskNetMessageObject.h"
#include "BraskUtils.h"

#include <cstdint>

namespace QOR {

class CreateUserMessage : public Brask::NetMessageObject {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    static bool _registeredInMessageFactory;

    int32_t version = 0;
    int32_t gameId = 0;
    Brask::String login;
    Brask::String email;
    Brask::String password;
    int32_t gender = Brask::GENDER_MALE;
    int32_t color = Brask::COLOR_RED;
    Brask::String avatar;
};

// "BRASK_CreateUserMessage"
extern const char* const CreateUserMessage_ClassName;

} // namespace QOR
