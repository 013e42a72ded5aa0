#pragma once
// The server cuts this client off; the reason decides whether the net
// client logs in again later or fails.
#include "BraskNetMessageObject.h"

#include <cstdint>

namespace QOR {

class DisconnectClientMsg : public Brask::NetMessageObject {
public:
    enum DisconnectReason : int32_t { UNKNOWN = 0, SERVER_SHUTDOWN = 1, SHUTDOWN = 2, MERGE_FAILED = 3 };

    DisconnectClientMsg();

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // A missing key reads 0 or false.
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    // Any value the server sends, known or not.
    DisconnectReason GetReason() const { return reason; }
    void SetReason(DisconnectReason value) { reason = value; }

    static bool _registeredInMessageFactory;

    uint64_t connectionId = 0;
    bool duplicated = false;

private:
    DisconnectReason reason = UNKNOWN;
};

// "Brask_DisconnectClientMsg"
extern const char* const DisconnectClientMsg_ClassName;

} // namespace QOR
