/*
 * Keeps the destroy functions that Shared registers and runs them in reverse order.
 */
#include "base/shared_state.h"

#include <vector>

namespace {

std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}

}  // namespace

void SharedStateDetail::Remember(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void EmptySharedState() {
    while (!Destructors().empty()) {
        auto* destroy = Destructors().back();
        // Removed before the call, so state that a destructor makes anew is queued and destroyed
        // too.
        Destructors().pop_back();
        destroy();
    }
}
