#pragma once
// Small records of the online protocol, each with a tree form: one client
// connection's identity, where a client's session is processed with its
// online state, and the pair of both.
#include "BraskConfig.h"
#include "BraskId.h"
#include "BraskRefCount.h"
#include "BraskString.h"
#include "BraskUtils.h"

#include <cstdint>

namespace Brask {

// Bits 0-31 user id, 32-45 game id, 46-51 carried along, 52-63 non-zero in
// a valid connection.
using ConnectionId = uint64_t;

namespace BraskOnlineState {
// "in_lobby", "in_session", "in_game"; "offline" for any other value.
String GetOnlineStateString(int state);
} // namespace BraskOnlineState

class ClientConnectionInfo : public RefCount {
public:
    explicit ClientConnectionInfo(ConnectionId id) : connectionId(id) {}
    ClientConnectionInfo(ConnectionId id, int32_t version, const String& routingKey)
        : connectionId(id), clientVersion(version), responseRoutingKey(routingKey) {}
    ClientConnectionInfo(const UserId& user, const GameId& game);
    ClientConnectionInfo(const ClientConnectionInfo& other)
        : RefCount(), connectionId(other.connectionId), clientVersion(other.clientVersion),
          responseRoutingKey(other.responseRoutingKey) {}
    ClientConnectionInfo(ClientConnectionInfo&& other) noexcept
        : RefCount(), connectionId(other.connectionId), clientVersion(other.clientVersion),
          responseRoutingKey(std::move(other.responseRoutingKey)) {}
    ~ClientConnectionInfo() override = default;

    ConnectionId GetClientConnectionId() const { return connectionId; }
    void SetClientConnectionId(ConnectionId id) { connectionId = id; }
    UserId GetUserId() const { return (int32_t)(uint32_t)(connectionId & 0xFFFFFFFFu); }
    void SetUserId(const UserId& user);
    GameId GetGameId() const { return (int32_t)((connectionId >> 32) & kGameMask); }
    // Keeps the id's low 14 bits.
    void SetGameId(const GameId& game);
    int32_t GetClientVersion() const { return clientVersion; }
    void SetClientVersion(int32_t version) { clientVersion = version; }
    String GetResponseRoutingKey() const { return responseRoutingKey; }
    void SetResponseRoutingKey(const String& key) { responseRoutingKey = key; }

    bool HasGameID(const GameId& game) const { return game.id > 0 && game.id == GetGameId().id; }
    bool HasAtLeastVersion(int32_t version) const { return clientVersion >= version; }
    virtual bool IsLogged() const { return GetUserId().id > 0; }
    bool IsValid() const;

    // "connectionId", "version", "responseKey"; reading keeps missing ones.
    virtual Ptr<ConfigMapping> ToConfig() const;
    virtual void FromConfig(const ConfigMapping* tree);

private:
    static constexpr uint64_t kGameMask = 0x3FFF;
    ConnectionId connectionId;
    int32_t clientVersion = 0;
    String responseRoutingKey;
};

class ProcessingServer : public RefCount {
public:
    ProcessingServer(const String& server, const String& service) : serverName(server), serviceName(service) {}
    ProcessingServer(const ProcessingServer& other) : RefCount(), serverName(other.serverName), serviceName(other.serviceName) {}
    ProcessingServer& operator=(const ProcessingServer& other);
    ~ProcessingServer() override = default;

    void SetProcessingServer(const String& server, const String& service);
    // Both names of the other record, or both empty for none.
    void SetProcessingServer(const Ptr<ProcessingServer>& other);
    String GetServerName() const { return serverName; }
    String GetServiceName() const { return serviceName; }
    bool IsEmpty() const { return serverName.isEmpty() || serviceName.isEmpty(); }
    bool NotEmpty() const { return !IsEmpty(); }

private:
    String serverName;
    String serviceName;
};

// A hosting record owns its processing server alone: copies copy the names.
class ClientHostingInfo : public RefCount {
public:
    ClientHostingInfo(const String& server, const String& service);
    ClientHostingInfo(const ClientHostingInfo& other);
    ClientHostingInfo(ClientHostingInfo&& other) noexcept;
    ClientHostingInfo& operator=(const ClientHostingInfo& other);
    ClientHostingInfo& operator=(ClientHostingInfo&& other) noexcept;
    ~ClientHostingInfo() override = default;

