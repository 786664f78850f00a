// For components that the rest of the game reaches as `T::instance()`.
#pragma once

#include "base/ref.h"
#include "base/shared_state.h"

template <class T>
class SingleInstance {
public:
    // None before the component has recorded itself, and none again once it is destroyed.
    static T* instance() { return Shared<Slot>().component.Get(); }

protected:
    void BecomeInstance() { Shared<Slot>().component = static_cast<T*>(this); }

private:
    struct Slot {
        Ref<T> component;
    };
};
