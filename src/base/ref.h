// Weak references, which read as absent once their object is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

// The base of everything that a Ref can point at, and that can own tweens and subscriptions.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return *alive; }

protected:
    ~Tracked() { EndLife(); }

    // For objects whose memory outlasts them by the rest of a frame.
    void EndLife() { *alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowAbsentObject();

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : object(object) {
        if (object) alive = static_cast<const Tracked*>(object)->alive;
    }
    template <class Derived>
    Ref(const Ref<Derived>& other) requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        : Ref(other.Get()) {}

    T* Get() const { return object && *alive ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // Using an absent object throws, so that the slip costs one callback and not the game.
    T* operator->() const {
        if (!Get()) ThrowAbsentObject();
        return object;
    }
    T& operator*() const { return *operator->(); }

    // True when it was given an object and that object is gone.
    bool IsExpired() const { return object && !*alive; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* object = nullptr;
    std::shared_ptr<const bool> alive;
};
