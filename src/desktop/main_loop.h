// Runs the game in its window, frame after frame, until it is time to quit.
#pragma once

#include <chrono>

class DesktopHost;
class Runtime;
class SystemEvents;
class Window;
union SDL_Event;

class MainLoop {
public:
    MainLoop(SystemEvents& system, Window& window, DesktopHost& host, Runtime& runtime)
        : system(system), window(window), host(host), runtime(runtime) {}

    // Returns once the game has saved what it must.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void HandleEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void WaitForNextFrame();

    SystemEvents& system;
    Window& window;
    DesktopHost& host;
    Runtime& runtime;

    bool isClosed = false;
    // Until told otherwise: without a window manager, the focus is never announced.
    bool hasFocus = true;
    bool isVisible = true;
    Clock::time_point hiddenSince;
    Clock::time_point nextFrame = Clock::now();
};
