/*
 * Keeps three small files: the schedule, the notification that the game is to open with, and the
 * ticket. The first two share one JSON format, the opening intent being a schedule of a single
 * entry, and both go through Load and Save. Failures stay in here: one in writing is logged, and a
 * file that cannot be read or parsed counts as holding nothing.
 */
#include "desktop/services/notifications/notification_store.h"

#include <glib.h>

#include "base/files.h"
#include "base/json_mapping.h"

namespace {

namespace fs = std::filesystem;

struct StoredNotification : LocalNotification {
    // The fire time is stored as a count of ticks; the inherited fireTime is not among the fields,
    // so Load has to set it from this.
    std::int64_t fireTicks = 0;

    static void Fields(auto&& field) {
        field("id", &StoredNotification::id);
        field("channel", &StoredNotification::channel);
        field("title", &StoredNotification::title);
        field("text", &StoredNotification::text);
        field("fireTicks", &StoredNotification::fireTicks);
        field("data", &StoredNotification::data);
    }
};

struct StoredSchedule {
    std::vector<StoredNotification> notifications;

    static void Fields(auto&& field) { field("notifications", &StoredSchedule::notifications); }
};

// The schedule holds a handful of reminders; a larger file is not one of ours.
constexpr std::uint64_t largestFileBytes = 1 << 20;

std::string Read(const fs::path& file) {
    try {
        return AsText(ReadFile(file, largestFileBytes));
    } catch (const std::system_error&) {
        return "";
    }
}

void Write(const fs::path& file, const std::string& text) {
    try {
        ReplaceFile(file, AsBytes(text));
    } catch (const std::system_error& failure) {
        Console::Error(failure.what());
    }
}

void Remove(const fs::path& file) {
    // With an error code given, removing a file that is not there throws nothing.
    std::error_code absent;
    fs::remove(file, absent);
}

Schedule Load(const fs::path& file) {
    Schedule schedule;
    try {
        for (const StoredNotification& stored : FromJson<StoredSchedule>(Read(file)).notifications) {
            // Only the LocalNotification part of the stored entry is copied.
            schedule.emplace_back(stored).fireTime = DateTime(stored.fireTicks);
        }
    } catch (const std::runtime_error&) {
        // Drops what was read so far as well: a schedule loads whole or not at all.
        return {};
    }
    return schedule;
}

void Save(const fs::path& file, const Schedule& schedule) {
    // Nothing scheduled is stored as no file, so an earlier schedule cannot come back at the next
    // launch.
    if (schedule.empty()) return Remove(file);
    StoredSchedule stored;
    for (const LocalNotification& entry : schedule) stored.notifications.push_back({entry, entry.fireTime.Ticks()});
    Write(file, ToJson(stored));
}

}  // namespace

Schedule TakeDue(Schedule& schedule, DateTime now) {
    // The exact moment counts as due: at 12:00, entries for 11:59 and 12:00 are taken and 12:01
    // stays. Both passes use the same `now`, so no entry is lost or doubled between them.
    const auto isDue = [now](const LocalNotification& notification) { return notification.fireTime <= now; };
    Schedule due;
    std::ranges::copy_if(schedule, std::back_inserter(due), isDue);
    std::erase_if(schedule, isDue);
    return due;
}

Schedule NotificationStore::LoadSchedule() const {
    return Load(ScheduleFile());
}

void NotificationStore::SaveSchedule(const Schedule& schedule) const {
    Save(ScheduleFile(), schedule);
}

void NotificationStore::LeaveOpeningIntent(const LocalNotification& notification) const {
    Save(IntentFile(), {notification});
}

std::optional<LocalNotification> NotificationStore::TakeOpeningIntent() const {
    const Schedule left = Load(IntentFile());
    // Removed even if it could not be read, so that an intent opens one launch at most.
    Remove(IntentFile());
    return left.empty() ? std::nullopt : std::optional(left.front());
}

std::string NotificationStore::IssueTicket() const {
    g_autofree char* ticket = g_uuid_string_random();
    // Overwrites the ticket before it, so only the newest one is valid. If the write fails, the
    // ticket is still returned but HoldsTicket will not accept it.
    Write(TicketFile(), ticket);
    return ticket;
}

bool NotificationStore::HoldsTicket(const std::string& ticket) const {
    // The file is read on each call, so a ticket stops counting as soon as it is revoked or
    // replaced.
    return !ticket.empty() && Read(TicketFile()) == ticket;
}

void NotificationStore::RevokeTicket() const {
    Remove(TicketFile());
}
