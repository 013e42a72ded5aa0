// Lobby messages from the game server: the input is a registered type name,
// a zero byte, and a configuration tree in the binary form. The message
// reads the tree and writes it again; read back, the written mapping must
// give the same bytes. Every session record the message carries is applied
// to a session, whose seats must stay within bounds and whose replacement
// chains must end.
#include "FuzzSupport.h"

#include "BraskBaseGame.h"
#include "BraskMessageFactory.h"
#include "QORLobbyMessages.h"
#include "QORMultiplayerSession.h"
#include "QORUsersData.h"

#include <cstdint>
#include <cstring>

namespace {

class LobbyFuzzGame : public Brask::BaseGame {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QORApp(0); }
    void OnNetClientFailed() override {}
};

std::string LobbyInput(const std::string& name, const Brask::Config& tree) {
    return name + std::string(1, '\0') + fuzz::BinaryOf(tree);
}

Brask::Ptr<Brask::Config> LobbyJsonFile(const std::filesystem::path& path) {
    const std::string text = fuzz::ReadHostFile(path);
    return Brask::Config::LoadFromJsonString(text.data(), (int)text.size());
}

// Every message of the tests' table, and each test session record inside a
// new-session update and a list answer.
void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path& sources) {
    const std::filesystem::path data = sources / "framework" / "tests" / "lobby" / "data";
    if (Brask::Ptr<Brask::Config> rows = LobbyJsonFile(data / "messages.json"); rows && rows->IsMap())
        for (const auto& [name, row] : rows->AsMapping().GetNodes())
            fuzz::WriteSeed(folder, std::string(name.c_str()) + ".bin", LobbyInput(name.c_str(), *row));
    Brask::Ptr<Brask::Config> records = LobbyJsonFile(data / "session_records.json");
    if (!records || !records->IsSeq())
        return;
    Brask::Ptr<Brask::ConfigMapping> list(new Brask::ConfigMapping());
    Brask::ConfigMapping* lists = new Brask::ConfigMapping();
    list->Add("session_list", lists);
    lists->Add("open_sessions", records.get());
    fuzz::WriteSeed(folder, "list.bin", LobbyInput("QOR_LobbyGetListResponse", *list));
    int index = 0;
    for (const Brask::Ptr<Brask::Config>& record : records->AsSeq()) {
        Brask::Ptr<Brask::ConfigMapping> update(new Brask::ConfigMapping());
        update->Add("sess_config", record.get());
        update->Add("sess_type", new Brask::ConfigScalar(1));
        fuzz::WriteSeed(folder, "record" + std::to_string(index++) + ".bin",
                        LobbyInput("QOR_LobbyNewSessionUpdate", *update));
    }
}

void CheckSession(QOR::MultiplayerSession& session) {
    fuzz::Check(session.GetSlots().size() <= (size_t)QOR::MultiplayerSession::MAX_SEATS, "a record made too many seats");
    for (const Brask::Ptr<QOR::LobbyOnlineAccount>& user : session.GetOnlineUsers()) {
        session.GetIdOfReplacement(user->GetUserId());
        // Another user than this one: the next id, or the one before at the
        // top of the range (the sum in 64 bits cannot overflow).
        const int64_t other = int64_t(user->GetUserId()) + 1;
        session.CanJoinSession(other <= INT32_MAX ? int32_t(other) : int32_t(other - 2));
        const int64_t timeout = user->GetTimeoutIn(), reserve = user->GetTimeReserve();
        fuzz::Check(timeout >= 0 && timeout <= QOR::LobbyOnlineAccount::MAX_SECONDS, "a turn time out of range");
        fuzz::Check(reserve >= 0 && reserve <= QOR::LobbyOnlineAccount::MAX_SECONDS, "a time reserve out of range");
    }
    session.SortLobbySlots();
    fuzz::Check(session.GetSlots().size() <= (size_t)QOR::MultiplayerSession::MAX_SEATS, "sorting made too many seats");
    for (const QOR::LobbySlot& seat : session.GetSlots())
        seat.CreateDataConfig();
}

