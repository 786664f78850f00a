/*
 * Sends, cancels and reads back local notifications through the platform's notification service.
 * DOInit registers the channel and sets a flag in the shared State, which creating, cancelling and
 * GetLastNotification test first. With `isAutoCreate` on, a pause schedules the templates and a
 * resume cancels them, so that they come due only while the player is away.
 */
#include "services/notifications/notifi_manager.h"

#include "base/number_format.h"
#include "engine/random.h"
#include "services/platform/platform_services.h"

namespace {

constexpr const char* channelId = "default";

// Also the subscriber that Register names for the service's `received` event. `lastNotiItem`
// outlasts the call that found it, for later calls of GetLastNotification.
struct State : Tracked {
    bool isInit = false;
    std::optional<NotiItem> lastNotiItem;
    Event<const std::string&> onReceived;
};

NotificationService& Service() {
    return *PlatformServices::Get().notifications;
}

bool IsInitOrWarns() {
    if (!NotifiManager::IsInit()) Console::Warning("NotifiManager NOT init");
    return NotifiManager::IsInit();
}

std::string Describe(const LocalNotification& notification) {
    return ToText(notification.id) + "\n\n .Title: " + notification.title + "\n .Body: " + notification.text;
}

void OnReceived(const LocalNotification& notification) {
    Console::Log("Notification received : " + Describe(notification) + "\n .Channel: " + notification.channel +
                 "\n .Data: " + notification.data);
    NotifiManager::OnNotificationReceived().Raise(notification.data);
}

void DrawFrom(const std::vector<std::string>& choices, std::string& text) {
    // An empty list leaves `text` as it is. The index has to stay below the size, so this relies
    // on Random::Int leaving out its upper bound.
    if (!choices.empty()) text = choices[Random::Int(0, static_cast<int>(choices.size()))];
}

void Register() {
    Service().RegisterChannel({.id = channelId,
                               .name = "Default Channel",
                               .description = "Generic notifications",
                               .showsBadge = true,
                               .usesLights = true,
                               .isPublicOnLockScreen = true,
                               .vibrationMilliseconds = {100, 200, 300, 400, 500}});
    State& state = Shared<State>();
    // A second DOInit registers the channel again but must not subscribe again, or each
    // notification would be reported twice. The flag is therefore set only after this test.
    if (!state.isInit) Service().received.Subscribe(state, OnReceived);
    state.isInit = true;
}

}  // namespace

Task NotifiManager::DOInit() {
    Register();
    co_await NextFrame;
}

bool NotifiManager::IsInit() {
    return Shared<State>().isInit;
}

Event<const std::string&>& NotifiManager::OnNotificationReceived() {
    return Shared<State>().onReceived;
}

void NotifiManager::CreateNoti(const std::string& tile, const std::string& text, DateTime fireTime,
                               const std::string& data, const std::string& iconSmall, const std::string& iconLarge) {
    if (!IsInitOrWarns()) return;
    // Templates come with a time that FireTime has already moved on; this covers the times that
    // callers pass in directly.
    if (fireTime < DateTime::Now()) fireTime = fireTime.AddDays(1);
    Guarded("a notification", [&] {
        Service().Send({.channel = channelId,
                        .title = tile,
                        .text = text,
                        .fireTime = fireTime,
                        .smallIcon = iconSmall.empty() ? "icon_small" : iconSmall,
                        .largeIcon = iconLarge.empty() ? "icon_large" : iconLarge,
                        .data = data});
    });
    Console::Log("Create Noti " + fireTime.ToString("HH:mm dd:MM:yyyy") + " " + tile);
}

void NotifiManager::CreateNoti(const NotiItem& item) {
    CreateNoti(item.title, item.description, item.FireTime(), item.data, item.iconSmall, item.iconLarge);
}

void NotifiManager::CreateAll() {
    if (!instance()) return Console::Warning("NotifiManager NULL");
    if (!IsInit()) return Console::Warning("NotifiManager Init False");
    // Taken by reference: the drawn title and description are written into the stored template and
    // stay there until the next draw.
    for (NotiItem& item : instance()->notiItems) {
        DrawFrom(item.titles, item.title);
        DrawFrom(item.descriptions, item.description);
        CreateNoti(item);
    }
}

void NotifiManager::CancelAll() {
    if (IsInitOrWarns()) Service().CancelAll();
}

void NotifiManager::Cancel(const std::string& id) {
    // `id` is the service's number as text, the form in which GetLastNotification gives it. Text
    // that is no number cancels nothing.
    const auto number = ParseInt(id);
    if (IsInitOrWarns() && number) Service().CancelScheduled(*number);
}

std::optional<NotiItem> NotifiManager::GetLastNotification(bool onDoneCancelAll) {
    if (!IsInitOrWarns()) return std::nullopt;
    // A reference into the shared state, so that what is found here is kept. If one call finds an
    // opening notification and the next finds none, both return the same item; before any was
    // found the result is empty.
    auto& lastNotiItem = Shared<State>().lastNotiItem;
    if (const auto intent = Service().OpeningIntent()) {
        // Only these four fields are filled. The icons stay empty and the timing fields 0, so the
        // item tells what was opened, not when it was due.
        lastNotiItem = {
            .id = ToText(intent->id), .title = intent->title, .description = intent->text, .data = intent->data};
        Service().CancelDisplayed(intent->id);
        Console::Log("GetLastNotification : " + Describe(*intent) + "\n .Data: " + intent->data);
    } else {
        Console::Log("GetLastNotification : ");
    }
    // Comes after the opening notification has been read and stored, so the result does not depend
    // on what is cancelled here.
    if (onDoneCancelAll) CancelAll();
    return lastNotiItem;
}

void NotifiManager::OnAppPause(bool paused) {
    if (isAutoCreate) paused ? CreateAll() : CancelAll();
}
