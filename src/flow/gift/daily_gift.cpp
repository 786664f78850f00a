// The gift on offer, and how its due time outlasts a launch.
#include "engine/io/preferences.h"
#include "flow/gift/gift_helper.h"
#include "services/notifications/notifi_manager.h"

namespace {

constexpr const char* dueTimeKey = "giftDataTimeClamp";
constexpr const char* minutesKey = "giftDataValue";

struct Offer {
    std::optional<GiftData> gift;
};

// The ticks are stored as a float, whose steps are nearly two hours apart. One that the daily hour rounds to is that
// hour.
std::int64_t StoredDueTicks() {
    constexpr float beyondTheCalendar = 4e18f;
    const float stored = Preferences::GetFloat(dueTimeKey);
    if (!(stored > 0 && stored < beyondTheCalendar)) return 0;
    const auto ticks = static_cast<std::int64_t>(stored);
    const std::int64_t daily = DateTime(ticks).Date().AddHours(GiftData::dailyHour).Ticks();
    return static_cast<float>(daily) == stored ? daily : ticks;
}

void Store(std::int64_t dueTicks, int minutes) {
    Preferences::SetFloat(dueTimeKey, static_cast<float>(dueTicks));
    Preferences::SetInt(minutesKey, minutes);
    Preferences::Save();
}

}  // namespace

GiftData& GiftHelper::GiftData() {
    std::optional<::GiftData>& gift = Shared<Offer>().gift;
    if (!gift) {
        gift.emplace(::GiftData::dailyId, ::GiftData::GiftType::LiveInfinite,
                     Preferences::GetInt(minutesKey, ::GiftData::dailyMinutes), StoredDueTicks());
        Store(gift->timeClamp, gift->value);
    }
    return *gift;
}

void GiftHelper::ResetGiftData(bool resetTimeClamp) {
    Shared<Offer>().gift.reset();
    if (resetTimeClamp) Store(0, 0);
}

void GiftHelper::SetNotifiGift() {
    NotifiManager::CreateNoti("Happy Time!", "Unlimited Live! Let's try improve your skill finger!",
                              DateTime(GiftData().timeClamp), GiftData().ToJson());
}
