/*
 * Works out when a gift is due and turns gifts into JSON and back. The constructor and
 * DateTimeToTicks both take the next fixed hour on the local clock from NextTimeAt, and the
 * constructor keeps the date and its ticks in step.
 */
#include "flow/gift/gift_data.h"

#include "base/json_mapping.h"
#include "data/debug_mode.h"

namespace {

constexpr int noon = 12;
constexpr double debugWaitMinutes = 5;
constexpr double overdueMinutes = 5;

// At 19:59 an hour of 20 gives today at 20:00; from 20:00 on it gives tomorrow, so the result lies
// ahead of now.
DateTime NextTimeAt(int hour) {
    const DateTime now = DateTime::Now();
    return now.Date().AddDays(now.Hour() < hour ? 0 : 1).AddHours(hour);
}

}  // namespace

GiftData::GiftData(std::string giftId, GiftType giftType, int minutes, std::int64_t dueTicks)
    : type(giftType), id(std::move(giftId)), value(minutes == 0 ? dailyMinutes : minutes) {
    // Zero minutes discard even a good due time; the value has by then already become 15.
    if (dueTicks == 0 || minutes == 0) {
        dateTimeClamp = DebugMode::IsOn() ? DateTime::Now().AddMinutes(debugWaitMinutes) : NextTimeAt(dailyHour);
    } else {
        dateTimeClamp = dueTicks == 1 ? DateTime::Now().AddMinutes(-overdueMinutes) : DateTime(dueTicks);
    }
    timeClamp = dateTimeClamp.Ticks();
}

std::string GiftData::ToJson() const {
    return ::ToJson(*this);
}

std::optional<GiftData> GiftData::FromJson(std::string_view text) {
    try {
        return ::FromJson<GiftData>(text);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::int64_t GiftData::DateTimeToTicks(DateTime dateTime) {
    // At 13:00 the zero date gives 20:00, at 21:00 it gives noon tomorrow.
    return (dateTime == DateTime() ? std::min(NextTimeAt(noon), NextTimeAt(dailyHour)) : dateTime).Ticks();
}

std::int64_t GiftData::DelayToTicks(int hours, int minutes, int secords) {
    return DateTime::Now().AddHours(hours).AddMinutes(minutes).AddSeconds(secords).Ticks();
}

std::string NameOf(GiftData::GiftType type) {
    return type == GiftData::GiftType::Stage ? "Stage" : "LiveInfinite";
}
