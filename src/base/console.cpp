/*
 * Sends each line to the sink in the shared state, or to the terminal when there is none. Failure
 * reports are written as errors, so a redirection reaches them too.
 */
#include "base/console.h"

#include <cstdio>
#include <string>

#include "base/shared_state.h"

namespace Console {
namespace {

struct Output {
    Sink sink;
};

void Write(Level level, std::string_view line) {
    if (const Sink& sink = Shared<Output>().sink) return sink(level, line);
    std::FILE* stream = level == Level::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
}

}  // namespace

void Log(std::string_view line) {
    Write(Level::Info, line);
}

void Warning(std::string_view line) {
    Write(Level::Warning, line);
}

void Error(std::string_view line) {
    Write(Level::Error, line);
}

void Redirect(Sink sink) {
    // An empty sink brings the terminal back.
    Shared<Output>().sink = std::move(sink);
}

void ReportFailure(std::string_view where, const std::exception& failure) {
    Error("Unhandled failure in " + std::string(where) + ": " + failure.what());
}

void ReportFailure(std::string_view where) {
    Error("Unhandled failure in " + std::string(where) + ": " + CurrentFailureText());
}

}  // namespace Console

const char* CurrentFailureText() noexcept {
    try {
        // Rethrows the exception being handled to learn its type; with none being handled, this
        // ends the program. The text from what() belongs to that exception, so use it before the
        // handler ends.
        throw;
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "a failure of no known kind";
    }
}
