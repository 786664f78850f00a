// The fixture of the tests that start the real executable, with a home of its own.
#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "support/child_process.h"
#include "support/folders.h"

class RealGame : public testing::Test {
protected:
    ChildProcess Start() const { return ChildProcess({executable}, environment); }

    void UseDisplay() { environment["DISPLAY"] = display.emplace().Name(); }

    // Waits for the game's window, and has xdotool do these to it.
    ChildProcess WithWindow(const std::vector<std::string>& actions) const {
        std::vector<std::string> command{"timeout", "120",           "xdotool", "search",
                                         "--sync",  "--onlyvisible", "--name",  "^Velvet Kite$"};
        command.insert(command.end(), actions.begin(), actions.end());
        return ChildProcess(command, environment);
    }

    TemporaryFolder home;
    std::optional<VirtualDisplay> display;
    std::filesystem::path executable = BuildFolder() / "velvet-kite";
    // The graphics driver and the font library keep memory to the end; the headless tests look for the game's leaks.
    // With no bus address at all SDL forks to start a bus, and a fork can deadlock in the sanitizer's allocator.
    ChildProcess::Environment environment{{"XDG_DATA_HOME", home.Path()},
                                          {"DISPLAY", ""},
                                          {"WAYLAND_DISPLAY", ""},
                                          {"XDG_RUNTIME_DIR", ""},
                                          {"SDL_VIDEODRIVER", ""},
                                          {"SDL_AUDIODRIVER", "none"},
                                          {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                                          {"ASAN_OPTIONS", "detect_leaks=0"}};
};
