// The bridge's analytics: the user's identity, and events in the form that the service takes.
#include <cctype>

#include "base/text.h"
#include "engine/app.h"
#include "services/analytics/firebase_helper.h"
#include "services/platform/platform_services.h"

namespace {

// Measured in UTF-16 units. The cut applies to names that pass through LogEvent.
constexpr std::size_t longestEventName = 32;

// "trackIndex" becomes "track_index" and "ABTest" becomes "a_b_test". Text that already holds an
// underscore comes back untouched, capitals included.
std::string ToSnakeCase(const std::string& text) {
    if (Contains(text, "_")) return text;
    std::string spaced;
    bool followsWord = false;
    for (const unsigned char character : text) {
        if (followsWord && character >= 'A' && character <= 'Z') spaced += '_';
        spaced += static_cast<char>(character);
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as part of a word, so
        // a capital after an accented letter also gets its underscore. After a space or a dash it
        // gets none.
        followsWord = character >= 0x80 || std::isalnum(character);
    }
    return ToLower(spaced);
}

// Failures go to the console alone: the diagnostic log would report them through here again.
void UseService(const char* operation, const std::function<void(AnalyticsService&)>& use) {
    // An exception from the service ends here, so callers carry on as if the operation had gone
    // through.
    try {
        use(*PlatformServices::Get().analytics);
    } catch (const std::exception& failure) {
        Console::Error(std::string("[Firebase] ") + operation + ": " + failure.what());
    }
}

void Send(const std::string& name, const AnalyticsParameters& parameters) {
    UseService("LogEvent", [&](AnalyticsService& service) { service.LogEvent(name, parameters); });
}

AnalyticsParameters Currency(int value, const std::string& name) {
    return {{"value", value}, {"virtual_currency_name", name}};
}

}  // namespace

void FirebaseHelper::SetUserId() {
    if (!IsUsable(Console::Warning)) return;
    UseService("SetUser", [](AnalyticsService& service) {
        std::string id = PlatformServices::Get().ads->AdvertiserId();
        if (id.empty()) {
            id = App::Device().uniqueIdentifier;
        } else {
            // The property is set just for a real advertiser id; the device's identifier is used
            // as the user id alone.
            SetUser("advertiser_id", id);
        }
        service.SetUserId(id);
        Console::Log("Set User: user_id: " + id + " appsflyer_id: ");
    });
}

void FirebaseHelper::SetUser(const std::string& title, const std::string& property) {
    if (!IsUsable(Console::Warning)) return;
    UseService("SetUser", [&](AnalyticsService& service) {
        service.SetUserProperty(title, property);
        Console::Log("[Firebase] SetUser: title: " + title + " property: " + property);
    });
}

void FirebaseHelper::LogEvent(const std::string& eventName, const AnalyticsParameters& dictionary) {
    if (!IsUsable(Console::Warning)) return;
    if (eventName.empty()) return Console::Warning("eventName IsNullOrEmpty");
    if (IsDebugMode()) return;

    // The caller's parameters are const, so the rewriting below works on a copy.
    AnalyticsParameters parameters = dictionary;
    for (auto& [key, value] : parameters) {
        // Keys are merely lowered, unlike text values: the key "stageUnlocked" becomes
        // "stageunlocked", with no underscore.
        key = ToLower(key);
        if (auto* text = std::get_if<std::string>(&value)) *text = ToSnakeCase(*text);
    }
    Send(ToLower(CutToUtf16Length(eventName, longestEventName)), parameters);
}

void FirebaseHelper::LogLevelUp(int level) {
    // Goes straight to Send, so neither the debug mode check nor the rewriting in LogEvent
    // applies.
    if (IsUsable(Console::Error)) Send("level_up", {{"level", level}});
}

void FirebaseHelper::LogEarnVirtualCurrency(int value, const std::string& name) {
    // Returns silently when the service is unavailable, where LogEvent would write a warning.
    if (AreDependenciesAvailable()) Send("earn_virtual_currency", Currency(value, name));
}

void FirebaseHelper::LogSpendVirtualCurrency(int value, const std::string& name) {
    if (AreDependenciesAvailable()) Send("spend_virtual_currency", Currency(value, name));
}
