// A "server_lobby_info" answer as the game object receives it, with one
// lobby chat entry per login and text, made in memory: a flood's sizes are
// beyond what a text parser should be made to read first.
#pragma once

#include "BraskConfig.h"
#include "BraskNetMessageConfig.h"

#include <string>
#include <utility>
#include <vector>

namespace QORTest {

using ChatEntries = std::vector<std::pair<std::string, std::string>>;

inline Brask::Ptr<Brask::NetMessageConfig> LobbyChatAnswer(const ChatEntries& entries) {
    Brask::Ptr<Brask::ConfigSequence> messages(new Brask::ConfigSequence());
    for (const auto& [login, msg] : entries) {
        auto* entry = new Brask::ConfigMapping();
        entry->Add("identifier", new Brask::ConfigScalar("lobby_chat"));
        entry->Add("login", new Brask::ConfigScalar(Brask::String(login.c_str(), int(login.size()))));
        entry->Add("msg", new Brask::ConfigScalar(Brask::String(msg.c_str(), int(msg.size()))));
        messages->Add(entry);
    }
    Brask::Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
    data->Add("messages", messages.get());
    Brask::Ptr<Brask::NetMessageConfig> answer(
        new Brask::NetMessageConfig("server_lobby_info", Brask::SessionId(Brask::NetMessage::NO_SESSION_ID), false));
    answer->SetMessageID(Brask::NetMessageConfig_ClassName);
    answer->SetData(data.get());
    return answer;
}

} // namespace QORTest
