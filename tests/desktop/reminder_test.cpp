// Notifications with the real executable, and a real notification service on a bus and a display of the test's own.
#include "desktop/services/notifications/reminder.h"

#include <algorithm>
#include <csignal>

#include <gmock/gmock.h>

#include "base/number_format.h"
#include "base/text.h"
#include "desktop/services/notifications/desktop_notifications.h"
#include "engine/io/settings.h"
#include "flow/gift/gift_data.h"
#include "journal_lines.h"
#include "outside_world.h"
#include "support/child_process.h"
#include "support/folders.h"
#include "support/game/game_rig.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// It can start no service by itself.
constexpr std::string_view busConfiguration = R"(<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

// For the command lines in /proc, whose words end in a zero byte. A file that cannot be opened
// gives an empty text, and as Running takes front() of the result, Split must return at least one
// word even then.
std::vector<std::string> WordsIn(const fs::path& file) {
    std::string text;
    std::getline(std::ifstream(file), text, '\n');
    return Split(text, '\0');
}

// The order of the members matters. StartBus runs while variables is being initialized, and needs
// home and bus to exist by then. In reverse, the variables get their old values back before the
// bus and the display go.
class ReminderTest : public testing::Test {
protected:
    ReminderTest() {
        // The real date, so that Tomorrow and Overdue lie on either side of what other processes
        // read from the clock.
        game.SetDate(DateTime::Now());
        // Processes that are started with home as their XDG_DATA_HOME thus share the data folder
        // of the rig in this process.
        fs::create_directory_symlink(folder, home.Path() / "velvet-kite");
    }

    // Whatever the game has started is no child of this process, and must not outlive the test either.
    void TearDown() override {
        // The reminders end with the bus, so they need no signal. A game that a click has started
        // does, and it is found by its path.
        dunst.reset();
        bus.reset();
        for (const int process : Running(executable)) kill(process, SIGTERM);
        AwaitOutside("the last process", [&] { return Running(executable).empty() && Reminders().empty(); });
    }

    std::string StartBus() {
        const fs::path file = home.Path() / "bus.conf";
        ReplaceFile(file, AsBytes(busConfiguration));
        bus.emplace(std::vector<std::string>{"dbus-daemon", "--config-file", file, "--print-address", "--nofork"});
        std::string line;
        // Skips whatever the daemon prints before its address. An empty line means that it has
        // ended, and stops the loop too.
        do line = bus->ReadLine();
        while (!line.empty() && !line.starts_with("unix:"));
        return Trim(line);
    }

    void StartDunst() {
        const fs::path file = home.Path() / "dunstrc";
        // With a timeout of 0 a notification stays until it is clicked or closed, so the counts
        // that the tests wait for cannot pass unseen.
        ReplaceFile(file, AsBytes("[urgency_normal]\ntimeout = 0\n"));
        dunst.emplace(std::vector<std::string>{"dunst", "-config", file});
        // The process runs before its service is on the bus, so this waits until a connection
        // succeeds.
        AwaitOutside("dunst", [] { return NotificationBus::Connect() != nullptr; });
    }

    static std::string Dunstctl(std::vector<std::string> words) {
        words.insert(words.begin(), "dunstctl");
        return Trim(ChildProcess(words).Wait().output);
    }

    static void AwaitDisplayed(int count) {
        AwaitOutside("the notifications", [&] { return Dunstctl({"count", "displayed"}) == ToText(count); });
    }

    // The processes of that name that have this test's data folder.
    std::vector<int> Running(std::string_view name) const {
        // Matches the first word of the command line, and then the home in the environment. Each
        // test has a home of its own, so a game of the user or of a test running alongside is not
        // counted. A process that ends during the search leaves files that cannot be read, and
        // drops out.
        std::vector<int> found;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const auto process = ParseInt(entry.path().filename().string());
            if (!process || WordsIn(entry.path() / "cmdline").front() != name) continue;
            std::ostringstream environment;
            environment << std::ifstream(entry.path() / "environ").rdbuf();
            if (Contains(environment.str(), "XDG_DATA_HOME=" + home.Path().string())) found.push_back(*process);
        }
        return found;
    }
    std::vector<int> Running(const fs::path& file) const { return Running(std::string_view(file.native())); }
    std::vector<int> Reminders() const { return Running(Reminder::programName); }

    void AwaitReminders(std::size_t count) const {
        AwaitOutside("the reminders", [&] { return Reminders().size() == count; });
    }

    // As a game does that schedules one notification and quits.
    void QuitWith(const LocalNotification& notification, const std::string& afterQuit = "true") {
        // Plays a whole session in this process. CancelAll comes before Send, so the schedule that
        // is handed over holds this notification and none from an earlier call.
        game.HeadlessHost::Launch();
        Settings::Override("notifications.afterQuit", afterQuit);
        DesktopNotifications notifications(folder, executable);
        notifications.CancelAll();
        notifications.Send(notification);
        notifications.HandOver();
        game.Kill();
    }

    LocalNotification Tomorrow() const { return {.title = "Tomorrow", .fireTime = game.Date().AddDays(1)}; }
    LocalNotification Overdue() const { return {.title = "Overdue", .fireTime = game.Date().AddDays(-1)}; }

    GameRig game;
    const fs::path folder = game.dataFolder.Path();
    // Running compares this path as text with the first word of a command line, so it has to be
    // the exact path that the game is started by.
    const fs::path executable = fs::canonical(BuildFolder() / "velvet-kite");
    TemporaryFolder home;
    VirtualDisplay display;
    std::optional<ChildProcess> bus;
    const ScopedVariable variables[8] = {{"DBUS_SESSION_BUS_ADDRESS", StartBus()},
                                         {"DISPLAY", display.Name()},
                                         {"XDG_DATA_HOME", home.Path()},
                                         {"WAYLAND_DISPLAY", ""},
                                         {"XDG_RUNTIME_DIR", ""},
                                         {"SDL_VIDEODRIVER", ""},
                                         {"SDL_AUDIODRIVER", "none"},
                                         {"ASAN_OPTIONS", "detect_leaks=0"}};
    std::optional<ChildProcess> dunst;
};

