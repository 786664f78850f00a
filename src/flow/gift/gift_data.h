// A gift and the time it is due. Its JSON form is the payload of the game's notifications.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

struct GiftData {
    enum class GiftType { Stage = 0, LiveInfinite = 1 };

    static constexpr const char* dailyId = "HappyTime";
    static constexpr int dailyMinutes = 15;
    // On the local clock.
    static constexpr int dailyHour = 20;

    GiftData() = default;
    // Due at the next daily hour when `dueTicks` or `minutes` is 0, and at once when `dueTicks` is 1.
    GiftData(std::string giftId, GiftType giftType, int minutes, std::int64_t dueTicks);

    std::string ToJson() const;
    // Nothing unless the text is a JSON object.
    static std::optional<GiftData> FromJson(std::string_view text);

    // The zero date stands for the next noon or daily hour.
    static std::int64_t DateTimeToTicks(DateTime dateTime);
    static std::int64_t DelayToTicks(int hours, int minutes, int secords);

    GiftType type = GiftType::LiveInfinite;
    // Of a song, for a gift of the type Stage.
    std::string id = dailyId;
    std::string title = "!?";
    // Minutes of unlimited lives.
    int value = dailyMinutes;
    // The due time, in ticks and as a date. The date is no part of the JSON form.
    std::int64_t timeClamp = 0;
    DateTime dateTimeClamp;
    // It is due and can be claimed.
    bool canCamp = false;

    static constexpr const char* recordName = "GiftData";
    static void Fields(auto&& field) {
        field("type", &GiftData::type);
        field("id", &GiftData::id);
        field("title", &GiftData::title);
        field("value", &GiftData::value);
        field("timeClamp", &GiftData::timeClamp);
        field("canCamp", &GiftData::canCamp);
    }
};

std::string NameOf(GiftData::GiftType type);
