// The desktop's notification service on the session bus. Its events come from GLib's main context.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "services/platform/notification_service.h"

using GDBusConnection = struct _GDBusConnection;  // NOLINT(bugprone-reserved-identifier)
using GVariant = struct _GVariant;                // NOLINT(bugprone-reserved-identifier)

class NotificationBus : public Tracked {
public:
    // None without a session bus, or without a notification service that runs on it or can be started.
    static std::unique_ptr<NotificationBus> Connect();

    explicit NotificationBus(GDBusConnection* connection);
    // Takes back what is still showing, since a click on it would reach nobody.
    ~NotificationBus();

    // Returns at once. `icon` is the path of a picture.
    void Show(const LocalNotification& notification, const std::string& icon, bool isClickable);
    void Withdraw(int id);
    void WithdrawAll();
    // Counts those that are still on their way.
    bool IsShowingAny() const { return !showing.empty() || onTheirWay > 0; }

    Event<const LocalNotification&> onClicked;
    // A notification has left the screen, or has failed to reach it.
    Event<> onGone;
    // The session has ended.
    Event<> onDisconnected;

private:
    struct Callbacks;

    void OnSignal(std::string_view name, GVariant* arguments);

    GDBusConnection* connection;
    std::vector<unsigned> subscriptions;
    // By the service's own numbers.
    std::map<std::uint32_t, LocalNotification> showing;
    int onTheirWay = 0;
};
