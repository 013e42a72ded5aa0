#pragma once
// The one instance of a class while it exists: the constructor registers
// it, the destructor clears it. The owner decides when it lives.
namespace Brask {

template <typename T>
class Singleton {
public:
    Singleton() {
        if (!instance)
            instance = static_cast<T*>(this);
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() {
        if (instance == static_cast<T*>(this))
            instance = nullptr;
    }

    static T* GetInstance() { return instance; }

private:
    static inline T* instance = nullptr;
};

} // namespace Brask
