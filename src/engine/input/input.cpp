/*
 * Collects events as they arrive and releases them a frame at a time, so that all readers in a
 * frame see the same list.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "base/shared_state.h"

namespace Input {
namespace {

struct State {
    std::vector<InputEvent> arriving;
    std::vector<InputEvent> current;
};

}  // namespace

void Push(InputEvent event) {
    Shared<State>().arriving.push_back(std::move(event));
}

const std::vector<InputEvent>& Events() {
    return Shared<State>().current;
}

// The first press of the frame, or null; the pointer holds until the next BeginFrame.
const InputEvent* PointerPress() {
    const auto press = std::ranges::find(Events(), InputEvent::Kind::PointerDown, &InputEvent::kind);
    return press == Events().end() ? nullptr : &*press;
}

bool KeyWentDown(Key key) {
    return std::ranges::any_of(Events(), [key](const InputEvent& event) {
        return event.kind == InputEvent::Kind::KeyDown && event.key == key && !event.isRepeat;
    });
}

void BeginFrame() {
    State& input = Shared<State>();
    input.current.clear();
    // Events pushed from here on wait for the next frame.
    input.current.swap(input.arriving);
}

}  // namespace Input
