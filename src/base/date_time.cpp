/*
 * Turns clock readings into ticks, and ticks into calendar fields and text. The constructor from
 * ticks holds them within the calendar, so the fields can rely on a year from 1 to 9999. The
 * current time comes from the source in the shared state, if one is set.
 */
#include "base/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include "base/shared_state.h"

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days zeroDate = chrono::year(1) / 1 / 1;
constexpr std::int64_t daysBeforeUnixEpoch = -zeroDate.time_since_epoch().count();
constexpr std::int64_t daysInCalendar = (chrono::sys_days(chrono::year(10'000) / 1 / 1) - zeroDate).count();
constexpr std::int64_t lastTick = daysInCalendar * TimeSpan::ticksPerDay - 1;

struct WallClock {
    DateTime::Source source;
};

chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return zeroDate + chrono::days(ticks / TimeSpan::ticksPerDay);
}

DateTime SystemNow() {
    constexpr int nanosecondsPerTick = 100;
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return DateTime(DateTime::FromSystemTime(now.tv_sec).Ticks() + now.tv_nsec / nanosecondsPerTick);
}

std::string Padded(int value, std::size_t width) {
    const std::string digits = std::to_string(value);
    // Capping the subtraction at the number's own length keeps the unsigned width from wrapping: 7
    // at width 2 gives 07, and 123 stays 123.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // In ticks this is 4e18, which fits 64 bits and leaves room to be added to any moment of the
    // calendar, whose last tick is near 3.2e18, before the DateTime constructor clamps the sum.
    constexpr double longestSeconds = 4e11;
    // The clamp below would let not-a-number through to the rounding.
    if (std::isnan(seconds)) return {};
    return TimeSpan(std::llround(std::clamp(seconds, -longestSeconds, longestSeconds) * ticksPerSecond));
}

DateTime::DateTime(std::int64_t ticks) : ticks(std::clamp<std::int64_t>(ticks, 0, lastTick)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime((chrono::sys_days(chrono::year(year) / month / day) - zeroDate).count() * TimeSpan::ticksPerDay +
               hour * TimeSpan::ticksPerHour + minute * TimeSpan::ticksPerMinute + second * TimeSpan::ticksPerSecond) {}

DateTime DateTime::FromSystemTime(std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    // The offset is the one in force at that moment, daylight saving included: second 0 with an
    // offset of 3600 becomes 01:00 on 1 January 1970.
    return DateTime(daysBeforeUnixEpoch * TimeSpan::ticksPerDay +
                    (unixSeconds + local.tm_gmtoff) * TimeSpan::ticksPerSecond);
}

DateTime DateTime::Now() {
    const Source& source = Shared<WallClock>().source;
    return source ? source() : SystemNow();
}

void DateTime::SetSource(Source source) {
    Shared<WallClock>().source = std::move(source);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day()));
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    // Rounds down, so that 9,999,999 ticks give 999 and never a fourth digit.
    const int millisecond = static_cast<int>(ticks % TimeSpan::ticksPerSecond * 1000 / TimeSpan::ticksPerSecond);
    // No name here begins another, so their order does not matter. Under hh, hour 0 shows as 12
    // and hour 13 as 01.
    const std::array<std::pair<std::string_view, std::string>, 9> fields = {{
        {"yyyy", Padded(Year(), 4)},
        {"MM", Padded(Month(), 2)},
        {"dd", Padded(Day(), 2)},
        {"HH", Padded(Hour(), 2)},
        {"hh", Padded((Hour() + 11) % 12 + 1, 2)},
        {"mm", Padded(Minute(), 2)},
        {"ss", Padded(Second(), 2)},
        {"fff", Padded(millisecond, 3)},
        {"tt", Hour() < 12 ? "AM" : "PM"},
    }};

    std::string text;
    while (!pattern.empty()) {
        const auto field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
        const bool isField = field != fields.end();
        text += isField ? field->second : pattern.substr(0, 1);
        pattern.remove_prefix(isField ? field->first.size() : 1);
    }
    return text;
}
