#include "data/debug_mode.h"

#include "base/console.h"

void DebugMode::Log(std::string_view message, bool isError) {
    isError ? Console::Error(message) : Console::Log(message);
}

bool DebugMode::IsOn() {
    return true;
}
