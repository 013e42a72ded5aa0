#pragma once
// A vector of typed messages in a serialized stream: its count, then per
// message its type name and its own data, read back through the message
// factory. In the byte and bit-stream formatters: a 4-byte count, then per
// message the name as a string and the message's tree as a 4-byte length
// and its binary form.
#include "BraskNetMessageObject.h"
#include "BraskSerializer.h"

#include <vector>

namespace Brask {

struct SerializableNetMessageObjectsVector {
    using Objects = std::vector<Ptr<NetMessageObject>>;

    // Reading replaces the vector's content; a message whose type the
    // factory does not know is skipped. Stops at the first failing step
    // that is checked and returns its result.
    template <typename SerializerT>
    static SerializationResult Serialize(Objects& objects, SerializerT& serializer) {
        return SerializeObjects(objects, serializer);
    }

private:
    static SerializationResult SerializeObjects(Objects& objects, Serializer& serializer);
};

} // namespace Brask
