// What the game and the reminder leave for each other in the data folder. A damaged file counts as absent.
#pragma once

#include <filesystem>

#include "services/platform/notification_service.h"

using Schedule = std::vector<LocalNotification>;

// Takes out those whose time has come.
Schedule TakeDue(Schedule& schedule, DateTime now);

class NotificationStore {
public:
    explicit NotificationStore(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {}

    Schedule LoadSchedule() const;
    void SaveSchedule(const Schedule& schedule) const;

    // The notification whose click starts the game. It is handed out once.
    void LeaveOpeningIntent(const LocalNotification& notification) const;
    std::optional<LocalNotification> TakeOpeningIntent() const;

    // A reminder runs only while the folder holds its ticket. There is one ticket at most, and so one reminder.
    std::string IssueTicket() const;
    bool HoldsTicket(const std::string& ticket) const;
    void RevokeTicket() const;
    std::filesystem::path TicketFile() const { return folder / ".reminder"; }

private:
    std::filesystem::path ScheduleFile() const { return folder / "notifications.json"; }
    std::filesystem::path IntentFile() const { return folder / "opening-notification.json"; }

    std::filesystem::path folder;
};
