#pragma once
// Identifiers that travel with events: a session player's id (-1 none) and
// an online session's id.
#include "BraskSerializer.h"

#include <cstdint>

namespace Brask {

struct PlayerID {
    int32_t id = -1;

    PlayerID() = default;
    PlayerID(int32_t value) : id(value) {}
    operator int32_t() const { return id; }
    bool IsValid() const { return id >= 0; }
    bool operator==(const PlayerID& other) const { return id == other.id; }
    bool operator!=(const PlayerID& other) const { return id != other.id; }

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
