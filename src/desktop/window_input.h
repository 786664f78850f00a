// Turns the window's events into the engine's input.
#pragma once

#include <optional>

#include "engine/input/input.h"

union SDL_Event;

// Nothing for an event that is not input. SDL reports the first finger on a touch screen as a mouse.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, float pixelsPerPoint);
