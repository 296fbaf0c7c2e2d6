#pragma once
// Weak handles. Every object and component carries a life token; a Ref reads
// as empty once its target has been destroyed, so game code never holds a
// dangling pointer.
#include <memory>

namespace engine {

class Engine;

class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    std::weak_ptr<const void> LifeToken() const { return token_; }

private:
    friend class Engine;
    // Handles read empty from here on, though the memory may live to the end of the frame.
    void EndLife() { token_.reset(); }

    std::shared_ptr<const void> token_ = std::make_shared<int>(0);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.get()), token_(other.Token()) {}

    void Reset(T* target = nullptr)
    {
        ptr_ = target;
        token_ = target ? TokenOf(target) : std::weak_ptr<const void>{};
    }

    T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    const std::weak_ptr<const void>& Token() const { return token_; }

private:
    template <class U>
    static std::weak_ptr<const void> TokenOf(U* target)
    {
        if constexpr (requires { target->LifeToken(); })
            return target->LifeToken();
        else
            return dynamic_cast<const Tracked*>(target)->LifeToken();
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
