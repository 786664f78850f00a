/*
 * Takes an advert from request to answer on behalf of the network wrappers. WaitAndShow polls
 * until the unit is ready or the time is up, then leaves the showing to the wrapper, and the On...
 * handlers turn the outcome into status reports, an answer to the requester and a new load. While
 * an advert is on screen the game is paused, and isShowing makes sure that only the unit that
 * paused it resumes it. A requester is moved out of its unit when it is answered, so it cannot be
 * called twice.
 */
#include "services/ads/ads_base.h"

#include <utility>

#include "base/number_format.h"
#include "engine/audio/audio_source.h"
#include "engine/frame_time.h"
#include "engine/tasks/main_thread.h"
#include "engine/tween/tween.h"
#include "music/music_manager.h"
#include "services/ads/ads_manager.h"

namespace {

constexpr float pollSeconds = 0.25f;
constexpr float reloadSeconds = 3;

struct AdvertPause {
    bool isOn = false;
    bool hasPausedMusic = false;
};

}  // namespace

void AdWrapper::OnCreate() {
    appKeyId = appIdANDROID;
    inter.unitId = interIdANDROID;
    reward.unitId = rewardIdANDROID;
}

void AdWrapper::PauseApp(bool pause) {
    AdvertPause& state = Shared<AdvertPause>();
    // Stores the new state and compares the old one, so a repeated pause or resume does nothing.
    // Without this, a second pause would find the music already stopped and forget to resume it.
    if (std::exchange(state.isOn, pause) == pause) return;
    Time::SetScale(pause ? 0 : 1);

    AudioSource* music = MusicManager::AudioSourceReal();
    if (!music) return;
    // Noted on pausing only. Music that was silent before the advert leaves this false and stays
    // silent afterwards.
    if (pause) state.hasPausedMusic = music->IsPlaying();
    if (!state.hasPausedMusic) return;
    pause ? music->Pause() : music->UnPause();
}

// The request is taken by value, as this coroutine outlives the call that started it. Waiting 3
// seconds means up to 12 polls of 0.25, and 0 skips the loop. ShowDoNotWait is called at the end
// even if the unit isn't ready.
Task AdWrapper::WaitAndShow(Unit* unit, Request request, float waitAvaibale) {
    while (!unit->isReady && waitAvaibale > 0) {
        waitAvaibale -= pollSeconds;
        co_await Seconds(pollSeconds);
    }
    ShowDoNotWait(*unit, request);
}

void AdWrapper::Report(const Unit& unit, AdEvent event) {
    AdsManager::SetStatus(unit.type, event, unit.request.placementName, unit.request.itemId);
}

void AdWrapper::BeginShowing(Unit& unit, const Request& request) {
    unit.request = request;
    unit.isShowing = true;
    Report(unit, AdEvent::Show);
    PauseApp(true);
}

// A load that fails in the background must not resume a game that something else has paused.
void AdWrapper::EndShowing(Unit& unit) {
    if (std::exchange(unit.isShowing, false)) PauseApp(false);
}

void AdWrapper::Fail(Unit& unit) {
    // The game is resumed before the requester hears of the failure. A request that still waits in
    // WaitAndShow is not in the unit yet, so a failed load doesn't answer it.
    Report(unit, AdEvent::Fail);
    unit.isReady = false;
    EndShowing(unit);
    Call(std::exchange(unit.request.onSuccess, {}), AdEvent::Fail);
}

void AdWrapper::ReloadLater(Unit& unit, int countMax, const std::string& reason) {
    // With a limit of 3, the counts 0, 1 and 2 each schedule a reload, and the next failure stops
    // here. RewardShow sets the rewards' count back to 0.
    if (unit.countTry >= countMax) return;
    Console::Error(tag + reason + ToText(unit.countTry) + "/" + ToText(countMax));
    ++unit.countTry;
    // Both callers' messages spell out the 3 seconds, so they have to change with reloadSeconds.
    Tweens::After(*this, reloadSeconds, [this, &unit] { &unit == &reward ? RewardLoad() : InterLoad(); });
}

void AdWrapper::RewardShow(const Request& request) {
    rewardEvent = AdEvent::Show;
    reward.countTry = 0;
    BeginShowing(reward, request);
}

void AdWrapper::RewardOnLoadFailed(const std::string& error) {
    Fail(reward);
    ReloadLater(reward, rewardCountMax,
                "RewardOnLoadFailed rewardIsReady: False " + error + " re-trying in 3 seconds count ");
}

void AdWrapper::RewardOnShowFailed(const std::string& /*info*/) {
    Fail(reward);
}

void AdWrapper::RewardOnShowSuscess(const std::string& info) {
    Console::Log("ADS RewardOnShowSuscess: " + info);
    // Only remembered and reported here; the requester gets its answer when the video closes.
    rewardEvent = AdEvent::Success;
    Report(reward, AdEvent::Success);
}

void AdWrapper::RewardOnClick(const std::string& /*info*/) {
    Report(reward, AdEvent::Click);
}

// The requester is taken out at once: were the next load to fail before the queue is drained, it would hear Fail for a
// video that it has watched.
void AdWrapper::RewardOnClose() {
    // Has to be read before rewardEvent is reset below. A video closed without an earlier Success
    // answers Close.
    const AdEvent answer = rewardEvent == AdEvent::Success ? AdEvent::Success : AdEvent::Close;
    MainThread::Post([requester = std::exchange(reward.request.onSuccess, {}), answer] { Call(requester, answer); });
    EndShowing(reward);
    rewardEvent = AdEvent::Load;
    RewardLoad();
}

void AdWrapper::InterShow(const Request& request) {
    BeginShowing(inter, request);
}

void AdWrapper::InterOnLoadFailed(const std::string& error) {
    Fail(inter);
    ReloadLater(inter, interCountMax, "InterOnLoadFailed " + error + " re-trying in 3 seconds ");
}

void AdWrapper::InterOnShowFailed(const std::string& /*info*/) {
    Fail(inter);
    InterLoad();
}

void AdWrapper::InterOnShowSuscess(const std::string& /*info*/) {
    Report(inter, AdEvent::Success);
    // Unlike a rewarded video, an interstitial answers as soon as it has been shown, not when it
    // closes.
    Call(std::exchange(inter.request.onSuccess, {}), AdEvent::Success);
}

void AdWrapper::InterOnClick(const std::string& /*info*/) {
    Report(inter, AdEvent::Click);
}

void AdWrapper::InterOnClose() {
    Report(inter, AdEvent::Close);
    InterLoad();
    EndShowing(inter);
}
