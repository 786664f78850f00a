/*
 * Turns what happens in the game into named events with parameters and passes them to
 * FirebaseHelper. Most methods gather facts from the current track, stage and player in GameState,
 * give up quietly if the track or stage they need is absent, and end in LogEvent, which drops
 * everything while debug mode is on or no component exists. A few advert and character events go
 * to FirebaseHelper directly and so skip that gate, though FirebaseHelper makes its own checks.
 * Once created, the component also listens to adverts, logged errors and downloads, so those are
 * reported without a direct call.
 */
#include "services/analytics/analytics_helper.h"

#include <algorithm>
#include <array>

#include "base/number_format.h"
#include "base/text.h"
#include "data/debug_mode.h"
#include "data/game_state.h"
#include "data/www_helper.h"
#include "engine/app.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_helper.h"
#include "services/sharing/game_helper.h"

namespace {

// Null when no track is current, so callers test the result before using it.
const Track* CurrentTrack() {
    return GameState::Get().curTrack.get();
}

const Stage* CurrentStage() {
    return GameState::Get().curStage.get();
}

AnalyticsParameter Group() {
    return {"testingAB", GameState::Player().ABtesting};
}

AnalyticsParameter InstallVersion() {
    return {"installVersion", GameState::Get().installVersion};
}

// A count is a milestone worth its own event only in the player's first week.
void LogCount(const std::string& name, int count, int milestone) {
    // With a milestone of 20, the 20th start sends "Start_20" while Days() gives 7 or less and
    // plain "Start" from 8 on. The 19th and 21st send "Start" at any time.
    constexpr int newcomerDays = 8;
    const bool isMilestone = count == milestone && GameState::TimeSpanFromFirstOpen().Days() < newcomerDays;
    AnalyticsHelper::LogEvent(isMilestone ? name + "_" + ToText(count) : name, {{"count", count}});
}

std::string ReachabilityName() {
    // The order has to match the values of the host's network state, which serve as the index. A
    // value outside the table makes at() throw.
    constexpr std::array names{"NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"};
    return names.at(static_cast<std::size_t>(App::CurrentHost().Network()));
}

// Shortens the text by replacing its middle with dots. For 10 UTF-16 units a third is 3, so units
// 1 to 3 stay, then "...", then units 7 to 10. Below 3 units a third is 0, and the whole text
// follows the dots.
std::string WithoutMiddleThird(const std::string& url) {
    const std::size_t third = Utf16Length(url) / 3;
    // The second cut is made just for its byte size, which turns a position in UTF-16 units into
    // the byte offset that substr needs.
    return CutToUtf16Length(url, third) + "..." + url.substr(CutToUtf16Length(url, 2 * third).size());
}

// Reports the state itself first, then adds the success events. With a current track and logging
// on, a successful interstitial gives three events in total and a rewarded video gives four.
void OnAdStateChanged(AdType type, AdEvent event, const std::string& placement, const std::string& /*itemId*/) {
    AnalyticsHelper::LogAds(NameOf(type), NameOf(event));
    if (event != AdEvent::Success) return;
    if (type == AdType::Interstitial) AnalyticsHelper::ShowAdInterstitial_Success(placement);
    if (type == AdType::VideoReward) AnalyticsHelper::ShowAdRewarded_Success(placement);
}

}  // namespace

void AnalyticsHelper::OnCreate() {
    BecomeInstance();
    // From here on AdsManager's states arrive by themselves, so calling the success methods by
    // hand for the same advert would count it twice.
    AdsManager::OnStateChanged().Subscribe(*this, OnAdStateChanged);
    DebugMode::OnErrorLogged().Subscribe(*this, LogException);
    WWWHelper::OnDownloadEnded().Subscribe(*this, DownloadFile);
    WWWHelper::OnContentFailed().Subscribe(*this, DownloadContentFail);
}

void AnalyticsHelper::LogEvent(const std::string& eventName, const AnalyticsParameters& eventData) {
    // The instance serves as a switch here: without a created component the event is dropped with
    // no message.
    if (instance() && !eventName.empty() && !DebugMode::IsOn()) FirebaseHelper::LogEvent(eventName, eventData);
}

void AnalyticsHelper::LevelProgression(LevelProcess process) {
    // Indexed by the value of LevelProcess, so both lists must keep the same order.
    constexpr std::array names{"level_start", "level_complete", "level_end", "level_fail"};
    const Stage* stage = CurrentStage();
    if (!stage) return;
    LogEvent(names.at(static_cast<std::size_t>(process)),
             {{"level_index", stage->index}, {"level_rank", stage->rank}, Group(), InstallVersion()});
}

