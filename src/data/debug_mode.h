// The in-app diagnostic log and the hidden diagnostic switch.
#pragma once

#include <string_view>

class DebugMode {
public:
    // Main thread only.
    static void Log(std::string_view message, bool isError = false);
    static void LogError(std::string_view message) { Log(message, true); }

    // On from the start of the program until the component has read the preference.
    static bool IsOn();
};
