#include "desktop/main_loop.h"

#include <algorithm>
#include <thread>

#include <SDL.h>

#include "desktop/desktop_host.h"
#include "desktop/system_events.h"
#include "desktop/window.h"
#include "desktop/window_input.h"
#include "engine/frame_time.h"
#include "engine/runtime.h"

namespace {

using namespace std::chrono_literals;

// A hidden game keeps its pace for a moment, because a run that is paused in mid-jump still has to land.
constexpr auto settlingTime = 2s;
constexpr auto hiddenFrameTime = 200ms;

std::chrono::nanoseconds FrameTime(int refreshRate) {
    const int frameRate = std::max(Time::TargetFrameRate(), 1);
    // A display of about the same rate sets the pace itself. Waking a little early keeps the two from beating.
    const double share = std::abs(refreshRate - frameRate) <= 1 ? 0.995 : 1;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(1s * share / frameRate);
}

}  // namespace

void MainLoop::Run() {
    for (HandleEvents(); !isClosed && !system.IsQuitRequested() && !runtime.IsQuitRequested(); HandleEvents()) {
        runtime.Step();
        if (isVisible) Guarded("drawing", [this] { window.Draw(); });
        WaitForNextFrame();
    }
    runtime.Quit();
}

void MainLoop::HandleEvents() {
    system.Dispatch();
    if (system.TakeLowMemoryWarning()) runtime.ReportLowMemory();

    SDL_PumpEvents();
    window.Measure();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void MainLoop::Handle(const SDL_Event& event) {
    if (auto input = TranslateInput(event, window.PixelsPerPoint())) Input::Push(std::move(*input));

    switch (event.type) {
        case SDL_QUIT: isClosed = true; break;
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
        case SDL_RENDER_DEVICE_RESET: window.Painter().DropTextures(); break;
        case SDL_AUDIODEVICEADDED:
        case SDL_AUDIODEVICEREMOVED: host.Card().Reconnect(); break;
        default: break;
    }
}

void MainLoop::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus = false; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: isVisible = true; break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            isVisible = false;
            hiddenSince = Clock::now();
            break;
        default: return;
    }
    host.AudioOutput().SetMuted(!isVisible);
    runtime.SetPaused(!hasFocus || !isVisible);
}

void MainLoop::WaitForNextFrame() {
    const auto now = Clock::now();
    if (!isVisible && now - hiddenSince > settlingTime) {
        SDL_WaitEventTimeout(nullptr, hiddenFrameTime.count());
        return;
    }
    // A late frame is not made up for with a rush of early ones.
    nextFrame = std::max(nextFrame + FrameTime(window.RefreshRate()), now);
    std::this_thread::sleep_until(nextFrame);
}