void ApplyRecord(const Brask::Ptr<Brask::Config>& record) {
    if (!record || !record->IsMap())
        return;
    QOR::MultiplayerSession session(&record->AsMapping(), QOR::MultiplayerSession::OPEN);
    CheckSession(session);
    if (!session.GetOnlineUsers().empty()) {
        session.RemoveOnlineUser(session.GetOnlineUsers().front());
        CheckSession(session);
    }
}

void ApplyRecords(const Brask::Ptr<Brask::ConfigSequence>& records) {
    if (records)
        for (const Brask::Ptr<Brask::Config>& record : records->AsSeq())
            ApplyRecord(record);
}

// The session records and seat lists a message carries.
void ApplyCarried(QOR::LobbyMsg& message) {
    if (message.Is(QOR::LobbyNewSessionUpdate::CLASS_NAME)) {
        ApplyRecord(static_cast<QOR::LobbyNewSessionUpdate&>(message).sessionConfig);
    } else if (message.Is(QOR::LobbyGetListResponse::CLASS_NAME)) {
        auto& list = static_cast<QOR::LobbyGetListResponse&>(message);
        ApplyRecords(list.openSessions);
        ApplyRecords(list.runningSessions);
        ApplyRecords(list.finishedSessions);
    } else if (message.Is(QOR::LobbyStartUpdate::CLASS_NAME)) {
        QOR::MultiplayerSession session;
        session.UpdateSlotsAfterStart(static_cast<QOR::LobbyStartUpdate&>(message).slots.get());
        CheckSession(session);
    } else if (message.Is(QOR::LobbyUserJoinUpdate::CLASS_NAME)) {
        const auto& join = static_cast<QOR::LobbyUserJoinUpdate&>(message);
        if (!join.lobbyUser || !join.lobbyUser->IsMap())
            return;
        QOR::MultiplayerSession session;
        session.AddOnlineUser(Brask::Ptr<QOR::LobbyOnlineAccount>(new QOR::LobbyOnlineAccount(&join.lobbyUser->AsMapping())),
                              join.slotId);
        CheckSession(session);
    }
}

// Reachable for the whole run, never destroyed.
Brask::Ptr<LobbyFuzzGame>* fuzzGame = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    QOR::RegisterLobbyMessages();
    fuzz::MakeSeedsIfAsked(MakeSeeds);
    fuzzGame = new Brask::Ptr<LobbyFuzzGame>(new LobbyFuzzGame());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    const void* end = std::memchr(bytes, 0, size);
    if (!end)
        return 0;
    const size_t nameLength = (size_t)(static_cast<const char*>(end) - bytes);
    const Brask::String name(bytes, (int)nameLength);
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromBinaryString(
        Brask::String(bytes + nameLength + 1, (int)(size - nameLength - 1)), Brask::Config::COMPRESSION_NONE);
    Brask::Ptr<Brask::MessageFactory> factory = Brask::MessageFactory::GetInstance();
    Brask::Ptr<Brask::NetMessageObject> first(factory->CreateMessage(name));
    if (!tree || !first || !first->Is(QOR::LobbyMsg::CLASS_NAME))
        return 0;

    // A fresh users' cache for every input: accounts come from it.
    QOR::UsersData* users = new QOR::UsersData();
    (*fuzzGame)->AddDataProvider(users);

    first->Init(tree.get());
    Brask::Ptr<Brask::Config> written = first->CreateDataConfig(0);
    fuzz::Check(written && written->IsMap(), "a lobby message wrote no mapping");
    Brask::Ptr<Brask::NetMessageObject> second(factory->CreateMessage(name));
    second->Init(written.get());
    fuzz::Check(fuzz::BinaryOf(*second->CreateDataConfig(7)) == fuzz::BinaryOf(*written),
                "a lobby message reads back other than it wrote");
    ApplyCarried(static_cast<QOR::LobbyMsg&>(*first));

    (*fuzzGame)->EraseDataProvider(users);
    return 0;
}
