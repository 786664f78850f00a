// The game's notifications on the desktop. While it runs it shows them itself; when it quits, the reminder takes over.
#pragma once

#include "desktop/services/notifications/due_timer.h"
#include "desktop/services/notifications/notification_bus.h"

class DesktopNotifications : public NotificationService {
public:
    // Ends the reminder, if one is waiting. `executable` is the game's.
    DesktopNotifications(const std::filesystem::path& dataFolder, std::filesystem::path executable);

    void Send(const LocalNotification& notification) override;
    void CancelAll() override;
    void CancelScheduled(int id) override;
    void CancelDisplayed(int id) override;
    std::optional<LocalNotification> OpeningIntent() override { return openingIntent; }

    // Saves the schedule and starts the reminder, unless nothing is scheduled, nothing could show it, or the setting
    // "notifications.afterQuit" is off.
    void HandOver();

private:
    void OnChanged();
    void OnTimer();

    NotificationStore store;
    std::filesystem::path executable;
    std::optional<LocalNotification> openingIntent;
    Schedule schedule;
    bool isSaved = true;
    int lastId = 0;
    // Connected when first needed.
    std::unique_ptr<NotificationBus> bus;
    DueTimer timer{[this] { OnTimer(); }};
};
