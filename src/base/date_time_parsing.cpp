/*
 * Reads a date, then an optional time and zone, from left to right through one scanner whose
 * position the reading functions share. Text that does not match is left in place, so alternatives
 * can be tried in turn, and a missing number becomes a value that the range checks refuse. A time
 * with a zone goes to UTC first and then to the local clock.
 */
#include <chrono>
#include <ctime>
#include <utility>

#include "base/date_time.h"
#include "base/text.h"

namespace {

class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }

    bool Take(std::string_view expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(expected.size());
        return true;
    }

    void SkipBlanks() {
        while (Take(" ")) {
        }
    }

    std::string_view Digits(std::size_t most) {
        const std::string_view digits = rest.substr(0, std::min(most, rest.find_first_not_of("0123456789")));
        rest.remove_prefix(digits.size());
        return digits;
    }

private:
    std::string_view rest;
};

// -1 without digits, which no range check lets through.
int Number(std::string_view digits) {
    // Callers pass at most seven digits, which an int holds.
    return digits.empty() ? -1 : std::stoi(std::string(digits));
}

bool IsWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

std::optional<DateTime> ReadDate(Scanner& scanner) {
    const std::string_view first = scanner.Digits(4);
    const bool dotted = scanner.Take(".");
    const std::string_view separator = dotted ? "." : scanner.Take("-") ? "-" : scanner.Take("/") ? "/" : "";
    const std::string_view second = scanner.Digits(2);
    // The same separator must come twice, so 2024-03/04 is refused.
    if (separator.empty() || !scanner.Take(separator)) return {};

    const bool yearFirst = first.size() == 4;
    const std::string_view third = scanner.Digits(yearFirst ? 2 : 4);
    if (!yearFirst && third.size() != 4) return {};

    const int year = Number(yearFirst ? first : third);
    int month = Number(yearFirst ? second : first);
    int day = Number(yearFirst ? third : second);
    // Dots put the day first; other separators put the month first, unless that number is too
    // large for one. 03.04.2024 is 3 April, 03/04/2024 is 4 March, and 13/04/2024 is 13 April.
    if (!yearFirst && (dotted || month > 12)) std::swap(month, day);
    if (year < 1 || !IsWithin(month, 1, 12) || day < 1 || !(std::chrono::year(year) / month / day).ok()) return {};
    return DateTime(year, month, day);
}

std::int64_t ReadFractionTicks(Scanner& scanner) {
    constexpr std::size_t tickDigits = 7;
    std::string digits(scanner.Digits(std::string_view::npos));
    // A fraction of .5 becomes 5000000 ticks, half a second; digits past the seventh are read but
    // dropped.
    digits.resize(tickDigits, '0');
    return Number(digits);
}

std::optional<TimeSpan> ReadTimeOfDay(Scanner& scanner) {
    int hour = Number(scanner.Digits(2));
    const int minute = scanner.Take(":") ? Number(scanner.Digits(2)) : -1;
    const int second = scanner.Take(":") ? Number(scanner.Digits(2)) : 0;
    const std::int64_t fraction = scanner.Take(".") ? ReadFractionTicks(scanner) : 0;
    if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) return {};

    scanner.SkipBlanks();
    if (scanner.Take("PM")) {
        // 1 PM becomes 13, while 12 and 14 stay as they are.
        hour = hour % 12 + 12;
    } else if (hour <= 12 && scanner.Take("AM")) {
        // 12 AM is hour 0. After an hour above 12, AM stays unread and ApplyZone refuses it.
        hour %= 12;
    }
    return TimeSpan((hour * 3600 + minute * 60 + second) * TimeSpan::ticksPerSecond + fraction);
}

DateTime UniversalToLocal(DateTime universal) {
    const std::time_t unixSeconds = (universal - DateTime(1970, 1, 1)).Ticks() / TimeSpan::ticksPerSecond;
    std::tm local{};
    localtime_r(&unixSeconds, &local);
    return universal + TimeSpan(local.tm_gmtoff * TimeSpan::ticksPerSecond);
}

std::optional<DateTime> ApplyZone(Scanner& scanner, DateTime time) {
    // Without a zone the time already counts as local.
    if (scanner.AtEnd()) return time;
    if (scanner.Take("Z")) return UniversalToLocal(time);

    const int sign = scanner.Take("+") ? 1 : scanner.Take("-") ? -1 : 0;
    const int hours = Number(scanner.Digits(2));
    scanner.Take(":");
    const int minutes = scanner.AtEnd() ? 0 : Number(scanner.Digits(2));
    if (sign == 0 || !IsWithin(hours, 0, 14) || !IsWithin(minutes, 0, 59)) return {};
    // Taking the offset away gives UTC: 12:00+02:00 is 10:00 there.
    return UniversalToLocal(time.AddMinutes(-sign * (hours * 60 + minutes)));
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // The scanner only views this string, which must therefore outlive it.
    const std::string plain = ToUpper(Trim(text));
    Scanner scanner(plain);
    const std::optional<DateTime> date = ReadDate(scanner);
    if (!date || scanner.AtEnd()) return date;

    if (!scanner.Take("T") && !scanner.Take(" ") && !scanner.Take(",")) return {};
    scanner.SkipBlanks();
    const std::optional<TimeSpan> timeOfDay = ReadTimeOfDay(scanner);
    if (!timeOfDay) return {};

    const std::optional<DateTime> time = ApplyZone(scanner, *date + *timeOfDay);
    // Anything left unread makes the whole text fail.
    return scanner.AtEnd() ? time : std::nullopt;
}
