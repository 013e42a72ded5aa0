#pragma once
// The game server's ranked result of a finished online game, sent in answer
// to the game's finalize message: its "updateConfig" tree holds the
// experience gained by criteria, the ranks before and after and the
// experience each rank needs.
#include "BraskConfig.h"
#include "BraskNetMessageObject.h"

namespace QOR {

class ServerUpdateUserRankResponseMessage : public Brask::NetMessageObject {
public:
    explicit ServerUpdateUserRankResponseMessage(Brask::Ptr<Brask::Config> update = nullptr) : updateConfig(update) {}

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;

    // Set by the module's message registration.
    static bool _registeredInMessageFactory;

    // Never null: a reply without a tree reads as an empty mapping.
    Brask::Ptr<Brask::Config> GetUpdateConfig() const;
    void SetUpdateConfig(Brask::Ptr<Brask::Config> update) { updateConfig = update; }

private:
    Brask::Ptr<Brask::Config> updateConfig;
};

// "BRASK_ServerUpdateUserRankResponseMessage", the message's registered type name.
extern const char* const ServerUpdateUserRankResponseMessage_ClassName;

} // namespace QOR
