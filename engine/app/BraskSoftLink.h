#pragma once
// Links that do not own their target. A soft link reads null once its
// target (a RemoveSoftLinks object) is destroyed; a weak pointer is a plain
// non-owning pointer that says so in its type.
#include <memory>

namespace Brask {

class RemoveSoftLinks;

// Shared between a target and every link to it; outlives the target.
struct SoftLinkRecord {
    RemoveSoftLinks* target = nullptr;
};

class RemoveSoftLinks {
public:
    RemoveSoftLinks() = default;
    // A copy is a new object: links to the original do not follow it.
    RemoveSoftLinks(const RemoveSoftLinks&) {}
    RemoveSoftLinks& operator=(const RemoveSoftLinks&) { return *this; }
    virtual ~RemoveSoftLinks() {
        if (record)
            record->target = nullptr;
    }

    const std::shared_ptr<SoftLinkRecord>& GetSoftLinkRecord() const {
        if (!record) {
            record = std::make_shared<SoftLinkRecord>();
            record->target = const_cast<RemoveSoftLinks*>(this);
        }
        return record;
    }

private:
    mutable std::shared_ptr<SoftLinkRecord> record;
};

template <typename T>
class SoftLinkPtr {
public:
    SoftLinkPtr() = default;
    SoftLinkPtr(T* target) { AssignPtr(target); }

    void AssignPtr(T* target) {
        pointer = target;
        record = target ? static_cast<const RemoveSoftLinks*>(target)->GetSoftLinkRecord() : nullptr;
    }
    void Reset() { AssignPtr(nullptr); }
    T* get() const { return (record && record->target) ? pointer : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* pointer = nullptr;
    std::shared_ptr<SoftLinkRecord> record;
};

template <typename T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* target) : pointer(target) {}
    T* get() const { return pointer; }
    T* operator->() const { return pointer; }
    explicit operator bool() const { return pointer != nullptr; }
    bool operator==(const WeakPtr& other) const { return pointer == other.pointer; }

private:
    T* pointer = nullptr;
};

} // namespace Brask
