/*
 * Stores an object and one of its member functions as a value that can be called, copied and
 * compared. The constructors pass both to bind, which keeps the object address and the raw bytes
 * of the method pointer and picks a plain function that knows the real types; a call goes through
 * that function. The numbered templates fix the argument count, and MakeDelegate deduces their
 * parameters from the method. Event0 relies on delegate equality to remove an entry. Delegates and
 * events do not own their targets, so a target must outlive its last call.
 */
#pragma once
// Bound member-function callbacks: an object and one of its member
// functions, copyable and comparable, empty when default-constructed.
#include <vector>

namespace fastdelegate {

namespace detail {
// Type-erased call through a member-function pointer stored as bytes.
template <typename R, typename... Args>
class BoundCall {
public:
    BoundCall() = default;
    template <typename X, typename Y>
    BoundCall(Y* object, R (X::*method)(Args...)) { bind<X>(object, method); }
    template <typename X, typename Y>
    BoundCall(const Y* object, R (X::*method)(Args...) const) { bind<const X>(const_cast<Y*>(object), method); }

    // An empty delegate has a null invoker, so test empty() or bool before a call.
    R operator()(Args... args) const { return invoker(object, storage, args...); }
    bool empty() const { return invoker == nullptr; }
    explicit operator bool() const { return invoker != nullptr; }
    void clear() { *this = BoundCall(); }
    // Two empty delegates are equal, since their three fields are null or zero.
    bool operator==(const BoundCall& other) const {
        if (invoker != other.invoker || object != other.object)
            return false;
        for (unsigned i = 0; i < sizeof storage; ++i)
            if (storage[i] != other.storage[i])
                return false;
        return true;
    }
    bool operator!=(const BoundCall& other) const { return !(*this == other); }

private:
    template <typename X, typename Y, typename M>
    void bind(Y* target, M method) {
        static_assert(sizeof(M) <= sizeof storage, "member pointer too large");
        // The step through X moves the address to the X part when Y has several bases. The invoker
        // casts back to exactly X, so the two must agree.
        object = static_cast<void*>(static_cast<X*>(target));
        // Bytes past a shorter method pointer must be zero, because equality compares the whole
        // buffer.
        for (unsigned i = 0; i < sizeof storage; ++i)
            storage[i] = 0;
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&method);
        for (unsigned i = 0; i < sizeof(M); ++i)
            storage[i] = bytes[i];
        // Without captures the lambda turns into a plain function pointer, which is why the method
        // travels as bytes and is rebuilt in m.
        invoker = [](void* o, const unsigned char* s, Args... a) -> R {
            M m;
            unsigned char* out = reinterpret_cast<unsigned char*>(&m);
            for (unsigned i = 0; i < sizeof(M); ++i)
                out[i] = s[i];
            return (static_cast<X*>(o)->*m)(a...);
        };
    }

    void* object = nullptr;
    alignas(void*) unsigned char storage[2 * sizeof(void*)] = {};
    R (*invoker)(void*, const unsigned char*, Args...) = nullptr;
};
} // namespace detail

template <typename R = void>
class FastDelegate0 : public detail::BoundCall<R> {
    using detail::BoundCall<R>::BoundCall;
};
template <typename P1, typename R = void>
class FastDelegate1 : public detail::BoundCall<R, P1> {
    using detail::BoundCall<R, P1>::BoundCall;
};
template <typename P1, typename P2, typename R = void>
class FastDelegate2 : public detail::BoundCall<R, P1, P2> {
    using detail::BoundCall<R, P1, P2>::BoundCall;
};
template <typename P1, typename P2, typename P3, typename R = void>
class FastDelegate3 : public detail::BoundCall<R, P1, P2, P3> {
    using detail::BoundCall<R, P1, P2, P3>::BoundCall;
};

// X and Y are deduced apart, so the method may belong to a base of the object's class.
template <typename X, typename Y, typename R>
FastDelegate0<R> MakeDelegate(Y* object, R (X::*method)()) { return FastDelegate0<R>(object, method); }
template <typename X, typename Y, typename R, typename P1>
FastDelegate1<P1, R> MakeDelegate(Y* object, R (X::*method)(P1)) { return FastDelegate1<P1, R>(object, method); }
template <typename X, typename Y, typename R, typename P1, typename P2>
FastDelegate2<P1, P2, R> MakeDelegate(Y* object, R (X::*method)(P1, P2)) {
    return FastDelegate2<P1, P2, R>(object, method);
}
template <typename X, typename Y, typename R, typename P1, typename P2, typename P3>
FastDelegate3<P1, P2, P3, R> MakeDelegate(Y* object, R (X::*method)(P1, P2, P3)) {
    return FastDelegate3<P1, P2, P3, R>(object, method);
}

// An ordered list of zero-argument delegates, fired in subscription order.
class Event0 {
public:
    void Subscribe(const FastDelegate0<void>& d) { delegates.push_back(d); }
    // Drops the first equal entry; a delegate subscribed twice still fires once afterwards.
    void Unsubscribe(const FastDelegate0<void>& d) {
        for (unsigned i = 0; i < delegates.size(); ++i)
            if (delegates[i] == d) {
                delegates.erase(delegates.begin() + i);
                return;
            }
    }
    void Fire() const {
        // A copy, so a delegate may change the list while it runs.
        auto copy = delegates;
        // A delegate unsubscribed during this loop still runs in this round, and one added waits
        // for the next Fire.
        for (auto& d : copy)
            d();
    }
    bool Empty() const { return delegates.empty(); }
    void Clear() { delegates.clear(); }

private:
    std::vector<FastDelegate0<void>> delegates;
};

} // namespace fastdelegate
