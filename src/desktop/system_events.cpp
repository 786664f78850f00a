#include "desktop/system_events.h"

#include <csignal>

#include <gio/gio.h>
#include <glib-unix.h>

namespace {

gboolean RaiseFlag(void* flag) {
    *static_cast<bool*>(flag) = true;
    return G_SOURCE_CONTINUE;
}

}  // namespace

SystemEvents::SystemEvents() {
    // A connection or a terminal that goes away is an error to handle, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        signalSources.push_back(g_unix_signal_add(signal, RaiseFlag, &isQuitRequested));
    }
    memoryMonitor = g_memory_monitor_dup_default();
    g_signal_connect_swapped(memoryMonitor, "low-memory-warning", G_CALLBACK(RaiseFlag), &isMemoryLow);
}

SystemEvents::~SystemEvents() {
    g_signal_handlers_disconnect_by_data(memoryMonitor, &isMemoryLow);
    g_object_unref(memoryMonitor);
    for (const unsigned source : signalSources) g_source_remove(source);
}

void SystemEvents::Dispatch() {
    // A source that is always ready must not hold up the frame.
    constexpr int mostRounds = 16;
    for (int round = 0; round < mostRounds && g_main_context_iteration(nullptr, FALSE); ++round) {
    }
}
