#pragma once
// The base of network messages and the configuration message that carries
// a query and a data tree.
#include "BraskConfig.h"
#include "BraskPlayerID.h"

namespace Brask {

class NetMessage : public RefCount {
public:
    ~NetMessage() override = default;
    virtual bool Is(const char* className) const;
    virtual const char* GetQORClassName() const;

    SessionId GetSessionId() const { return sessionId; }
    void SetSessionId(SessionId id) { sessionId = id; }

protected:
    SessionId sessionId;
};

// A message with a configuration tree: "query" names what it asks or tells,
// "data" holds its payload.
class NetMessageConfig : public NetMessage {
public:
    NetMessageConfig();
    explicit NetMessageConfig(SessionId session);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;

    ConfigMapping* GetConfig() const { return config.get(); }
    String GetQuery() const;
    void SetQuery(const char* query);
    // The tree under "data", or null.
    Config* GetData() const;
    void SetData(Config* data);

private:
    Ptr<ConfigMapping> config;
};

class NetMessageObject : public NetMessage {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
};

extern const char* const NetMessage_ClassName;
extern const char* const NetMessageConfig_ClassName;
extern const char* const NetMessageObject_ClassName;

} // namespace Brask
