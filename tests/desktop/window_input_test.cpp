/*
 * Feeds hand-made SDL events to TranslateInput and checks the result, directly or through Input.
 */
#include "desktop/window_input.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include "base/shared_state.h"
#include "engine/screen.h"

namespace {

TEST(WindowInput, AClickLandsOnTheCanvasInAWideDenseWindow) {
    Screen::Resize(3000, 1920);
    // With a factor of 2 this is pixel 1700, 160, which lies 200 right of and 800 above the centre
    // 1500, 960; the expected 100, 400 is half of that, with y pointing up.
    SDL_Event event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 850, .y = 80}};
    const InputEvent press = TranslateInput(event, 2).value();
    EXPECT_EQ(press.kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(press.position, Vec2(100, 400));

    event.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(TranslateInput(event, 2));
    EmptySharedState();
}

TEST(WindowInput, AHeldSpaceIsOneTap) {
    for (const Uint8 repeat : {0, 1}) {
        const SDL_Event event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_SPACE}}};
        Input::Push(TranslateInput(event, 1).value());
        Input::BeginFrame();
        EXPECT_EQ(Input::KeyWentDown(Key::Space), repeat == 0);
    }
    EmptySharedState();
}

}  // namespace
