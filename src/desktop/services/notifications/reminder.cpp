/*
 * Shows each scheduled notification at its time and starts the game when one is clicked. Start
 * passes the ticket on in the environment, and Run takes it from there into a Waiter. The ticket
 * file's monitor, the timer and a vanished notification all lead to Review, while a click or a
 * lost bus ends the wait directly.
 */
#include "desktop/services/notifications/reminder.h"

#include <utility>

#include <gio/gio.h>
#include <unistd.h>

#include "desktop/game_folders.h"
#include "desktop/services/notifications/due_timer.h"
#include "desktop/services/notifications/notification_bus.h"

namespace Reminder {
namespace {

namespace fs = std::filesystem;

constexpr const char* ticketVariable = "VELVET_KITE_REMINDER_TICKET";

// In a session of its own and with no terminal, so that it holds up nobody who waits for this program's output.
void StartDetached(const fs::path& executable, const std::string& name, char** environment) {
    // The first entry is the file to run and the second becomes its argv[0], by which one
    // executable can play two roles.
    const char* command[] = {executable.c_str(), name.c_str(), nullptr};
    const auto flags =
        static_cast<GSpawnFlags>(G_SPAWN_FILE_AND_ARGV_ZERO | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
    // Runs in the child between fork and exec, where only async-signal-safe calls such as setsid
    // may be made.
    const GSpawnChildSetupFunc leaveSession = [](void*) { setsid(); };
    g_autoptr(GError) error = nullptr;
    g_spawn_async(nullptr, const_cast<char**>(command), environment, flags, leaveSession, nullptr, nullptr, &error);
    if (error) Console::Error("Cannot start " + name + ": " + error->message);
}

class Waiter {
public:
    Waiter(std::string ticket, NotificationBus& bus) : ticket(std::move(ticket)), bus(bus) {
        bus.onClicked.Subscribe([this](const LocalNotification& notification) { OpenGame(notification); });
        bus.onGone.Subscribe([this] { Review(); });
        bus.onDisconnected.Subscribe([this] { isOver = true; });
    }

    void Wait() {
        g_autoptr(GFile) ticketFile = g_file_new_for_path(store.TicketFile().c_str());
        g_autoptr(GFileMonitor) monitor = g_file_monitor_file(ticketFile, G_FILE_MONITOR_NONE, nullptr, nullptr);
        if (monitor) g_signal_connect_swapped(monitor, "changed", G_CALLBACK(OnTicketChanged), this);
        // Comes after the monitor is connected, so that a ticket revoked before that moment is
        // noticed here and a later one by the monitor.
        Review();
        while (!isOver) g_main_context_iteration(nullptr, TRUE);
    }

private:
    static void OnTicketChanged(Waiter* waiter) { waiter->Review(); }

    void Review() {
        isOver = isOver || !store.HoldsTicket(ticket);
        if (isOver) return;
        const Schedule due = TakeDue(schedule, DateTime::Now());
        // Saved before showing, so that a crash in between loses a notification rather than
        // repeating it.
        if (!due.empty()) store.SaveSchedule(schedule);
        for (const LocalNotification& notification : due) bus.Show(notification, icon, true);
        timer.SetFor(schedule);
        // An empty schedule is not the end while a notification can still be clicked.
        isOver = schedule.empty() && !bus.IsShowingAny();
    }

    void OpenGame(const LocalNotification& notification) {
        // The exchange lets only the first click through.
        if (std::exchange(isOver, true) || !store.HoldsTicket(ticket)) return;
        store.LeaveOpeningIntent(notification);
        StartDetached(executable, executable, nullptr);
    }

    const std::string ticket;
    NotificationBus& bus;
    // Looked up now, since a rebuild or an update may replace the file meanwhile.
    const fs::path executable = ExecutablePath();
    const fs::path icon = AppIconIn(FindAssetsFolder());
    const NotificationStore store{DataFolderPath()};
    Schedule schedule = store.LoadSchedule();
    DueTimer timer{[this] { Review(); }};
    bool isOver = false;
};

}  // namespace

void Start(const fs::path& executable, const std::string& ticket) {
    g_auto(GStrv) environment = g_environ_setenv(g_get_environ(), ticketVariable, ticket.c_str(), TRUE);
    StartDetached(executable, std::string(programName), environment);
}

void Run() {
    const char* given = g_getenv(ticketVariable);
    const std::string ticket = given ? given : "";
    // The game started by a click inherits this environment, and must not find the ticket in it.
    g_unsetenv(ticketVariable);
    if (const auto bus = NotificationBus::Connect()) Waiter(ticket, *bus).Wait();
}

}  // namespace Reminder
