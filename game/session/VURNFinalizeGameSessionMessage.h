#pragma once
// The message that reports a finished online game to the game server: one
// record per player of the session, resigned players included, with its
// final score and the age it reached. The server answers with the ranked
// result.
#include "BraskPlayerStat.h"
#include "QORFinalizeGameSessionMsg.h"

#include <cstdint>

namespace VURN {

// One player's line of the result: the engine's identity keys plus
// "score" and "finalAge".
class VURNPlayerStat : public Brask::PlayerStat {
public:
    // "score" and "finalAge" when present, after the engine's keys; only
    // from a mapping.
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    // The culture; for a resigned player its resignation order - 10 (-9 for
    // the first to resign).
    int32_t score = 0;
    // The age reached (at most 4), or the age in which the player resigned.
    int32_t finalAge = 4;
};

class VURNFinalizeGameSessionMessage : public QOR::FinalizeGameSessionMessage {
public:
    // For the running game's current session, service "VURNGame".
    VURNFinalizeGameSessionMessage();

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    Brask::Ptr<Brask::PlayerStat> CreatePlayerStat() override;

    // Set by the module's message registration.
    static bool _registeredInMessageFactory;
};

// "VURN_VURNFinalizeGameSessionMessage", the message's registered type name.
extern const char* const VURNFinalizeGameSessionMessage_ClassName;

} // namespace VURN
