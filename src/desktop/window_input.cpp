/*
 * Translates one SDL event into at most one event for the engine. Pointer positions go from points
 * to pixels to canvas units, while keys, finished text and compositions each have their own kind.
 * What the game has no use for gives nothing.
 */
#include "desktop/window_input.h"

#include <SDL.h>

#include "engine/screen.h"

namespace {

using Kind = InputEvent::Kind;

// Goes by key codes, not by places on the keyboard, so the letters follow the player's layout.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_a: return Key::A;
        case SDLK_c: return Key::C;
        case SDLK_v: return Key::V;
        case SDLK_x: return Key::X;
        default: return Key::None;
    }
}

std::optional<InputEvent> KeyPress(const SDL_KeyboardEvent& press) {
    const Key key = KeyOf(press.keysym.sym);
    // A key without a meaning here is dropped, but the character it types still arrives as
    // SDL_TEXTINPUT.
    if (key == Key::None) return std::nullopt;
    return InputEvent{.kind = Kind::KeyDown,
                      .key = key,
                      .shift = (press.keysym.mod & KMOD_SHIFT) != 0,
                      .control = (press.keysym.mod & KMOD_CTRL) != 0,
                      .isRepeat = press.repeat != 0};
}

// A composition too long for an ordinary event comes on the heap, for its receiver to free.
InputEvent LongComposition(const SDL_TextEditingExtEvent& editing) {
    // The event is built before the text is freed. Such an event may be translated only once,
    // since its pointer is dangling afterwards.
    InputEvent composition{.kind = Kind::Composition, .text = editing.text};
    SDL_free(editing.text);
    return composition;
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, float pixelsPerPoint) {
    const auto pointer = [pixelsPerPoint](Kind kind, int x, int y) {
        // With 2 pixels to a point, an event at (100, 50) lies at pixel (200, 100), which Screen
        // then maps to the canvas.
        return InputEvent{.kind = kind, .position = Screen::WindowToCanvas(Vec2(x, y) * pixelsPerPoint)};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                           event.button.y);
        case SDL_MOUSEMOTION: return pointer(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: {
            InputEvent turn = pointer(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            // The precise values keep the fractions of a step that a touchpad or a fine wheel
            // reports.
            turn.wheel = {event.wheel.preciseX, event.wheel.preciseY};
            return turn;
        }
        case SDL_FINGERUP:
            // Only the last finger to lift counts. With two down, the first to go leaves one and
            // gives nothing, and the second leaves none, so no pointer remains over the canvas.
            if (SDL_GetNumTouchFingers(event.tfinger.touchId) > 0) break;
            return InputEvent{.kind = Kind::PointerLeave};
        case SDL_WINDOWEVENT:
            // Other window events, such as a change of size or focus, are no input and give
            // nothing.
            if (event.window.event != SDL_WINDOWEVENT_LEAVE) break;
            return InputEvent{.kind = Kind::PointerLeave};
        case SDL_KEYDOWN: return KeyPress(event.key);
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_TEXTEDITING: return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
        case SDL_TEXTEDITING_EXT: return LongComposition(event.editExt);
        default: break;
    }
    return std::nullopt;
}
