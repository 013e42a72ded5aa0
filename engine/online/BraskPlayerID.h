#pragma once
// Identifiers that travel with events: a session player's id (-1 none) and
// an online session's id.
#include "BraskSerializer.h"

#include <cstdint>

namespace Brask {

class Player;

struct PlayerID {
    int32_t id = -1;
    // The player the id belongs to, not counted; null in plain copies made
    // by lookups. Only the id is compared and serialized.
    Player* owner = nullptr;

    PlayerID() = default;
    PlayerID(int32_t value) : id(value) {}
    operator int32_t() const { return id; }
    bool IsValid() const { return id >= 0; }
    bool operator==(const PlayerID& other) const { return id == other.id; }
    bool operator!=(const PlayerID& other) const { return id != other.id; }

    // The owner's session's next id: 0, 1, ..., count - 1 and round to 0.
    // Without an owner in a session the id becomes 0.
    void SetNextID();
    PlayerID& operator++() {
        SetNextID();
        return *this;
    }
    PlayerID operator++(int) {
        PlayerID former(id);
        SetNextID();
        return former;
    }

    SerializationResult Serialize(Serializer& serializer) {
        int value = id;
        SerializationResult result = serializer.formatter->Transfer(value, serializer.writing);
        if (result == SERIALIZATION_OK && !serializer.writing)
            id = value;
        return result;
    }
};

struct SessionId {
    int32_t id = -1;

    SessionId() = default;
    SessionId(int32_t value) : id(value) {}
    operator int32_t() const { return id; }
    bool operator==(const SessionId& other) const { return id == other.id; }
    bool operator!=(const SessionId& other) const { return id != other.id; }
};

} // namespace Brask
