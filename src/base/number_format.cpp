/*
 * Formats numbers by pattern or in general form, and parses them strictly. Pattern formatting
 * turns the magnitude into one run of rounded decimal digits, splits that run at the point, trims
 * or pads both sides as the pattern asks, and adds the sign last.
 */
#include "base/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "base/text.h"

namespace {

constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

std::string GeneralText(double value, int significantDigits) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Negative zero equals zero too, so it prints "0" and not "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

// Carries from the right: "0199" becomes "0200". Some digit must not be a nine, or the loop would
// run past the front; the zeros that ScaledDigits puts there see to that.
void AddOne(std::string& digits) {
    auto digit = digits.rbegin();
    for (; *digit == '9'; ++digit) *digit = '0';
    ++*digit;
}

// The digits of magnitude x 10^decimals, with zeros in front. Rounding works on the decimal digits that the type can
// hold, so that 0.285f gives 0.29 although its binary value lies just below the half.
std::string ScaledDigits(double magnitude, int significantDigits, int decimals) {
    const std::string scientific = fmt::format("{:.{}e}", magnitude, significantDigits - 1);
    const std::size_t exponentAt = scientific.find('e');
    const int kept = std::stoi(scientific.substr(exponentAt + 1)) + 1 + decimals;
    std::string leadingZeros(decimals + 1, '0');
    // The value is below a tenth of the last place shown, so it cannot round up: 0.0005 at two
    // decimals has kept = -4 + 1 + 2 = -1.
    if (kept < 0) return leadingZeros;

    std::string digits = scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    // One digit more than is kept decides the rounding. For 0.285f at two decimals, "2.850000e-01"
    // gives kept = 2 and "285"; the 5 is cut off and turns "00028" into "00029".
    digits.resize(kept + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    digits.insert(0, leadingZeros);
    if (roundsUp) AddOne(digits);
    return digits;
}

std::string Format(double value, int significantDigits, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view wholePattern = pattern.substr(0, point);
    const std::string_view fractionPattern = pattern.substr(std::min(point + 1, pattern.size()));

    const std::string digits = ScaledDigits(std::abs(value), significantDigits, std::ssize(fractionPattern));
    std::string whole = digits.substr(0, digits.size() - fractionPattern.size());
    std::string fraction = digits.substr(whole.size());

    const std::size_t leastWhole = std::ranges::count(wholePattern, '0');
    const std::size_t leastFraction = std::ranges::count(fractionPattern, '0');
    // A whole part of zeros vanishes here, and the pattern alone brings zeros back: 0.5 is "0.5"
    // under "0.0" but ".5" under "#.0".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, leastWhole - std::min(leastWhole, whole.size()), '0');
    while (fraction.size() > leastFraction && fraction.back() == '0') fraction.pop_back();

    // A value that rounds to zero loses its sign: -0.004 under "0.00" is "0.00".
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    std::string plain = Trim(text);
    // from_chars takes no plus sign. "+-5" keeps its plus, so that it fails instead of reading as
    // -5.
    if (plain.starts_with('+') && !plain.starts_with("+-")) plain.erase(0, 1);
    Number value{};
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    // from_chars accepts "inf" and "nan", and stops without an error inside "12abc", so both cases
    // are refused here.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return {};
    return value;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    return Format(value, doubleDigits, pattern);
}

std::string FormatNumber(float value, std::string_view pattern) {
    return Format(value, floatDigits, pattern);
}

std::string ToText(float value) {
    return GeneralText(value, floatDigits);
}

std::string ToText(double value) {
    return GeneralText(value, doubleDigits);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}
