#include "engine/controls/focus.h"

#include <utility>

#include "base/shared_state.h"
#include "engine/controls/input_field.h"

namespace Focus {
namespace {

struct State {
    Ref<Selectable> control;
};

}  // namespace

Selectable* Current() {
    return Shared<State>().control.Get();
}

void Set(Selectable* control) {
    if (Current() == control) return;
    if (Selectable* previous = std::exchange(Shared<State>().control, control).Get()) previous->OnDeselect();
    // Whoever heard of the loss may have moved the focus again.
    if (control && Current() == control) control->OnSelect();
}

bool IsTyping() {
    return dynamic_cast<InputField*>(Current()) != nullptr;
}

}  // namespace Focus