    void SetState(BraskOnlineState::OnlineState value) { state = (int8_t)value; }
    BraskOnlineState::OnlineState GetState() const { return (BraskOnlineState::OnlineState)state; }
    // Made empty when there is none.
    Ptr<ProcessingServer> GetProcessingServer();
    void SetProcessingServer(const String& server, const String& service);
    void SetProcessingServer(const Ptr<ProcessingServer>& other);

    // "state", and "processingServer"/"processingService" when a server is
    // held; reading takes the names only when both are present.
    Ptr<ConfigMapping> ToConfig() const;
    void FromConfig(const ConfigMapping* tree);

private:
    int8_t state = BraskOnlineState::OFFLINE;
    Ptr<ProcessingServer> processingServer;
};

// Copies are deep; getters that read do not create missing parts.
class ClientProcessingInfo : public RefCount {
public:
    explicit ClientProcessingInfo(ConnectionId id);
    ClientProcessingInfo(ConnectionId id, int32_t version, const String& routingKey, const String& server,
                         const String& service);
    ClientProcessingInfo(const ClientProcessingInfo& other);
    ClientProcessingInfo(ClientProcessingInfo&& other) noexcept;
    ClientProcessingInfo& operator=(const ClientProcessingInfo& other);
    ClientProcessingInfo& operator=(ClientProcessingInfo&& other) noexcept;
    ~ClientProcessingInfo() override = default;

    GameId GetGameId() const { return connection ? connection->GetGameId() : GameId(); }
    UserId GetUserId() const { return connection ? connection->GetUserId() : UserId(); }
    int32_t GetClientVersion() const { return connection ? connection->GetClientVersion() : 0; }
    ConnectionId GetClientConnectionId() const { return connection ? connection->GetClientConnectionId() : 0; }
    String GetResponseRoutingKey() const { return connection ? connection->GetResponseRoutingKey() : String(); }
    BraskOnlineState::OnlineState GetState() const { return hosting ? hosting->GetState() : BraskOnlineState::OFFLINE; }
    Ptr<ClientHostingInfo> GetClientHostingInfo() const { return hosting; }

    Ptr<ClientConnectionInfo> GetClientConnectionInfo() { return Connection(); }
    void SetGameId(const GameId& game) { Connection()->SetGameId(game); }
    void SetUserId(const UserId& user) { Connection()->SetUserId(user); }
    void SetClientVersion(int32_t version) { Connection()->SetClientVersion(version); }
    void SetClientConnectionId(ConnectionId id) { Connection()->SetClientConnectionId(id); }
    void SetResponseRoutingKey(const String& key) { Connection()->SetResponseRoutingKey(key); }
    void SetState(BraskOnlineState::OnlineState value) { Hosting()->SetState(value); }
    Ptr<ProcessingServer> GetProcessingServer() { return Hosting()->GetProcessingServer(); }
    void SetProcessingServer(const String& server, const String& service) { Hosting()->SetProcessingServer(server, service); }
    void SetProcessingServer(const Ptr<ProcessingServer>& other) { Hosting()->SetProcessingServer(other); }

    // "connection" and "hosting", each when that part exists.
    Ptr<ConfigMapping> ToConfig() const;
    void FromConfig(const ConfigMapping* tree);

private:
    ClientConnectionInfo* Connection();
    ClientHostingInfo* Hosting();

    Ptr<ClientConnectionInfo> connection;
    Ptr<ClientHostingInfo> hosting;
};

} // namespace Brask
