#pragma once
// The base of every typed message: it reads itself from a tree in Init and
// writes itself in CreateDataConfig. Attached objects travel under
// "attached" as {"ID": class name, "object": tree}.
#include "BraskConfig.h"
#include "BraskNetMessage.h"

#include <memory>
#include <vector>

namespace Brask {

class NetMessageObject : public NetMessage {
public:
    using Attached = std::vector<Ptr<NetMessageObject>>;

    explicit NetMessageObject(SessionId session = SessionId(NO_SESSION_ID), bool keep = false);
    NetMessageObject(const NetMessageObject& other);
    NetMessageObject(NetMessageObject&& other) noexcept;
    NetMessageObject& operator=(const NetMessageObject& other);
    NetMessageObject& operator=(NetMessageObject&& other) noexcept;
    ~NetMessageObject() override = default;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // Typed messages call these first from their own.
    virtual void Init(Config* tree);
    virtual Ptr<Config> CreateDataConfig(int version);

    void AttachNetMessageObject(NetMessageObject* object);
    // Null until the first attach.
    const Attached* GetAttachedNetMessageObjects() const { return attached.get(); }

    // Writes CreateDataConfig through the formatter's tree transfer; reads
    // a tree and calls Init. Always 0.
    SerializationResult Serialize(Serializer& serializer);

    // Null for no tree; a mapping's "main" mapping when it has one (created
    // empty when asked); else the tree itself.
    static Config* GetMainConfig(Config* tree, bool create);

    void Swap(NetMessageObject& other);

private:
    std::unique_ptr<Attached> attached;
};

extern const char* const NetMessageObject_ClassName;

} // namespace Brask
