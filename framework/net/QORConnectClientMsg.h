#pragma once
// A client's connection as the game servers pass it between them. Only
// registered: no client code sends or handles it.
#include "BraskNetMessageObject.h"

#include <cstdint>

namespace QOR {

class ConnectClientMsg : public Brask::NetMessageObject {
public:
    ConnectClientMsg();

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // Every key reads without a presence test: a missing one reads 0 or empty.
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    static bool _registeredInMessageFactory;

    uint64_t connectionId = 0;
    int32_t clientVersion = 0;
    int32_t mergeUserId = 0;
    Brask::String responseRoutingKey;
};

// "Brask_ConnectClientMsg"
extern const char* const ConnectClientMsg_ClassName;

} // namespace QOR
