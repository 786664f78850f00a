/*
 * Talks to the desktop's notification service over D-Bus and keeps track of what is on the screen.
 * Connect blocks while it looks for the bus and the service; after that, Show sends a request and
 * its reply brings the number under which the service knows the notification. Later signals carry
 * that number, which leads back to the game's own notification through the showing map. Replies
 * and signals arrive through GLib's main context, so it must be running for the map to fill and
 * the events to be raised.
 */
#include "desktop/services/notifications/notification_bus.h"

#include <gio/gio.h>

#include "base/text.h"
#include "engine/app.h"

namespace {

constexpr const char* service = "org.freedesktop.Notifications";
constexpr const char* servicePath = "/org/freedesktop/Notifications";
constexpr const char* bus = "org.freedesktop.DBus";
constexpr const char* busPath = "/org/freedesktop/DBus";

// Limits each blocking question to the bus, of which Connect may ask two.
constexpr int busTimeOutMilliseconds = 2000;
// Serves both as the time a notification stays up and as GLib's time-out for a call; in both
// places -1 means the default.
constexpr int asTheDesktopLikes = -1;

// Left to find the bus itself, GLib would start one where there is none.
std::string SessionBusAddress() {
    if (const char* address = g_getenv("DBUS_SESSION_BUS_ADDRESS")) return address;
    const char* folder = g_getenv("XDG_RUNTIME_DIR");
    if (!folder) return "";
    g_autofree char* escaped = g_dbus_address_escape_value(folder);
    return std::string("unix:path=") + escaped + "/bus";
}

// No reply within the time limit counts as the service not being listed.
bool ListsService(GDBusConnection* connection, const char* method) {
    g_autoptr(GVariant) reply =
        g_dbus_connection_call_sync(connection, bus, busPath, bus, method, nullptr, G_VARIANT_TYPE("(as)"),
                                    G_DBUS_CALL_FLAGS_NONE, busTimeOutMilliseconds, nullptr, nullptr);
    if (!reply) return false;
    // Only the array is freed here. The names in it point into the reply, which must outlive them.
    g_autofree const char** names = nullptr;
    g_variant_get(reply, "(^a&s)", &names);
    return g_strv_contains(names, service);
}

GVariant* NotifyArguments(const LocalNotification& notification, const std::string& icon, bool isClickable) {
    // Actions come in pairs of a key and a label, and "default" is the one that a click on the
    // notification itself invokes. When not clickable, the list begins with its closing null and
    // so is empty.
    const char* actions[] = {isClickable ? "default" : nullptr, "Play", nullptr};
    // The service reads the text as markup, and a song's name may be in it.
    g_autofree char* text = g_markup_escape_text(ToValidUtf8(notification.text).c_str(), -1);
    // The 0 means that no earlier notification is replaced, and the null stands for an empty
    // dictionary of hints.
    return g_variant_new("(susss^asa{sv}i)", App::ProductName().c_str(), 0U, ToValidUtf8(icon).c_str(),
                         ToValidUtf8(notification.title).c_str(), text, actions, nullptr, asTheDesktopLikes);
}

}  // namespace

struct NotificationBus::Callbacks {
    // Travels with one call to Notify. The sender is a tracked reference, since the bus object may
    // be destroyed before the reply comes.
    struct Sent {
        Ref<NotificationBus> sender;
        LocalNotification notification;
    };

    static void OnShown(GObject* connection, GAsyncResult* result, void* data) {
        // Takes ownership first, so the record is freed on every way out.
        const std::unique_ptr<Sent> sent(static_cast<Sent*>(data));
        g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(connection), result, nullptr);
        if (!sent->sender) return;
        // Counted down for a failure too, or IsShowingAny would stay true for good.
        --sent->sender->onTheirWay;
        if (!reply) return sent->sender->onGone.Raise();
        guint32 number = 0;
        g_variant_get(reply, "(u)", &number);
        sent->sender->showing[number] = sent->notification;
    }

    static void OnServiceSignal(GDBusConnection* /*connection*/, const char* /*sender*/, const char* /*path*/,
                                const char* /*interface*/, const char* name, GVariant* arguments, void* data) {
        static_cast<NotificationBus*>(data)->OnSignal(name, arguments);
    }

    // A service that ends takes its notifications with it, and says nothing of them.
    static void OnOwnerChanged(GDBusConnection* /*connection*/, const char* /*sender*/, const char* /*path*/,
                               const char* /*interface*/, const char* /*name*/, GVariant* /*arguments*/, void* data) {
        auto& self = *static_cast<NotificationBus*>(data);
        self.showing.clear();
        self.onGone.Raise();
    }

    static void OnClosed(NotificationBus* self) { self->onDisconnected.Raise(); }
};

