#pragma once
// The stamp of an info message: the last game event the client knew when it
// sent the message and the message's order among those sent after that
// event. The client sends each stamp once and never one the server has seen.
#include "BraskConfig.h"

#include <cstdint>

namespace Brask {

struct InfoMsgID {
    int32_t gameEventId;
    int32_t order;

    void Set(int32_t eventId, int32_t orderNumber) {
        gameEventId = eventId;
        order = orderNumber;
    }
    // A later event starts at order 0, the same event counts on, an earlier
    // one changes nothing.
    void Increase(int32_t eventId);
    // "info_game_event_id" and "info_order", each when present.
    void Init(Config* tree);
    Ptr<Config> CreateDataConfig(int version) const;

    bool operator==(const InfoMsgID& other) const { return gameEventId == other.gameEventId && order == other.order; }
    bool operator<(const InfoMsgID& other) const {
        return gameEventId < other.gameEventId || (gameEventId == other.gameEventId && order < other.order);
    }
    bool operator<=(const InfoMsgID& other) const { return !(other < *this); }
};

class NetMessageObject;

// What the net client needs of an info message to stamp and send it; the
// framework's info message implements it.
class InfoMessageStamp {
public:
    virtual ~InfoMessageStamp() = default;
    virtual NetMessageObject& GetStampedMessage() = 0;
    virtual void SetInfoMsgID(const InfoMsgID& id) = 0;
};

} // namespace Brask
