// A scripted side for every outside service: each records what the game asks of it and answers as the test has said.
#pragma once

#include <string_view>

#include "services/platform/platform_services.h"

class HeadlessHost;

class ScriptedAnalytics : public AnalyticsService {
public:
    struct Entry {
        std::string name;
        AnalyticsParameters parameters;

        bool operator==(const Entry&) const = default;
    };

    void CheckDependencies(const std::function<void(DependencyStatus)>& answer) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserId(const std::string& id) override { userId = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }

    // In the order in which they were logged.
    std::vector<std::string> Names() const;
    std::vector<Entry> Named(std::string_view name) const;

    // Answered from another thread. With none, the check never ends.
    std::optional<DependencyStatus> dependencies = DependencyStatus::Available;

    std::vector<Entry> events;
    std::string userId;
    std::map<std::string, std::string> properties;
};

class ScriptedRemoteConfig : public RemoteConfigService {
public:
    void Fetch(TimeSpan cacheAge, const std::function<void(FetchResult)>& answer) override;
    // Answers the last fetch, from another thread.
    void Answer();

    RemoteValues values;
    FetchResult::Outcome outcome = FetchResult::Outcome::Success;
    bool answersAtOnce = true;

    // The cache age of each fetch.
    std::vector<TimeSpan> fetches;

private:
    std::function<void(FetchResult)> lastAnswer;
};

class ScriptedAds : public AdService, public Tracked {
public:
    enum class Outcome { Watched, ClosedEarly, Fails, StaysOpen };

    explicit ScriptedAds(HeadlessHost& host);

    void Init(const std::string& appKey) override;
    bool IsReady(AdType type) override { return loaded[type]; }
    void Load(AdType type) override;
    void Show(AdType type, const std::string& unitId) override;

    bool IsShowing() const { return showing.has_value(); }
    // Ends the advert that is on the screen.
    void End(Outcome ending);
    // Takes away what is loaded, and fails every load until `canLoad` is set again.
    void RunDry();
    // For a new launch.
    void Reset();

    // How each advert ends, `seconds` after it has opened.
    Outcome outcome = Outcome::Watched;
    double seconds = 0.5;
    bool canLoad = true;

    std::vector<std::string> appKeys;
    std::vector<AdType> loads;
    std::vector<AdType> shown;

private:
    void Advance();

    HeadlessHost& host;
    std::map<AdType, bool> loaded;
    std::optional<AdType> showing;
    double shownAt = 0;
};

class ScriptedNotifications : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    void Send(const LocalNotification& notification) override;
    void CancelAll() override { scheduled.clear(); }
    void CancelScheduled(int id) override;
    std::optional<LocalNotification> OpeningIntent() override { return openingIntent; }

    std::optional<LocalNotification> openingIntent;

    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;

private:
    int lastId = 0;
};

// The dialog stays open until the test picks or fails.
class ScriptedPicker : public FilePicker {
public:
    std::string Validate() override { return fault; }
    void Show(const Request& request, const Listener& listener) override;

    bool IsOpen() const { return open.has_value(); }
    // The path reaches the game as it is given; nothing is copied.
    void Pick(const std::string& path);
    void Fail(const std::string& message);
    // For a new launch.
    void Reset() { open.reset(); }

    std::string fault;
    std::vector<Request> requests;

private:
    std::optional<Listener> open;
};

class ScriptedShareSheet : public ShareSheet {
public:
    std::string Validate() override { return fault; }
    void Share(const Request& request) override { shared.push_back(request); }

    std::string fault;
    std::vector<Request> shared;
};

class ScriptedReview : public StoreReview {
public:
    void RequestFlow(const std::function<void(bool)>& answer) override;
    void LaunchFlow(const std::function<void(bool)>& answer) override;

    bool isReady = false;
    bool succeeds = true;
    int launches = 0;
};

// What they have recorded carries over from one launch to the next.
struct ScriptedServices {
    explicit ScriptedServices(HeadlessHost& host) : ads(host) {}

    // For HeadlessHost::beforeLaunch.
    void Install();

    ScriptedAnalytics analytics;
    ScriptedRemoteConfig remoteConfig;
    ScriptedAds ads;
    ScriptedNotifications notifications;
    ScriptedPicker picker;
    ScriptedShareSheet shareSheet;
    ScriptedReview review;
};
