#pragma once
// Updates the signed-in user's public data on the server: avatar, sex,
// colour, or one custom entry under its key. Only what is set is written.
#include "BraskNetMessageObject.h"

#include <cstdint>

namespace QOR {

class UserDataUpdateMsg : public Brask::NetMessageObject {
public:
    UserDataUpdateMsg();

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    void SetColor(int32_t value) {
        color = value;
        colorSet = true;
    }
    int32_t GetColor() const { return color; }
    bool IsColorSet() const { return colorSet; }
    Brask::String GetColorAsStr() const;

    static bool _registeredInMessageFactory;

    Brask::String avatar;
    Brask::String sex;
    Brask::String key;
    Brask::Ptr<Brask::Config> custom;

private:
    int32_t color = 0;
    bool colorSet = false;
};

// "BRASK_UserDataUpdateMsg"
extern const char* const UserDataUpdateMsg_ClassName;

} // namespace QOR
