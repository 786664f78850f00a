// Local dates and durations, counted in ticks of 100 ns, and their text forms.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TimeSpan {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    // Saturates far beyond the calendar's range; not-a-number gives zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    std::int64_t Ticks() const { return ticks; }

    // The components, each with the sign of the whole.
    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(ticks) / ticksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks + b.ticks); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks - b.ticks); }
    auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr)

private:
    std::int64_t ticks = 0;
};

// A moment on the local clock, from the zero date (1 January of year 1) to the end of year 9999. Whatever would fall
// outside that range stops at its edge.
class DateTime {
public:
    using Source = std::function<DateTime()>;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Main thread only.
    static DateTime Now();
    // Local time, of seconds since 1970 in UTC.
    static DateTime FromSystemTime(std::int64_t unixSeconds);
    static DateTime Today() { return Now().Date(); }
    // Replaces the system clock until the shared state is emptied.
    static void SetSource(Source source);

    // Reads what ToString() writes, ISO 8601, and the numeric forms of other regions.
    static std::optional<DateTime> TryParse(std::string_view text);

    std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::ticksPerDay); }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // "MM/dd/yyyy HH:mm:ss" in every locale, so that stored dates survive a change of region.
    std::string ToString() const;
    // Knows yyyy, MM, dd, HH, hh, mm, ss, fff and tt; everything else is copied.
    std::string ToString(std::string_view pattern) const;

    friend DateTime operator+(DateTime time, TimeSpan span) { return DateTime(time.ticks + span.Ticks()); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return DateTime(time.ticks - span.Ticks()); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks - b.ticks); }
    auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)

private:
    std::int64_t ticks = 0;
};
