#pragma once
// The held moves' file written as HeldMoves::Save writes it, one stored
// move a game, for the tests and the benchmark that read big files; and
// the record of a move as the file (and a server's session answer) keeps it.
#include "BraskConfig.h"
#include "BraskEventArchive.h"
#include "BraskSerializer.h"
#include "QORHeldMoves.h"

#include <string>
#include <vector>

namespace HeldMovesFile {

// An unused byte, the protocol version, then the event's log record; empty
// when the event does not write.
inline std::string Record(Brask::BaseEvent& event, int version = 350) {
    Brask::BitStream stream;
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, version, true, (int)event.GetAppId()};
    unsigned char unused = 0;
    Brask::SessionId session(7);
    if (formatter.Transfer(unused, true) != Brask::SERIALIZATION_OK ||
        formatter.Transfer(version, true) != Brask::SERIALIZATION_OK ||
        Brask::SaveEventToArchive(&event, serializer, 1000, session) != Brask::SERIALIZATION_OK)
        return std::string();
    return std::string(reinterpret_cast<const char*>(stream.GetData()), stream.GetNumberOfBytesUsed());
}

// One entry of `userId` a game of `sessions`, each holding `records[i]`
// (the last record for the games beyond them) as its move of seat 0.
inline bool Write(const std::vector<int>& sessions, int userId, const std::vector<std::string>& records) {
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    auto* list = new Brask::ConfigSequence();
    tree->Add("entries", list);
    for (size_t i = 0; i < sessions.size() && !records.empty(); ++i) {
        auto* item = new Brask::ConfigMapping();
        list->Add(item);
        item->Set("userID", userId);
        item->Set("sessionID", sessions[i]);
        item->Set("sessionName", "Game");
        item->Set("lastEventId", 2);
        item->Set("configsSent", false);
        auto* seats = new Brask::ConfigSequence();
        seats->AddScalar(0);
        item->Add("seats", seats);
        auto* messages = new Brask::ConfigSequence();
        auto* stored = new Brask::ConfigMapping();
        const std::string& record = records[std::min(i, records.size() - 1)];
        stored->Add("event", Brask::ConfigScalar::MakeString(record.data(), record.size()));
        messages->Add(stored);
        item->Add("messages", messages);
    }
    return tree->SaveAsBinaryFile(QOR::HeldMoves::FILE_NAME, Brask::Config::COMPRESSION_NONE);
}

} // namespace HeldMovesFile
