/*
 * Plays the platform's part for the game: requests are recorded in plain members that a test can
 * read, and answers go out through MainThread::Post or BackgroundWork::Start instead of straight
 * from the request. Install lends the services to PlatformServices for a launch. Adverts run on
 * the host's clock: Show starts one, Advance checks it before each frame, and End raises its
 * events. A waiting fetch, an open picker and a showing advert are each used up by their answer,
 * so answering twice throws.
 */
#include "support/game/scripted_services.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/tasks/background_job.h"
#include "engine/tasks/main_thread.h"
#include "support/headless_host.h"

namespace {

// The deleter does nothing, because the services are members of ScriptedServices. That object must
// outlive every pointer lent here.
template <class Service>
std::shared_ptr<Service> Lend(Service& service) {
    return {&service, [](Service*) {}};
}

template <class Value>
Value Take(std::optional<Value>& held, const char* complaint) {
    if (!held) throw std::runtime_error(complaint);
    // Empties the slot as it hands over the value, so a second take fails with the complaint.
    return *std::exchange(held, std::nullopt);
}

}  // namespace

void ScriptedAnalytics::CheckDependencies(const std::function<void(DependencyStatus)>& answer) {
    if (!dependencies) return;
    BackgroundWork::Start([answer, status = *dependencies](const std::stop_token&) { answer(status); });
}

void ScriptedAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    events.push_back({name, parameters});
}

std::vector<std::string> ScriptedAnalytics::Names() const {
    std::vector<std::string> names;
    std::ranges::transform(events, std::back_inserter(names), &Entry::name);
    return names;
}

std::vector<ScriptedAnalytics::Entry> ScriptedAnalytics::Named(std::string_view name) const {
    std::vector<Entry> found;
    std::ranges::copy_if(events, std::back_inserter(found), [&](const Entry& entry) { return entry.name == name; });
    return found;
}

void ScriptedRemoteConfig::Fetch(TimeSpan cacheAge, const std::function<void(FetchResult)>& answer) {
    fetches.push_back(cacheAge);
    // A second fetch replaces a callback that still waits, and the first is then not answered.
    lastAnswer = answer;
    if (answersAtOnce) Answer();
}

void ScriptedRemoteConfig::Answer() {
    if (!lastAnswer) throw std::runtime_error("No fetch is waiting");
    // Copied at this moment, so a test may change the values while a fetch waits, and the other
    // thread does not read the members.
    const FetchResult result{outcome, values, DateTime::Now()};
    BackgroundWork::Start([answer = std::exchange(lastAnswer, {}), result](const std::stop_token&) { answer(result); });
}

ScriptedAds::ScriptedAds(HeadlessHost& host) : host(host) {
    host.beforeFrame.Subscribe(*this, [this] { Advance(); });
}

void ScriptedAds::Init(const std::string& appKey) {
    appKeys.push_back(appKey);
    MainThread::Post([this] { initialized.Raise(); });
}

void ScriptedAds::Load(AdType type) {
    loads.push_back(type);
    // canLoad is read when the posted work runs, so a RunDry that comes between still makes this
    // load fail.
    MainThread::Post([this, type] {
        loaded[type] = canLoad;
        canLoad ? EventsOf(type).ready.Raise() : EventsOf(type).loadFailed.Raise("No fill");
    });
}

void ScriptedAds::Show(AdType type, const std::string& /*unitId*/) {
    shown.push_back(type);
    // Showing uses up the loaded advert; the next needs another Load.
    loaded[type] = false;
    showing = type;
    shownAt = host.Now();
}

void ScriptedAds::Advance() {
    // With 0.5 seconds, an advert shown at 10.0 ends in the first frame at or after 10.5.
    if (showing && outcome != Outcome::StaysOpen && host.Now() - shownAt >= seconds) End(outcome);
}

void ScriptedAds::End(Outcome ending) {
    // Taken before anything is posted: a wrong call throws in the caller, and IsShowing is already
    // false when the events arrive.
    const AdType type = Take(showing, "No advert is showing");
    MainThread::Post([this, type, ending] {
        Events& events = EventsOf(type);
        if (ending == Outcome::Fails) return events.showFailed.Raise("Scripted failure");
        // An interstitial succeeds even when closed early; other types must be watched. A failed
        // show has returned above, without a closed event.
        if (ending == Outcome::Watched || type == AdType::Interstitial) events.succeeded.Raise("Scripted advert");
        events.closed.Raise();
    });
}

void ScriptedAds::RunDry() {
    canLoad = false;
    loaded.clear();
}

void ScriptedAds::Reset() {
    // An advert cut off by the end of a launch raises no events. The outcome and canLoad keep what
    // the test has set.
    loaded.clear();
    showing.reset();
}

void ScriptedNotifications::Send(const LocalNotification& notification) {
    scheduled.push_back(notification);
    // Ids count up from 1 and are not reused after a cancellation; the id that came with the
    // notification is overwritten in the stored copy.
    scheduled.back().id = ++lastId;
}

void ScriptedNotifications::CancelScheduled(int id) {
    std::erase_if(scheduled, [id](const LocalNotification& notification) { return notification.id == id; });
}

void ScriptedPicker::Show(const Request& request, const Listener& listener) {
    requests.push_back(request);
    open = listener;
}

void ScriptedPicker::Pick(const std::string& path) {
    // The listener is taken now, not in the posted work, so a picker that is not open throws here.
    MainThread::Post([listener = Take(open, "The picker is not open"), path] { Call(listener.onComplete, path); });
}

void ScriptedPicker::Fail(const std::string& message) {
    MainThread::Post([listener = Take(open, "The picker is not open"), message] { Call(listener.onFailure, message); });
}

void ScriptedReview::RequestFlow(const std::function<void(bool)>& answer) {
    MainThread::Post([this, answer] { answer(isReady); });
}

void ScriptedReview::LaunchFlow(const std::function<void(bool)>& answer) {
    ++launches;
    MainThread::Post([this, answer] { answer(succeeds); });
}

void ScriptedServices::Install() {
    // Clears only what belonged to the last launch; the records stay.
    ads.Reset();
    picker.Reset();
    PlatformServices::Get() = {.analytics = Lend(analytics),
                               .remoteConfig = Lend(remoteConfig),
                               .ads = Lend(ads),
                               .notifications = Lend(notifications),
                               .picker = Lend(picker),
                               .shareSheet = Lend(shareSheet),
                               .review = Lend(review)};
}
