// The one control that the keyboard goes to. A press on a control moves it there; a press elsewhere clears it.
#pragma once

class Selectable;

namespace Focus {

Selectable* Current();
void Set(Selectable* control);

// An input field has the keyboard, so keys mean nothing to the game.
bool IsTyping();

}  // namespace Focus
