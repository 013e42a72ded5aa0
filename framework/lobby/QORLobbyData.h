#pragma once
// The lobby's data provider, registered under "LobbyData", as the event
// session uses it: a time-out notice that the lobby scene shows once.
#include "BraskDataModules.h"

namespace QOR {

class LobbyData : public Brask::DataProvider {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}

    void SetTimeoutNotice(bool value) { timeoutNotice = value; }
    bool IsTimeoutNotice() const { return timeoutNotice; }

private:
    bool timeoutNotice = false;
};

extern const char* const LobbyData_ClassName;

} // namespace QOR