std::unique_ptr<NotificationBus> NotificationBus::Connect() {
    // For a connection made from an address, GLib has to be told that a message bus is at the
    // other end, so that it introduces itself and receives a name.
    const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                         G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    g_autoptr(GDBusConnection) connection =
        g_dbus_connection_new_for_address_sync(SessionBusAddress().c_str(), flags, nullptr, nullptr, nullptr);
    if (!connection) return nullptr;
    const bool hasService = ListsService(connection, "ListNames") || ListsService(connection, "ListActivatableNames");
    return hasService ? std::make_unique<NotificationBus>(connection) : nullptr;
}

// Takes a reference of its own, as Connect lets go of its one on returning.
NotificationBus::NotificationBus(GDBusConnection* connection) : connection(g_object_ref(connection)) {
    subscriptions = {
        g_dbus_connection_signal_subscribe(connection, service, service, nullptr, servicePath, nullptr,
                                           G_DBUS_SIGNAL_FLAGS_NONE, Callbacks::OnServiceSignal, this, nullptr),
        g_dbus_connection_signal_subscribe(connection, bus, bus, "NameOwnerChanged", busPath, service,
                                           G_DBUS_SIGNAL_FLAGS_NONE, Callbacks::OnOwnerChanged, this, nullptr)};
    g_signal_connect_swapped(connection, "closed", G_CALLBACK(Callbacks::OnClosed), this);
}

NotificationBus::~NotificationBus() {
    // The connection may outlive this object, so everything that holds a pointer to it is detached
    // before the rest is taken down.
    g_signal_handlers_disconnect_by_data(connection, this);
    for (const unsigned subscription : subscriptions) g_dbus_connection_signal_unsubscribe(connection, subscription);
    WithdrawAll();
    // The withdrawals are only queued until now; without the flush, a process that ends right
    // after this could leave them unsent.
    g_dbus_connection_flush_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
}

void NotificationBus::Show(const LocalNotification& notification, const std::string& icon, bool isClickable) {
    // Counted before the call and given back in OnShown, which covers the time when the
    // notification has no number yet.
    ++onTheirWay;
    g_dbus_connection_call(connection, service, servicePath, service, "Notify",
                           NotifyArguments(notification, icon, isClickable), G_VARIANT_TYPE("(u)"),
                           G_DBUS_CALL_FLAGS_NONE, asTheDesktopLikes, nullptr, Callbacks::OnShown,
                           new Callbacks::Sent{this, notification});
}

void NotificationBus::Withdraw(int id) {
    // The entry goes at once, without waiting for the service, so the close signal that follows
    // finds nothing and raises no onGone. A notification still on its way is not in the map and is
    // not reached.
    std::erase_if(showing, [&](const auto& entry) {
        if (entry.second.id != id) return false;
        // No callback is given, as the answer does not matter, and the service is not started
        // merely to close something.
        g_dbus_connection_call(connection, service, servicePath, service, "CloseNotification",
                               g_variant_new("(u)", entry.first), nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START,
                               asTheDesktopLikes, nullptr, nullptr, nullptr);
        return true;
    });
}

void NotificationBus::WithdrawAll() {
    while (!showing.empty()) Withdraw(showing.begin()->second.id);
}

void NotificationBus::OnSignal(std::string_view name, GVariant* arguments) {
    // The argument types are checked along with the name, because reading the number below relies
    // on the first being an unsigned integer.
    const bool isClick = name == "ActionInvoked" && g_variant_is_of_type(arguments, G_VARIANT_TYPE("(us)"));
    const bool isClose = name == "NotificationClosed" && g_variant_is_of_type(arguments, G_VARIANT_TYPE("(uu)"));
    if (!isClick && !isClose) return;

    guint32 number = 0;
    g_variant_get_child(arguments, 0, "u", &number);
    // Signals about other programs' notifications may come too, and their numbers are not in the
    // map. Taking the entry out also means that a click followed by a close raises onClicked
    // alone.
    const auto entry = showing.extract(number);
    if (entry.empty()) return;
    isClick ? onClicked.Raise(entry.mapped()) : onGone.Raise();
}
