/*
 * Tests how notification templates turn into scheduled times and how an opening or arriving
 * notification reaches the game. The date is fixed at 9:00 on the 14th, so expected times can be
 * written out. DOInit has to run before anything is scheduled, and the scripted service holds the
 * resulting list.
 */
#include "services/notifications/notifi_manager.h"

#include "services_fixture.h"

namespace {

using testing::AnyOf;
using testing::IsEmpty;

class NotificationsTest : public ServicesFixture {
protected:
    NotificationsTest() {
        Launch([](SceneObject& object) { object.Add<NotifiManager>(); });
        host.SetDate({2026, 3, 14, 9, 0, 0});
    }

    std::vector<LocalNotification>& scheduled = services.notifications.scheduled;
};

TEST_F(NotificationsTest, SchedulesEachTemplateForItsNextTimeButNothingBeforeInit) {
    NotifiManager::instance()->notiItems = {{.titles = {"One", "Two"}, .data = "payload", .addDay = 1, .addHour = 20},
                                            {.addHour = 8},
                                            {.addHour = 23, .fireInMinute = 2, .fireInSecond = 30}};
    NotifiManager::CreateAll();
    EXPECT_THAT(scheduled, IsEmpty());

    Start(NotifiManager::DOInit());
    NotifiManager::CreateAll();
    // Two days back is the 12th at 9:00, which is moved on by one day to the 13th.
    NotifiManager::CreateNoti("Late", "", DateTime::Now().AddDays(-2), "");
    std::vector<std::string> times;
    for (const LocalNotification& notification : scheduled) {
        times.push_back(notification.fireTime.ToString("dd HH:mm:ss"));
    }
    ASSERT_THAT(times, testing::ElementsAre("15 20:00:00", "15 08:00:00", "14 09:02:30", "13 09:00:00"));
    EXPECT_THAT(scheduled[0].title, AnyOf("One", "Two"));
    EXPECT_EQ(scheduled[0].data, "payload");
    EXPECT_EQ(scheduled[0].channel, services.notifications.channels.at(0).id);
}

TEST_F(NotificationsTest, RemembersTheNotificationThatOpenedTheAppAndCancelsTheRest) {
    const std::string payload = R"({"type":1,"id":"a \"b\""})";
    Start(NotifiManager::DOInit());
    EXPECT_FALSE(NotifiManager::GetLastNotification(false));

    // Something has to be pending, or the empty list below would prove nothing.
    NotifiManager::CreateNoti({.fireInSecond = 5});
    services.notifications.openingIntent = {.id = 7, .data = payload};
    EXPECT_EQ(NotifiManager::GetLastNotification(true).value().data, payload);
    EXPECT_THAT(scheduled, IsEmpty());

    // With the intent gone, the answer can come just from what was remembered.
    services.notifications.openingIntent.reset();
    EXPECT_EQ(NotifiManager::GetLastNotification(true).value().id, "7");
}

TEST_F(NotificationsTest, TellsOfAnArrivalOnceThoughStartUpHasRunTwice) {
    Start(NotifiManager::DOInit());
    Start(NotifiManager::DOInit());
    std::string heard;
    // Appends instead of assigning, so a second subscription left by the repeated start would give
    // "giftgift".
    NotifiManager::OnNotificationReceived().Subscribe([&](const std::string& data) { heard += data; });
    services.notifications.received.Raise({.data = "gift"});
    EXPECT_EQ(heard, "gift");
}

}  // namespace