void AnalyticsHelper::LogTrack(const std::string& event, int rank, int process, int perfect) {
    const Stage* stage = CurrentStage();
    if (!stage || !CurrentTrack()) return;
    // The track's id is the event's name. FirebaseHelper lowers its case and cuts it to 32 UTF-16
    // units, so ids that differ only beyond that point fall under one event.
    LogEvent(CurrentTrack()->id, {{"event", event},
                                  {"rank", rank},
                                  {"process", process},
                                  {"perfect", perfect},
                                  {"totalPlay", stage->totalPlay},
                                  {"totalPlayPass", stage->totalPlayPass},
                                  {"totalPlayEnd", stage->totalPlayEnd},
                                  {"totalTime", stage->totalTime},
                                  {"index", stage->index},
                                  Group(),
                                  InstallVersion()});
}

void AnalyticsHelper::FirstUnlock(int stars) {
    const Stage* stage = CurrentStage();
    if (!stage || !CurrentTrack()) return;
    // finishIn is the time since the first opening, in minutes.
    LogEvent("FirstUnlock", {{"id", CurrentTrack()->id},
                             {"index", CurrentTrack()->index},
                             {"finishIn", GameState::TimeSpanFromFirstOpen().Ticks() / TimeSpan::ticksPerMinute},
                             {"trackRank", stars},
                             {"totalPlayPass", stage->totalPlayPass},
                             {"totalPlayEnd", stage->totalPlayEnd},
                             Group()});
}

void AnalyticsHelper::MostHardTrack(int count) {
    const Stage* stage = CurrentStage();
    if (!stage || !CurrentTrack()) return;
    const AnalyticsParameters parameters{{"id", CurrentTrack()->id},
                                         {"totalPlay", stage->totalPlay},
                                         {"totalPlayPass", stage->totalPlayPass},
                                         {"totalPlayEnd", stage->totalPlayEnd}};
    // A count of 3 sends "MostHardTrack_3", while zero or a negative count sends the bare name.
    LogEvent(count > 0 ? "MostHardTrack_" + ToText(count) : "MostHardTrack", parameters);
}

void AnalyticsHelper::MostPopulatedTrack() {
    const Stage* stage = CurrentStage();
    // A stage of rank 1 or lower does not count, so nothing is sent for it.
    if (!stage || !CurrentTrack() || stage->rank <= 1) return;
    LogEvent("MostPopulatedTrack", {{"id", CurrentTrack()->id}, {"totalPlay", stage->totalPlay}});
}

void AnalyticsHelper::Start(int count) {
    LogCount("Start", count, 20);
}

void AnalyticsHelper::Unlock(int count) {
    LogCount("Unlock", count, 3);
}

void AnalyticsHelper::SuggestUnlock(const std::string& action) {
    LogEvent("SuggestUnlock", {{"action", action}});
}

void AnalyticsHelper::LogAds(const std::string& eventName, const std::string& action) {
    // Adverts shown while no track is current leave no event of this kind.
    if (!CurrentTrack()) return;
    LogEvent(eventName,
             {Group(), {"stage", CurrentTrack()->name}, {"internet", ReachabilityName()}, {"action", action}});
}

void AnalyticsHelper::ShowAdInterstitial_Success(const std::string& placementName) {
    LogAds("ShowAd_Interstitial", placementName);
    // Sent directly, so this event does not depend on a current track as the one above does.
    FirebaseHelper::LogEvent("FullAds_Show", {{"action", placementName}});
}

void AnalyticsHelper::ShowAdRewarded_Success(const std::string& placementName) {
    LogAds("ShowAd_Rewarded", placementName);
    // The calls below bypass LogEvent, so the instance has to be tested here.
    if (!instance() || !CurrentTrack()) return;
    const UserData& player = GameState::Player();
    // Counts the stages whose unlock field equals 1. A stage with another value there is left out.
    const std::int64_t open = std::ranges::count(player.stages, 1, &Stage::unlock);
    const AnalyticsParameters parameters{
        {"action", placementName}, {"lives", player.currentLife}, {"stageUnlocked", open}};
    FirebaseHelper::LogEvent("VideoAds_Show", parameters);
    // The prefix takes 14 of the 32 units that an event's name may have, which leaves 18 for the
    // placement. Longer placements are cut and may merge.
    FirebaseHelper::LogEvent("VideoAds_Show_" + placementName, parameters);
}

void AnalyticsHelper::ShowAdBanner_Success(const std::string& placementName) {
    LogAds("ShowAd_Banner", placementName);
    FirebaseHelper::LogEvent("BannerAds_Show", {{"action", placementName}});
}

