#pragma once
// Base of every loadable asset, and the groups under which the resource
// manager files resources so a scene can release its own together.
#include "BraskRefCount.h"
#include "BraskSoftLink.h"
#include "BraskString.h"

namespace Brask {

class Resource : public RefCount, public RemoveSoftLinks {
public:
    ~Resource() override = default;
    // The name under which the resource is known and filed.
    virtual String GetName() const = 0;
    virtual void _Load() = 0;
    virtual void _Unload() = 0;

    // Loads do not nest unless countLoads is set.
    void Load();
    void Unload();

    int loadCount = 0;
    bool countLoads = false;
};

// The engine's own groups, whose ids no other group takes: the default
// group scenes release and rich-text pictures are filed under, the group
// whose resources are never released, and the rich-text fonts' group.
constexpr unsigned char RG_DEFAULT = 0;
constexpr unsigned char RG_PERMANENT = 1;
constexpr unsigned char RG_FONTS = 2;

// A group id (one byte) taken from a process-wide counter at construction,
// after the engine's own ids. There are 64 ids; a group made after them is
// invalid and the resource manager refuses to file anything under it.
class ResourceGroup {
public:
    static constexpr int kMaxGroups = 64;
    static constexpr unsigned char kInvalid = 0xFF;

    explicit ResourceGroup(const char* name);
    ResourceGroup(const ResourceGroup&) = default;
    ResourceGroup& operator=(const ResourceGroup&) = default;

    unsigned char GetId() const { return id; }
    bool IsValid() const { return id < kMaxGroups; }
    // The recorded name of a group id, or null.
    static const char* GetGroupName(unsigned char id);

private:
    unsigned char id;
};

} // namespace Brask