TEST_F(ReminderTest, ANotificationShowsAfterQuitAndItsClickOpensTheGameWithIt) {
    game.StoreProgress();
    StartDunst();
    LocalNotification gift = Overdue();
    gift.data = GiftData(GiftData::dailyId, GiftData::GiftType::LiveInfinite, 15, 1).ToJson();
    QuitWith(gift);
    AwaitDisplayed(1);

    // Does what a click on the notification does.
    Dunstctl({"action"});
    std::string comeback;
    AwaitOutside("the game", [&] {
        // The game writes the journal while it is read here. JournalLines leaves out a last line
        // without its line break, so a half-written event is not parsed but found on a later
        // round.
        for (const auto& line : JournalLines(folder)) {
            if (line.at("event") == "comeback") comeback = line.at("parameters").at("from");
        }
        return !comeback.empty();
    });
    EXPECT_EQ(comeback, "PushLocal_LiveInfinite");
    // The game that the click started has already taken the intent, so a later launch would not
    // count as opened by the notification again.
    EXPECT_FALSE(NotificationStore(folder).TakeOpeningIntent());
    AwaitReminders(0);

    // The game's own notifications find a new reminder, which ends with the session.
    kill(Running(executable).at(0), SIGTERM);
    AwaitReminders(1);
    EXPECT_THAT(NotificationStore(folder).LoadSchedule(), testing::Not(IsEmpty()));
    bus.reset();
    AwaitReminders(0);
}

TEST_F(ReminderTest, ThereIsOneReminderAndItEndsWhenTheGameRunsAgainOrNothingIsLeft) {
    StartDunst();
    QuitWith(Tomorrow());
    QuitWith(Tomorrow());
    // Each session replaces the schedule of the one before, so after three of them one
    // notification shows and one reminder runs. That reminder stays although nothing more is due,
    // since the notification can still be clicked.
    QuitWith(Overdue());
    AwaitDisplayed(1);
    AwaitReminders(1);

    // Creating the object is enough to end the reminder and to take down what it shows.
    const DesktopNotifications nextLaunch(folder, executable);
    AwaitReminders(0);
    AwaitDisplayed(0);

    QuitWith(Overdue());
    AwaitDisplayed(1);
    // With its notification closed and nothing scheduled, the reminder has no work left and ends
    // by itself.
    Dunstctl({"close-all"});
    AwaitReminders(0);
    EXPECT_THAT(NotificationStore(folder).LoadSchedule(), IsEmpty());

    QuitWith(Tomorrow());
    AwaitReminders(1);
    // Tomorrow's notification is still to come, so it is the loss of the data folder that ends
    // this reminder.
    fs::remove_all(folder);
    AwaitReminders(0);
}

TEST_F(ReminderTest, NoReminderStartsWithoutANotificationServiceOrAgainstTheSetting) {
    const NotificationStore store(folder);
    // The bus runs, but no notification service is on it yet. The missing ticket file shows that
    // no reminder was started.
    QuitWith(Tomorrow());
    EXPECT_FALSE(FileExists(store.TicketFile()));

    StartDunst();
    QuitWith(Tomorrow(), "false");
    EXPECT_FALSE(FileExists(store.TicketFile()));
    EXPECT_THAT(Reminders(), IsEmpty());
    // The setting stops the reminder, not the saving: the notification is still there for the next
    // launch.
    EXPECT_EQ(store.LoadSchedule().size(), 1);
}

TEST_F(ReminderTest, TheRunningGameShowsWhatComesDueItself) {
    StartDunst();
    game.HeadlessHost::Launch();
    DesktopNotifications notifications(folder, executable);
    std::string received;
    // Titles are appended, so a notification that is reported twice, or tomorrow's coming too
    // early, would change the text.
    notifications.received.Subscribe([&](const LocalNotification& due) { received += due.title; });
    notifications.Send(Tomorrow());
    notifications.Send(Overdue());
    AwaitDisplayed(1);
    EXPECT_EQ(received, "Overdue");
    EXPECT_EQ(NotificationStore(folder).LoadSchedule().size(), 1);
}

TEST(NotificationFiles, ADamagedOrHugeScheduleCountsAsAbsentAndIsReplacedByTheNextOne) {
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"damaged", [](const fs::path& file) { ReplaceFile(file, AsBytes(R"({"notifications": [{"id": 1)")); }},
        // Far more than memory holds.
        {"huge", [](const fs::path& file) { fs::resize_file(file, std::uint64_t{64} << 30); }},
    };
    const LocalNotification reminder{.title = "Tomorrow", .fireTime = DateTime(2030, 1, 1)};
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        const NotificationStore store(folder.Path());
        store.SaveSchedule({reminder});
        damage(folder.Path() / "notifications.json");
        EXPECT_THAT(store.LoadSchedule(), IsEmpty());

        // Two entries, so that the count tells the new schedule from the first one, which had one.
        // Equal entries are both kept.
        store.SaveSchedule({reminder, reminder});
        EXPECT_EQ(store.LoadSchedule().size(), 2);
    }
}

}  // namespace
