// The device's local notifications. This base delivers none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"

struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool canBypassDoNotDisturb = false;
    bool showsBadge = false;
    bool usesLights = false;
    bool isPublicOnLockScreen = false;
    std::vector<int> vibrationMilliseconds;
};

struct LocalNotification {
    // Given by the service.
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
    std::string data;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& /*channel*/) {}
    // May throw.
    virtual void Send(const LocalNotification& /*notification*/) {}
    virtual void CancelAll() {}
    virtual void CancelScheduled(int /*id*/) {}
    virtual void CancelDisplayed(int /*id*/) {}

    // The notification whose click opened the app.
    virtual std::optional<LocalNotification> OpeningIntent() { return std::nullopt; }

    // A notification has come due while the app runs.
    Event<const LocalNotification&> received;
};
