#pragma once
// The server is shutting down and cuts every client off; the net client
// logs in again later.
// No keys: reading does nothing and the written form is an empty mapping.
#include "BraskNetMessageObject.h"

namespace QOR {

class DisconnectAllClientsMsg : public Brask::NetMessageObject {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init(Brask::Config*) override {}
    Brask::Ptr<Brask::Config> CreateDataConfig(int) override { return new Brask::ConfigMapping(); }

    static bool _registeredInMessageFactory;
};

// "Brask_DisconnectAllClientsMsg"
extern const char* const DisconnectAllClientsMsg_ClassName;

} // namespace QOR
