// Hands an address to whichever program the player has chosen for its kind.
#pragma once

#include <string>

// Returns at once. False, with the reason on the console, for what is not an address or cannot be handed on.
bool OpenUrlOnDesktop(const std::string& url);
