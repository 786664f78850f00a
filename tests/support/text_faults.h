// Finds the texts on the screen that a player would see as broken.
#pragma once

#include <string>
#include <vector>

// One line for each visible text that overflows its box or the screen, overlaps another, or has a missing glyph. A text
// under a backdrop or a panel does not overlap what lies on it.
std::vector<std::string> FindTextFaults();
