/*
 * Converts the turn data to and from a config tree on top of InfoMessage, and defines how such
 * messages are assigned and moved. Copy assignment and both moves go through Swap, so a new field
 * has to be added there or all three would miss it. The copy constructor is the defaulted one and
 * does not depend on Swap.
 */
#include "QORTurnMessage.h"

#include "QORMessageReading.h"

#include <utility>

namespace QOR {

const char* const TurnMessage_ClassName = "BRASK_TurnMessage";

TurnMessage::TurnMessage(const Brask::SessionId& session, int state, const std::vector<Brask::UserId>& players)
    : InfoMessage(true), inGameState(state), users(players) {
    // sessionId is inherited, so it cannot stand in the initialiser list.
    sessionId = session;
}

TurnMessage::TurnMessage(TurnMessage&& other) noexcept : InfoMessage(true) { Swap(other); }

TurnMessage& TurnMessage::operator=(const TurnMessage& other) {
    // Copying first means that a copy that throws leaves this object as it was, and
    // self-assignment needs no test.
    TurnMessage copy(other);
    Swap(copy);
    return *this;
}

TurnMessage& TurnMessage::operator=(TurnMessage&& other) noexcept {
    // other is not emptied: it leaves with this object's former contents.
    Swap(other);
    return *this;
}

void TurnMessage::Swap(TurnMessage& other) {
    Brask::NetMessageObject::Swap(other);
    // infoMsgId is inherited too, but is swapped by hand because the call above names
    // NetMessageObject and not InfoMessage.
    std::swap(infoMsgId, other.infoMsgId);
    std::swap(inGameState, other.inGameState);
    std::swap(infoCustomData, other.infoCustomData);
    users.swap(other.users);
}

bool TurnMessage::Is(const char* className) const {
    return className == TurnMessage_ClassName || InfoMessage::Is(className);
}
const char* TurnMessage::GetQORClassName() const { return TurnMessage_ClassName; }

void TurnMessage::Init(Brask::Config* tree) {
    InfoMessage::Init(tree);
    const Brask::ConfigMapping* data = MessageReading::Mapping(tree);
    if (!data)
        return;
    MessageReading::ReadInt(*data, "sessionID", sessionId.id);
    MessageReading::ReadInt(*data, "in_game_state", inGameState);
    if (!data->HasSeq("users"))
        return;
    // Cleared once a list is known to be there, so a tree without "users" keeps the old players. A
    // null element becomes id 0, which keeps the positions of the others.
    users.clear();
    for (const Brask::Ptr<Brask::Config>& item : data->GetValueAsSeq("users"))
        users.push_back(item ? item->AsInt() : 0);
}

Brask::Ptr<Brask::Config> TurnMessage::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = InfoMessage::CreateDataConfig(version);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    out.AddScalar("sessionID", (int)sessionId.id);
    out.AddScalar("in_game_state", (int)inGameState);
    out.Add("info_custom_data", infoCustomData.get());
    Brask::Ptr<Brask::ConfigSequence> list(new Brask::ConfigSequence());
    for (const Brask::UserId& user : users)
        list->AddScalar((int)user.id);
    out.Add("users", list.get());
    return tree;
}

} // namespace QOR
