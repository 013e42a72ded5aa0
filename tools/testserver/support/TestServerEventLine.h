#pragma once
// A game event as one line, "<type>:<its fields in hex>", the fields as the
// frames carry them at the protocol version: the test server lists its
// stored events so, and the online gate's clients their boards' events, so
// that the lists compare line by line.
#include "BraskBaseEvent.h"
#include "BraskSerializer.h"
#include "BraskString.h"

#include <string>

namespace TestServerEvents {

inline std::string EventLine(Brask::BaseEvent* event, int protocol) {
    Brask::BitStream stream;
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, protocol, true, Brask::QOR_APP_2};
    std::string line = std::to_string(event ? int(event->GetType()) : -1) + ":";
    if (event && event->Serialize(serializer) == Brask::SERIALIZATION_OK) {
        Brask::String hex;
        hex.hexEncode(reinterpret_cast<const char*>(stream.GetData()), int(stream.GetNumberOfBytesUsed()));
        line += hex.c_str();
    }
    return line;
}

} // namespace TestServerEvents
