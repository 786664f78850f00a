// A reason why the game cannot start, worded for the player.
#pragma once

#include <stdexcept>

class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
