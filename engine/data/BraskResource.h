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

// A group id (one byte) taken from a process-wide counter at construction.
// There are 64 ids; a group made after them is invalid and the resource
// manager refuses to file anything under it.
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
