#pragma once
// The one instance of a class while it exists: the constructor registers
// it, the destructor clears it. The owner decides when it lives.
namespace Brask {

template <typename T>
class Singleton {
public:
    Singleton() {
        if (!instance)
            instance = this;
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() {
        if (instance == this)
            instance = nullptr;
    }

    // Cast only here, where the object is whole.
    static T* GetInstance() { return static_cast<T*>(instance); }

private:
    static inline Singleton* instance = nullptr;
};

} // namespace Brask
