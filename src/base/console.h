// The developer console, and the guard that keeps one failure from stopping the frame.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Console {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

// Main thread only.
void Log(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

// Sends the lines somewhere other than the terminal, until the shared state is emptied.
void Redirect(Sink sink);

void ReportFailure(std::string_view where, const std::exception& failure);
// Within a catch block, for a failure of any type.
void ReportFailure(std::string_view where);

}  // namespace Console

// Within a catch block: what the failure being handled says of itself, whatever its type.
const char* CurrentFailureText() noexcept;

// Runs `action`; a failure is written to the console as "Unhandled failure in <where>: <message>".
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Console::ReportFailure(where, failure);
    } catch (...) {
        Console::ReportFailure(where);
    }
}
