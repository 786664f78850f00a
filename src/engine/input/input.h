// The pointer and the keys. A host pushes events as they come, and each frame sees those since the last.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

// The letters arrive only as shortcuts; typing arrives as text.
enum class Key { None, Space, Escape, Enter, Tab, Backspace, Delete, Left, Right, Home, End, A, C, V, X };

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        // The pointer has left the window, or the finger the screen.
        PointerLeave,
        Wheel,
        KeyDown,
        Text,
        // The input method's unfinished text.
        Composition,
    };

    Kind kind = Kind::PointerMove;
    // In canvas units; see Screen::WindowToCanvas.
    Vec2 position{};
    // Notches; away from the player and to the right are positive.
    Vec2 wheel{};
    Key key = Key::None;
    bool shift = false;
    bool control = false;
    bool isRepeat = false;
    std::string text;
};

namespace Input {

void Push(InputEvent event);

const std::vector<InputEvent>& Events();
// This frame's first press of the pointer, if any.
const InputEvent* PointerPress();
// A held key's repeats do not count.
bool KeyWentDown(Key key);

// For the runtime.
void BeginFrame();

}  // namespace Input