void AnalyticsHelper::Interstitial_Click(const std::string& placementName) {
    FirebaseHelper::LogEvent("Interstitial_Click", {{"event", placementName}});
}

void AnalyticsHelper::Rewarded_Click(const std::string& placementName) {
    FirebaseHelper::LogEvent("Rewarded_Click", {{"event", placementName}});
}

void AnalyticsHelper::LogUser(const std::string& action) {
    const GameHelper* helper = GameHelper::instance();
    // The build version comes from this helper, so without it the event is not sent.
    if (!helper) return;
    LogEvent("LogUser", {{"action", action}, Group(), {"buildVersion", helper->buildVersion}, InstallVersion()});
}

void AnalyticsHelper::ComeBack(const std::string& from) {
    LogEvent("ComeBack", {Group(),
                          {"lastHour", GameState::Get().lastHoursAgo},
                          {"from", from},
                          {"session", GameState::Player().totalOpen}});
}

void AnalyticsHelper::Timer(const std::string& actionName, double seconds, const std::string& internet) {
    // The bounds must stay in descending order, because the first one exceeded is taken. 12.4
    // seconds gives "Timer_10", exactly 10 gives "Timer_7" as the comparison is strict, and 5 or
    // less gives plain "Timer".
    constexpr std::array bounds{30, 20, 15, 10, 7, 5};
    const auto* exceeded = std::ranges::find_if(bounds, [seconds](int bound) { return seconds > bound; });
    LogEvent(exceeded == bounds.end() ? "Timer" : "Timer_" + ToText(*exceeded),
             {{"event", actionName}, {"seconds", FormatNumber(seconds, "0.0")}, {"internet", internet}, Group()});
}

void AnalyticsHelper::ContentVersion(const std::string& version) {
    LogEvent("ContentVersion", {Group(), {"version", version}});
}

void AnalyticsHelper::LivesEmpty(const std::string& screen) {
    LogEvent("LivesEmpty", {{"screen", screen}});
}

void AnalyticsHelper::LivesEmptyThenQuit(const std::string& screen) {
    LogEvent("LivesEmptyThenQuit", {{"screen", screen}});
}

void AnalyticsHelper::LivesEmptyThenComeBack(const std::string& screen) {
    LogEvent("LivesEmptyThenComeBack", {{"screen", screen}});
}

void AnalyticsHelper::LivesByAds(const std::string& screen) {
    // The life count is read at the moment of the call, so a caller that adds the earned life
    // first gets no event.
    if (GameState::Player().currentLife == 0) LogEvent("LivesByAds", {{"screen", screen}});
}

void AnalyticsHelper::CharacterSelect(const std::string& id, const std::string& unlockType) {
    LogEvent("CharacterSelect", {{"id", id}, {"unlockType", unlockType}});
    // The prefix is 16 units long, so 16 remain for the unlock type before the name is cut.
    FirebaseHelper::LogEvent("CharacterSelect_" + unlockType);
}

void AnalyticsHelper::MapClick(const std::string& id) {
    LogEvent("MapSelect", {{"id", id}});
}

void AnalyticsHelper::Rate(const std::string& event) {
    LogEvent("Rate", {{"event", event}});
}

void AnalyticsHelper::Clamp(const std::string& type, int value, DateTime timeClamp) {
    // Just the time of day is sent; the date is dropped.
    LogEvent("Clamp", {{"type", type}, {"timeClamp", timeClamp.ToString("HH:mm:ss")}, {"value", value}});
}

void AnalyticsHelper::ButtonClick(const std::string& name) {
    const Track* track = CurrentTrack();
    if (track) LogEvent(name, {{"trackIndex", track->index}, {"trackId", track->id}, {"action", "Click"}});
}

void AnalyticsHelper::DownloadFile(bool success, const std::string& message, const std::string& url) {
    if (!CurrentTrack()) return;
    LogEvent(success ? "DownloadFile_Done" : "DownloadFile_Error",
             {{"message", message}, {"trackId", CurrentTrack()->id}, {"url", WithoutMiddleThird(url)}});
}

void AnalyticsHelper::DownloadContentFail(const std::string& url, const std::string& mes, double size) {
    LogEvent("DownloadContentFail", {{"url", url}, {"mes", mes}, {"size", FormatNumber(size, "0.0")}});
}

void AnalyticsHelper::LogException(const std::string& message) {
    // Counted in UTF-16 units, as CutToUtf16Length measures, and not in bytes.
    constexpr std::size_t longestMessage = 99;
    LogEvent("Exception", {{"message", CutToUtf16Length(message, longestMessage)}});
}
