// Schedules and cancels the app's local notifications, and tells which one opened the app.
#pragma once

#include <optional>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "services/notifications/noti_item.h"

// Until DOInit has run, every operation warns and does nothing.
class NotifiManager : public Component, public SingleInstance<NotifiManager> {
public:
    static Task DOInit();
    static bool IsInit();

    // A fire time that has passed moves on by one day. Empty icon names choose the defaults.
    static void CreateNoti(const std::string& tile, const std::string& text, DateTime fireTime, const std::string& data,
                           const std::string& iconSmall = "", const std::string& iconLarge = "");
    static void CreateNoti(const NotiItem& item);
    static void CreateAll();
    static void CancelAll();
    static void Cancel(const std::string& id);

    // The notification that opened the app, or else the one that an earlier call found.
    static std::optional<NotiItem> GetLastNotification(bool onDoneCancelAll);
    static void GetLast() { GetLastNotification(true); }

    // With the payload of a notification that arrives while the app runs.
    static Event<const std::string&>& OnNotificationReceived();

    bool isAutoCreate = false;
    std::vector<NotiItem> notiItems;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnAppPause(bool paused) override;
};
