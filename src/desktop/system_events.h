// What the system tells the game outside its window: signals, memory pressure, and all else that GLib delivers.
#pragma once

#include <utility>
#include <vector>

using GMemoryMonitor = struct _GMemoryMonitor;  // NOLINT(bugprone-reserved-identifier)

class SystemEvents {
public:
    // From here on SIGTERM, SIGINT and SIGHUP ask the game to quit instead of ending the process.
    SystemEvents();
    SystemEvents(const SystemEvents&) = delete;
    SystemEvents& operator=(const SystemEvents&) = delete;
    ~SystemEvents();

    // Runs GLib's pending callbacks on this thread, without waiting.
    void Dispatch();

    bool IsQuitRequested() const { return isQuitRequested; }
    bool TakeLowMemoryWarning() { return std::exchange(isMemoryLow, false); }

private:
    std::vector<unsigned> signalSources;
    GMemoryMonitor* memoryMonitor = nullptr;
    bool isQuitRequested = false;
    bool isMemoryLow = false;
};
