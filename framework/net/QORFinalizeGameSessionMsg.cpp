/*
 * Moves a finished session's player records between a vector and the "stats" sequence. Init asks
 * the derived class for an empty record per item through CreatePlayerStat and lets the record read
 * itself; CreateDataConfig has each record write itself.
 */
#include "QORFinalizeGameSessionMsg.h"

#include "QORMessageReading.h"

namespace QOR {

// No registration flag goes with this name: CreatePlayerStat is pure virtual, so the factory could
// not create this class.
const char* const FinalizeGameSessionMessage_ClassName = "BRASK_FinalizeGameSessionMessage";

FinalizeGameSessionMessage::FinalizeGameSessionMessage()
    : Brask::NetMessageObject(Brask::NetMessage::GetSessionIDFromGameSingleton(), true) {
    SetRoutingDirectiveType(2);
}

// Starts with an empty session id instead of asking the game for one, then swaps, which leaves the
// empty state in the source.
FinalizeGameSessionMessage::FinalizeGameSessionMessage(FinalizeGameSessionMessage&& other) noexcept
    : Brask::NetMessageObject(Brask::SessionId(), true) {
    Swap(other);
}

FinalizeGameSessionMessage& FinalizeGameSessionMessage::operator=(const FinalizeGameSessionMessage& other) {
    if (this != &other) {
        Brask::NetMessageObject::operator=(other);
        playerStats = other.playerStats;
    }
    return *this;
}

// The source receives this message's former records and keeps them until it is destroyed or
// changed.
FinalizeGameSessionMessage& FinalizeGameSessionMessage::operator=(FinalizeGameSessionMessage&& other) noexcept {
    Swap(other);
    return *this;
}

void FinalizeGameSessionMessage::Swap(FinalizeGameSessionMessage& other) {
    Brask::NetMessageObject::Swap(other);
    playerStats.swap(other.playerStats);
}

bool FinalizeGameSessionMessage::Is(const char* className) const {
    return className == FinalizeGameSessionMessage_ClassName || Brask::NetMessageObject::Is(className);
}
const char* FinalizeGameSessionMessage::GetQORClassName() const { return FinalizeGameSessionMessage_ClassName; }

void FinalizeGameSessionMessage::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* data = MessageReading::Mapping(tree);
    if (!data)
        return;
    if (data->HasSeq("stats"))
        for (const Brask::Ptr<Brask::Config>& item : data->GetValueAsSeq("stats")) {
            Brask::Ptr<Brask::PlayerStat> stat = CreatePlayerStat();
            if (!stat)
                continue;
            stat->Init(item.get());
            // Nothing clears the vector first: reading two items twice into one message leaves
            // four records.
            playerStats.push_back(stat);
        }
    MessageReading::ReadInt(*data, "sessionID", sessionId.id);
}

Brask::Ptr<Brask::Config> FinalizeGameSessionMessage::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    Brask::Ptr<Brask::ConfigSequence> stats(new Brask::ConfigSequence());
    // Null entries are left out, so a vector of record, null, record writes two items. With no
    // records the key still goes out, holding an empty sequence.
    for (const Brask::Ptr<Brask::PlayerStat>& stat : playerStats)
        if (stat)
            stats->Add(stat->CreateDataConfig(version).get());
    out.Add("stats", stats.get());
    out.AddScalar("sessionID", (int)sessionId.id);
    return tree;
}

} // namespace QOR
