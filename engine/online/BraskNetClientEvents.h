#pragma once
// The data events the net client raises on its way from login to connected
// and back. Each carries the profile being connected.
#include "BraskDataModules.h"
#include "BraskLoginServer.h"
#include "BraskNetClientProfile.h"

namespace Brask {

class NetClientEvent : public DataEvent {
public:
    explicit NetClientEvent(Ptr<NetClientProfile> profile) : profile(std::move(profile)) {}
    const Ptr<NetClientProfile>& GetProfile() const { return profile; }

private:
    Ptr<NetClientProfile> profile;
};

#define BRASK_NET_CLIENT_EVENT(Name)                                                                                 \
    class Name : public NetClientEvent {                                                                             \
    public:                                                                                                          \
        using NetClientEvent::NetClientEvent;                                                                        \
        bool Is(const char* className) const override;                                                               \
        const char* GetQORClassName() const override;                                                                \
    };                                                                                                               \
    extern const char* const Name##_ClassName;

// The client left INACTIVE.
BRASK_NET_CLIENT_EVENT(ConnectionOpenedEvent)
// The client left CONNECTED.
BRASK_NET_CLIENT_EVENT(ConnectionLostEvent)
// The WebSocket opened; the server has not accepted the client yet.
BRASK_NET_CLIENT_EVENT(RawConnectionEstablishedEvent)
// The server accepted the client.
BRASK_NET_CLIENT_EVENT(ConnectionEstablishedEvent)
// The client entered INACTIVE.
BRASK_NET_CLIENT_EVENT(ConnectionClosedEvent)

#undef BRASK_NET_CLIENT_EVENT

// A login succeeded; raised just before the connection to the game server.
class SuccessfulLoginEvent : public NetClientEvent {
public:
    SuccessfulLoginEvent(Ptr<NetClientProfile> profile, const LoginServer::LoginResult& result)
        : NetClientEvent(std::move(profile)), result(result) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    const LoginServer::LoginResult& GetLoginResult() const { return result; }

private:
    LoginServer::LoginResult result;
};
extern const char* const SuccessfulLoginEvent_ClassName;

} // namespace Brask
