#pragma once
// Another client signed in with the same account and took this one's
// place.
// No keys: reading does nothing and the written form is an empty mapping.
#include "BraskNetMessageObject.h"

namespace QOR {

class DisconnectByOtherClientMsg : public Brask::NetMessageObject {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init(Brask::Config*) override {}
    Brask::Ptr<Brask::Config> CreateDataConfig(int) override { return new Brask::ConfigMapping(); }

    static bool _registeredInMessageFactory;
};

// "BRASK_DisconnectByOtherClientMsg"
extern const char* const DisconnectByOtherClientMsg_ClassName;

} // namespace QOR
