// The template of a local notification.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"

struct NotiItem {
    std::string id;
    std::string title;
    // When there are any, one is drawn as the title each time the template is scheduled; likewise the descriptions.
    std::vector<std::string> titles;
    std::string description;
    std::vector<std::string> descriptions;
    std::string iconSmall;
    std::string iconLarge;
    // The payload, handed back when the notification opens the app.
    std::string data;

    // Counted from today's midnight.
    int addDay = 0;
    int addHour = 0;
    int addMinute = 0;
    // Counted from now; they take precedence.
    int fireInMinute = 0;
    int fireInSecond = 0;

    // A time that has passed moves on by a day.
    DateTime FireTime() const;
};
