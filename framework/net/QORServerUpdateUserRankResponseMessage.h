#pragma once
// The game server's ranked result of a finished online game, sent in answer
// to the game's finalize message: its "updateConfig" tree holds the
// experience gained by criteria, the ranks before and after and the
// experience each rank needs. Main-wrapped: the tree sits under "main".
#include "BraskConfig.h"
#include "BraskNetMessageObject.h"

namespace QOR {

class ServerUpdateUserRankResponseMessage : public Brask::NetMessageObject {
public:
    explicit ServerUpdateUserRankResponseMessage(Brask::Ptr<Brask::Config> update = nullptr)
        : Brask::NetMessageObject(Brask::SessionId(), true), updateConfig(update) {}

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // Reads "main", or the top level when there is no "main".
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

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
