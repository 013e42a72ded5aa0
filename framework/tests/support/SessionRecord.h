#pragma once
// An event as the server's "session_loaded" answer carries it in its
// "events": an unused byte, the protocol version, then the event's log
// record.
#include "BraskEventArchive.h"
#include "BraskSerializer.h"

#include <gtest/gtest.h>

namespace QORTest {

inline Brask::String SessionRecord(Brask::BaseEvent& event, int version = 350) {
    Brask::BitStream stream;
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, version, true, event.GetAppId()};
    unsigned char unused = 0;
    Brask::SessionId session(7);
    EXPECT_EQ(formatter.Transfer(unused, true), Brask::SERIALIZATION_OK);
    EXPECT_EQ(formatter.Transfer(version, true), Brask::SERIALIZATION_OK);
    EXPECT_EQ(Brask::SaveEventToArchive(&event, serializer, 1000, session), Brask::SERIALIZATION_OK);
    return Brask::String(reinterpret_cast<const char*>(stream.GetData()), (int)stream.GetNumberOfBytesUsed());
}

} // namespace QORTest
