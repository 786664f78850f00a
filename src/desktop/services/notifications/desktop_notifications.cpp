/*
 * Keeps the schedule in memory and lets one timer drive both saving and showing. Each change only
 * marks the schedule unsaved and asks for a ring soon; OnTimer then takes out what is due, saves
 * if needed, sets the timer for the rest and shows the due ones. HandOver is the last step of a
 * launch, leaving the schedule on disk for the reminder.
 */
#include "desktop/services/notifications/desktop_notifications.h"

#include <algorithm>
#include <utility>

#include "desktop/game_folders.h"
#include "desktop/services/notifications/reminder.h"
#include "engine/app.h"
#include "engine/io/settings.h"

DesktopNotifications::DesktopNotifications(const std::filesystem::path& dataFolder, std::filesystem::path executable)
    : store(dataFolder), executable(std::move(executable)) {
    store.RevokeTicket();
    openingIntent = store.TakeOpeningIntent();
    schedule = store.LoadSchedule();
    // What came due while the computer was off would now only call back a player who is already here.
    isSaved = TakeDue(schedule, DateTime::Now()).empty();
    // Numbering goes on after the highest id left: with 3 and 7 still scheduled, the next is 8.
    for (const LocalNotification& notification : schedule) lastId = std::max(lastId, notification.id);
    timer.RingSoon();
}

void DesktopNotifications::Send(const LocalNotification& notification) {
    schedule.emplace_back(notification).id = ++lastId;
    OnChanged();
}

void DesktopNotifications::CancelAll() {
    if (bus) bus->WithdrawAll();
    schedule.clear();
    OnChanged();
}

void DesktopNotifications::CancelScheduled(int id) {
    std::erase_if(schedule, [id](const LocalNotification& notification) { return notification.id == id; });
    OnChanged();
}

void DesktopNotifications::CancelDisplayed(int id) {
    if (bus) bus->Withdraw(id);
}

// The game reschedules everything in one go, which is worth one write.
void DesktopNotifications::OnChanged() {
    isSaved = false;
    timer.RingSoon();
}

void DesktopNotifications::OnTimer() {
    const Schedule due = TakeDue(schedule, DateTime::Now());
    // The exchange stands first so that it runs on every ring and the unsaved mark is cleared
    // whichever condition holds.
    if (!std::exchange(isSaved, true) || !due.empty()) store.SaveSchedule(schedule);
    timer.SetFor(schedule);

    // A failed connection leaves this null, so it is tried again when something next comes due.
    // The received event is raised either way.
    if (!due.empty() && !bus) bus = NotificationBus::Connect();
    for (const LocalNotification& notification : due) {
        if (bus) bus->Show(notification, AppIconIn(App::AssetsFolder()), false);
        received.Raise(notification);
    }
}

void DesktopNotifications::HandOver() {
    timer.Stop();
    store.SaveSchedule(schedule);
    if (schedule.empty() || !Settings::IsOn("notifications.afterQuit")) return;
    // This connection only shows that a service can be reached and is dropped at once. The
    // schedule is already on disk by now, ready for the reminder to read.
    if (NotificationBus::Connect()) Reminder::Start(executable, store.IssueTicket());
}
