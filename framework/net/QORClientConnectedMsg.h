#pragma once
// The server's notice that this client is connected, with the server's
// protocol version, its clock and the user's offset from UTC.
#include "BraskNetMessageObject.h"

#include <cstdint>

namespace QOR {

class ClientConnectedMsg : public Brask::NetMessageObject {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    static bool _registeredInMessageFactory;

    int32_t serverApiVersion = 0;
    int64_t serverUtcTime = 0; // milliseconds since 1970
    int32_t userUtcOffset = 0;
};

// "Brask_ClientConnectedMsg"
extern const char* const ClientConnectedMsg_ClassName;

} // namespace QOR
