#pragma once
// The typed form of a plain query from the server: the registry wraps a
// received message whose type is not registered as {"query", "config": the
// whole message}, so that listeners of typed messages get it too.
#include "BraskNetMessageObject.h"

namespace QOR {

class MessageQuery : public Brask::NetMessageObject {
public:
    MessageQuery();

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // The config's "sessionID", -1 when it has none.
    Brask::SessionId GetSessionId() const override;
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    static bool _registeredInMessageFactory;
    static bool _setAsQueryMessageInMessageFactory;

    Brask::String query;
    Brask::Ptr<Brask::Config> config;
};

// "BRASK_MessageQuery"
extern const char* const MessageQuery_ClassName;

} // namespace QOR
