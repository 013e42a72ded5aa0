#pragma once
// A message that travels as a configuration tree: the envelope keys
// "message_number", "query", "messageID", "data" and "timestamp". Copies
// share the tree.
#include "BraskConfig.h"
#include "BraskNetMessage.h"

namespace Brask {

class NetMessageConfig : public NetMessageBase, public NetMessage {
public:
    explicit NetMessageConfig(SessionId session = SessionId(NO_SESSION_ID), bool keep = false);
    NetMessageConfig(const char* typeName, SessionId session, bool keep);
    NetMessageConfig(Ptr<ConfigMapping> tree, SessionId session, bool keep);
    NetMessageConfig(const NetMessageConfig& other);
    NetMessageConfig& operator=(const NetMessageConfig&) = delete;

    // Below protocol version 219 the tree's binary form inline, from 219
    // one zlib binary string. Reading keeps the old tree unless a mapping
    // was read, and fails only when the stream could not be read.
    SerializationResult Serialize(Serializer& serializer) override;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;

    ConfigMapping* GetConfig() const { return config.get(); }
    const Ptr<ConfigMapping>& GetConfigPtr() const { return config; }

    // The "data" mapping, or null.
    Config* GetData() const;
    void SetData(Config* data);
    // "messageID", else that of "data", else "NULL".
    String GetMessageID() const;
    bool HasMessageID() const;
    void SetMessageID(const String& typeName);
    String GetQuery() const;
    void SetQuery(const char* query);

    // The first protocol version whose configuration messages are strings.
    static constexpr int kStringFormVersion = 219;

private:
    Ptr<ConfigMapping> config;
};

extern const char* const NetMessageConfig_ClassName;

} // namespace Brask
