// Time by the wall clock.
#pragma once

#include <chrono>

// Runs from its construction and is never reset, so later readings include earlier ones.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start = Clock::now();
};
