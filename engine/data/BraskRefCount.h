#pragma once
// Base of shared engine objects and the counted pointer that owns them.
#include <atomic>
#include <cstdint>
#include <utility>

namespace Brask {

class RefCount {
public:
    RefCount() = default;
    RefCount(const RefCount&) {}
    RefCount& operator=(const RefCount&) { return *this; }
    virtual ~RefCount() = default;

    void AddRef() const { refCount.fetch_add(1, std::memory_order_relaxed); }
    // Destroys the object when the last reference goes. The holder of the
    // only reference needs no locked step: no other thread holds one that
    // could change the count meanwhile.
    void Release() const {
        if (refCount.load(std::memory_order_acquire) == 1) {
            refCount.store(0, std::memory_order_relaxed);
            delete this;
        } else if (refCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete this;
        }
    }
    int32_t GetRefCount() const { return refCount.load(std::memory_order_relaxed); }

private:
    template <typename>
    friend class Ptr;
    mutable std::atomic<int32_t> refCount{0};
};

template <typename T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* object) : pointer(object) { if (pointer) counted()->AddRef(); }
    Ptr(const Ptr& other) : Ptr(other.pointer) {}
    Ptr(Ptr&& other) noexcept : pointer(std::exchange(other.pointer, nullptr)) {}
    template <typename U>
    Ptr(const Ptr<U>& other) : Ptr(static_cast<T*>(other.get())) {}
    ~Ptr() { if (pointer) counted()->Release(); }

    // Takes the first reference to an object just made, which no other
    // thread can see yet: a plain store where AddRef takes a locked step.
    static Ptr Adopt(T* fresh) {
        Ptr result;
        result.pointer = fresh;
        if (fresh)
            static_cast<const RefCount*>(fresh)->refCount.store(1, std::memory_order_relaxed);
        return result;
    }

    Ptr& operator=(const Ptr& other) { Ptr(other).swap(*this); return *this; }
    Ptr& operator=(Ptr&& other) noexcept { Ptr(std::move(other)).swap(*this); return *this; }
    Ptr& operator=(T* object) { Ptr(object).swap(*this); return *this; }

    void swap(Ptr& other) noexcept { std::swap(pointer, other.pointer); }
    T* get() const { return pointer; }
    T* operator->() const { return pointer; }
    T& operator*() const { return *pointer; }
    explicit operator bool() const { return pointer != nullptr; }
    bool operator==(const Ptr& other) const { return pointer == other.pointer; }
    bool operator==(std::nullptr_t) const { return pointer == nullptr; }

private:
    // Always the count's own AddRef/Release: a class may declare a method of
    // the same name for another purpose (a game's or session's Release hook).
    const RefCount* counted() const { return static_cast<const RefCount*>(pointer); }

    T* pointer = nullptr;
};

template <typename T>
using RefCountedPtr = Ptr<T>;

} // namespace Brask
