// The one home of process-wide state. The runtime empties it when it ends, so a process can start the game again.
#pragma once

namespace SharedStateDetail {

template <class T>
inline T* slot = nullptr;

void Remember(void (*destroy)());

}  // namespace SharedStateDetail

// The one T of the running game, made on first use. Main thread only.
template <class T>
T& Shared() {
    using SharedStateDetail::slot;
    if (slot<T> == nullptr) {
        slot<T> = new T();
        SharedStateDetail::Remember([] {
            delete slot<T>;
            slot<T> = nullptr;
        });
    }
    return *slot<T>;
}

// Destroys everything that Shared has made, newest first.
void EmptySharedState();
