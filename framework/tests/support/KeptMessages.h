// How many messages of a query or type name the net client holds for the
// server, written or waiting: without a connection, what is sent waits here.
#pragma once

#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"

#include <string>

namespace QORTest {

inline int KeptMessages(const Brask::NetClient* client, const std::string& name) {
    if (!client)
        return 0;
    int count = 0;
    for (const auto* list : {&client->GetSentMessages(), &client->GetOutgoingQueue()})
        for (const Brask::Ptr<Brask::NetMessage>& message : *list) {
            if (!message->Is(Brask::NetMessageConfig_ClassName))
                continue;
            const auto& config = static_cast<const Brask::NetMessageConfig&>(*message);
            count += name == config.GetQuery().c_str() || name == config.GetMessageID().c_str();
        }
    return count;
}

} // namespace QORTest
