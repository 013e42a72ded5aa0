#pragma once
// The server refused the connection; the description is the failure text
// the net client shows.
#include "BraskNetMessageObject.h"

#include <cstdint>

namespace QOR {

class ConnectionFailedMsg : public Brask::NetMessageObject {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // A missing key reads 0 or empty; custom data that is no mapping is dropped.
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    static bool _registeredInMessageFactory;

    int32_t reason = 0;
    Brask::String reasonDesc;
    Brask::Ptr<Brask::ConfigMapping> customData;
};

// "Brask_ConnectionFailedMsg"
extern const char* const ConnectionFailedMsg_ClassName;

} // namespace QOR
