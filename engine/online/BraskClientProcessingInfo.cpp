/*
 * Holds what is known about a client's connection and the server that handles it, and converts
 * both to and from a config tree. ClientProcessingInfo joins the two parts, either of which may be
 * absent; non-const getters create a missing part on demand, while ToConfig leaves it out. Copying
 * duplicates the values into objects of the target's own, whereas moving passes the objects
 * themselves on. FromConfig merges: whatever the tree does not mention keeps its present value.
 */
#include "BraskClientProcessingInfo.h"

#include <utility>

namespace Brask {

// Any value other than the three named states, negative ones included, reads as offline.
String BraskOnlineState::GetOnlineStateString(int state) {
    switch (state) {
    case IN_LOBBY: return "in_lobby";
    case IN_SESSION: return "in_session";
    case IN_GAME: return "in_game";
    default: return "offline";
    }
}

// ---- connection ------------------------------------------------------------------

ClientConnectionInfo::ClientConnectionInfo(const UserId& user, const GameId& game)
    : connectionId((uint64_t)(uint32_t)user.id | (((uint64_t)(uint32_t)game.id & kGameMask) << 32)) {}

// The user id fills the low 32 bits and the upper half is kept. The cast to uint32_t matters for
// negative ids: -1 becomes 0xFFFFFFFF in the low half, where plain widening would set the upper
// bits too.
void ClientConnectionInfo::SetUserId(const UserId& user) {
    connectionId = (connectionId & ~(uint64_t)0xFFFFFFFFu) | (uint32_t)user.id;
}

// Clears the old game bits before setting the new ones, since a bare OR would mix the two ids.
// Bits of the id outside the mask are dropped, so they cannot spill into the field above; the user
// half is untouched.
void ClientConnectionInfo::SetGameId(const GameId& game) {
    connectionId = (connectionId & ~(kGameMask << 32)) | (((uint64_t)(uint32_t)game.id & kGameMask) << 32);
}

bool ClientConnectionInfo::IsValid() const {
    // Something must be set from bit 52 upward: 0x0010000000000000 shifts down to 1 and passes,
    // 0x000FFFFFFFFFFFFF shifts down to 0 and fails. SetUserId does not touch these bits, so it
    // cannot make an id valid.
    return (connectionId >> 52) != 0 && clientVersion >= 1 && !responseRoutingKey.isEmpty();
}

Ptr<ConfigMapping> ClientConnectionInfo::ToConfig() const {
    Ptr<ConfigMapping> tree(new ConfigMapping());
    // The cast names the overload outright, because uint64_t is a different type from unsigned
    // long long on some platforms. FromConfig reads the value back at the same width.
    tree->AddScalar("connectionId", (unsigned long long)connectionId);
    tree->AddScalar("version", (int)clientVersion);
    tree->AddScalar("responseKey", responseRoutingKey);
    return tree;
}

void ClientConnectionInfo::FromConfig(const ConfigMapping* tree) {
    if (!tree)
        return;
    if (tree->HasKey("connectionId"))
        connectionId = tree->GetValueAsULLInt("connectionId", 0);
    if (tree->HasKey("version"))
        clientVersion = tree->GetValueAsInt("version", 0);
    if (tree->HasKey("responseKey"))
        responseRoutingKey = tree->GetValueAsString("responseKey", "");
}

// ---- processing server -------------------------------------------------------------

ProcessingServer& ProcessingServer::operator=(const ProcessingServer& other) {
    SetProcessingServer(other.serverName, other.serviceName);
    return *this;
}

void ProcessingServer::SetProcessingServer(const String& server, const String& service) {
    serverName = server;
    serviceName = service;
}

// Null is accepted and clears both names; the object itself stays, so holders of a pointer to it
// see the empty names.
void ProcessingServer::SetProcessingServer(const Ptr<ProcessingServer>& other) {
    if (other)
        SetProcessingServer(other->serverName, other->serviceName);
    else
        SetProcessingServer(String(), String());
}

// ---- hosting -------------------------------------------------------------------------

ClientHostingInfo::ClientHostingInfo(const String& server, const String& service)
    : processingServer(new ProcessingServer(server, service)) {}

// The copy starts with a reference count of its own, and since it has no server yet, the
// assignment makes it a new one.
ClientHostingInfo::ClientHostingInfo(const ClientHostingInfo& other) : RefCount() { *this = other; }

ClientHostingInfo::ClientHostingInfo(ClientHostingInfo&& other) noexcept
    : RefCount(), state(other.state), processingServer(std::move(other.processingServer)) {}

ClientHostingInfo& ClientHostingInfo::operator=(const ClientHostingInfo& other) {
    if (this == &other)
        return *this;
    state = other.state;
    // Copies the names into this object's own server, so later changes to one info do not reach
    // the other. A missing server is copied as missing, not as empty names, and ToConfig then
    // writes no server keys.
    if (other.processingServer)
        SetProcessingServer(other.processingServer);
    else
        processingServer = nullptr;
    return *this;
}

ClientHostingInfo& ClientHostingInfo::operator=(ClientHostingInfo&& other) noexcept {
    if (this != &other) {
        state = other.state;
        // Takes over the server object itself, so pointers obtained from the source earlier now
        // refer to this object's server.
        processingServer = std::move(other.processingServer);
    }
    return *this;
}

// Never returns null. The result is the live object, not a copy: renaming it changes this info.
Ptr<ProcessingServer> ClientHostingInfo::GetProcessingServer() {
    if (!processingServer)
        processingServer = new ProcessingServer(String(), String());
    return processingServer;
}

void ClientHostingInfo::SetProcessingServer(const String& server, const String& service) {
    GetProcessingServer()->SetProcessingServer(server, service);
}

void ClientHostingInfo::SetProcessingServer(const Ptr<ProcessingServer>& other) {
    GetProcessingServer()->SetProcessingServer(other);
}

Ptr<ConfigMapping> ClientHostingInfo::ToConfig() const {
    Ptr<ConfigMapping> tree(new ConfigMapping());
    tree->AddScalar("state", (int)state);
    // Reads the member directly, as the getter would create a server and so add two empty entries
    // to the tree.
    if (processingServer) {
        tree->AddScalar("processingServer", processingServer->GetServerName());
        tree->AddScalar("processingService", processingServer->GetServiceName());
    }
    return tree;
}

void ClientHostingInfo::FromConfig(const ConfigMapping* tree) {
    if (!tree)
        return;
    if (tree->HasKey("state"))
        state = (int8_t)tree->GetValueAsInt("state", 0);
    // The names are taken as a pair; a tree with just one of them leaves the current server as it
    // was.
    if (tree->HasKey("processingServer") && tree->HasKey("processingService"))
        SetProcessingServer(tree->GetValueAsString("processingServer", ""),
                            tree->GetValueAsString("processingService", ""));
}

// ---- processing ------------------------------------------------------------------------

ClientProcessingInfo::ClientProcessingInfo(ConnectionId id) : connection(new ClientConnectionInfo(id)) {}

ClientProcessingInfo::ClientProcessingInfo(ConnectionId id, int32_t version, const String& routingKey,
                                           const String& server, const String& service)
    : connection(new ClientConnectionInfo(id, version, routingKey)), hosting(new ClientHostingInfo(server, service)) {}

ClientProcessingInfo::ClientProcessingInfo(const ClientProcessingInfo& other) : RefCount() { *this = other; }

ClientProcessingInfo::ClientProcessingInfo(ClientProcessingInfo&& other) noexcept
    : RefCount(), connection(std::move(other.connection)), hosting(std::move(other.hosting)) {}

// Afterwards the same parts are present here as in the source, each as a separate object.
ClientProcessingInfo& ClientProcessingInfo::operator=(const ClientProcessingInfo& other) {
    if (this == &other)
        return *this;
    if (!other.connection) {
        connection = nullptr;
    } else {
        // Writes into the existing connection if there is one, so a pointer got earlier from
        // Connection() stays good and shows the new values.
        ClientConnectionInfo* own = Connection();
        own->SetClientConnectionId(other.connection->GetClientConnectionId());
        own->SetClientVersion(other.connection->GetClientVersion());
        own->SetResponseRoutingKey(other.connection->GetResponseRoutingKey());
    }
    if (!other.hosting) {
        hosting = nullptr;
    } else {
        ClientHostingInfo* own = Hosting();
        own->SetState(other.hosting->GetState());
        own->SetProcessingServer(other.hosting->GetProcessingServer());
    }
    return *this;
}

// Swaps, so the source ends up with this object's former parts and frees them when it goes. Moving
// an object onto itself therefore changes nothing.
ClientProcessingInfo& ClientProcessingInfo::operator=(ClientProcessingInfo&& other) noexcept {
    std::swap(connection, other.connection);
    std::swap(hosting, other.hosting);
    return *this;
}

// Never null, but the call has an effect: a connection made here has id 0, which IsValid rejects,
// and from then on ToConfig writes a connection entry. The pointer remains owned by this object.
ClientConnectionInfo* ClientProcessingInfo::Connection() {
    if (!connection)
        connection = new ClientConnectionInfo(0);
    return connection.get();
}

// A hosting part made here comes with a server whose names are empty, so ToConfig writes both
// server keys from then on.
ClientHostingInfo* ClientProcessingInfo::Hosting() {
    if (!hosting)
        hosting = new ClientHostingInfo(String(), String());
    return hosting.get();
}

Ptr<ConfigMapping> ClientProcessingInfo::ToConfig() const {
    Ptr<ConfigMapping> tree(new ConfigMapping());
    if (connection)
        tree->Add("connection", connection->ToConfig().get());
    if (hosting)
        tree->Add("hosting", hosting->ToConfig().get());
    return tree;
}

void ClientProcessingInfo::FromConfig(const ConfigMapping* tree) {
    if (!tree)
        return;
    // HasMap comes before AsMapping, so an entry that is absent or not a map is skipped, and no
    // part is created for it. An existing part is updated in place and never removed.
    if (tree->HasMap("connection"))
        Connection()->FromConfig(&tree->GetValue("connection")->AsMapping());
    if (tree->HasMap("hosting"))
        Hosting()->FromConfig(&tree->GetValue("hosting")->AsMapping());
}

} // namespace Brask
