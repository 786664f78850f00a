/*
 * Waits for other processes by running GLib's default main context between checks of a condition,
 * and changes environment variables for the length of a scope.
 */
#include "outside_world.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include <glib.h>

namespace {

void Set(const std::string& name, const std::string& value) {
    value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
}

// Wakes the main context now and then, for what changes without telling it.
class Heartbeat {
public:
    Heartbeat() = default;
    Heartbeat(const Heartbeat&) = delete;
    Heartbeat& operator=(const Heartbeat&) = delete;
    ~Heartbeat() { g_source_remove(source); }

private:
    static constexpr unsigned milliseconds = 20;

    const unsigned source = g_timeout_add(
        milliseconds, [](void*) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
};

}  // namespace

void AwaitOutside(const std::string& what, const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    const Heartbeat heartbeat;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("Waited in vain for " + what);
        // Blocks until some source is ready. The heartbeat is one every 20 ms, so the condition
        // and the deadline are checked again even when nothing else happens.
        g_main_context_iteration(nullptr, TRUE);
    }
}

ScopedVariable::ScopedVariable(std::string name, const std::string& value) : name(std::move(name)) {
    // An absent variable leaves before empty, which Set takes as a wish to unset it, so the
    // destructor removes it again.
    if (const char* present = std::getenv(this->name.c_str())) before = present;
    Set(this->name, value);
}

ScopedVariable::~ScopedVariable() {
    Set(name, before);
}
