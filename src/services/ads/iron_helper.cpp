/*
 * Drives the platform's advert service for rewarded videos and interstitials. Init starts the
 * network, and once the service says it is initialized, the handler subscribes to the events of
 * both kinds and asks for a first advert of each. After that the ready events refresh a unit's
 * state, and a show request is either passed to the service or answered NotAvailable while a new
 * load begins. Handlers are put in place before the call that can raise their events, and that
 * order has to be kept.
 */
#include "services/ads/iron_helper.h"

#include <functional>

#include "base/number_format.h"
#include "data/debug_mode.h"
#include "engine/app.h"
#include "services/ads/ads_manager.h"
#include "services/platform/platform_services.h"

namespace {

AdService& Service() {
    return *PlatformServices::Get().ads;
}

}  // namespace

void IronHelper::OnCreate() {
    AdsBase::OnCreate();
    // The outer call fixes the event's name and returns the handler that gets subscribed. The name
    // is captured by value because the event comes after the outer call has ended, when a
    // reference to its argument would dangle.
    const auto logSuccess = [this](const std::string& name) {
        return [this, name](const std::string& type) { DebugMode::Log(tag + name + ": " + type); };
    };
    const auto logFailure = [this](const std::string& name) {
        return [this, name](const std::string& type, const std::string& error) {
            DebugMode::LogError(tag + name + ": " + type + " error: " + error);
        };
    };
    AdService::ConsentEvents& consent = Service().consent;
    consent.accepted.Subscribe(*this, logSuccess("onConsentViewDidAcceptEvent"));
    consent.shown.Subscribe(*this, logSuccess("onConsentViewDidShowSuccessEvent"));
    consent.loaded.Subscribe(*this, logSuccess("onConsentViewDidLoadSuccessEvent"));
    consent.showFailed.Subscribe(*this, logFailure("onConsentViewDidFailToShowWithErrorEvent"));
    consent.loadFailed.Subscribe(*this, logFailure("onConsentViewDidFailToLoadWithErrorEvent"));
}

void IronHelper::Init(bool isDebug) {
    AdsBase::Init(isDebug);
    // isInit turns true only when StartNetwork gets through without an exception, so a call after
    // a failed start tries again.
    if (Wrapper() && !instance()->isInit) instance()->StartNetwork(isDebug);
}

void IronHelper::StartNetwork(bool isDebug) {
    AdService& service = Service();
    try {
        if (isDebug) service.ValidateIntegration();
        service.SetAdaptersDebug(isDebug);
        const std::string advertisingId = service.AdvertiserId();
        Console::Log(tag + "advertisingId " + advertisingId + " " + ToText(!advertisingId.empty()) + " ");
        // Subscribed ahead of Init, so that an answer given during that call is not missed.
        service.initialized.Subscribe(*this, [this] { OnInitialized(); });
        service.Init(appKeyId);
        isInit = true;
    } catch (const std::exception& failure) {
        // The handler of a failed start must not linger into the next attempt.
        service.initialized.Unsubscribe(*this);
        Console::Error(tag + "Init: " + failure.what());
    }
}

// The app key stays out of the log, which the feedback mail sends.
void IronHelper::OnInitialized() {
    // The set-up below is meant to run once, so the handler withdraws before doing anything else.
    Service().initialized.Unsubscribe(*this);
    const std::string& deviceId = App::Device().uniqueIdentifier;
    const std::string advertiserId = Service().AdvertiserId();
    Console::Log(tag + "Init: - UserId: " + deviceId + " AdvertiserId: " + advertiserId);
    // Without an advertiser id the device's own identifier stands in for it.
    Service().SetUserId(advertiserId.empty() ? deviceId : advertiserId);
    RewardInit();
    InterInit();
}

void IronHelper::RewardInit() {
    AdService::Events& events = Service().rewarded;
    events.ready.Subscribe(*this, [this] { RewardOnReady(); });
    events.loadFailed.Subscribe(*this, std::bind_front(&IronHelper::RewardOnLoadFailed, this));
    events.succeeded.Subscribe(*this, std::bind_front(&IronHelper::RewardOnShowSuscess, this));
    events.showFailed.Subscribe(*this, std::bind_front(&IronHelper::RewardOnShowFailed, this));
    events.clicked.Subscribe(*this, std::bind_front(&IronHelper::RewardOnClick, this));
    events.closed.Subscribe(*this, [this] { RewardOnClose(); });
    Console::Log(tag + "RewardInit");
    // Loading comes last, when the handlers that take its outcome are already subscribed.
    RewardLoad();
}

void IronHelper::InterInit() {
    AdService::Events& events = Service().interstitial;
    events.ready.Subscribe(*this, [this] { InterOnReady(); });
    events.loadFailed.Subscribe(*this, std::bind_front(&IronHelper::InterOnLoadFailed, this));
    events.succeeded.Subscribe(*this, std::bind_front(&IronHelper::InterOnShowSuscess, this));
    events.showFailed.Subscribe(*this, std::bind_front(&IronHelper::InterOnShowFailed, this));
    events.clicked.Subscribe(*this, std::bind_front(&IronHelper::InterOnClick, this));
    events.closed.Subscribe(*this, [this] { InterOnClose(); });
    Console::Log(tag + "InterInit");
    InterLoad();
}

// Offline, the unit keeps its old isReady and no load is asked for. Online, the Load state is
// announced even if the service already holds an advert and needs no new one.
void IronHelper::Load(Unit& unit) {
    if (!AdsManager::IsConnected()) return AdsManager::SetStatus(unit.type, AdEvent::NotInternet, "", "");
    AdsManager::SetStatus(unit.type, AdEvent::Load, "", "");
    unit.isReady = Service().IsReady(unit.type);
    if (!unit.isReady) Service().Load(unit.type);
}

void IronHelper::OnReady(Unit& unit, const std::string& logName) {
    // The service is asked again instead of taking the event's word, so isReady can still come out
    // false here.
    unit.isReady = Service().IsReady(unit.type);
    unit.countTry = 0;
    Console::Log(tag + logName + ToText(unit.isReady));
}

void IronHelper::ShowDoNotWait(Unit& unit, const Request& request) {
    const bool isVideo = unit.type == AdType::VideoReward;
    const std::string prefix = tag + (isVideo ? "ShowRewarded" : "ShowInterstitial");
    // The stored flag may be out of date by the time of a request, so readiness is read afresh.
    unit.isReady = Service().IsReady(unit.type);
    if (unit.isReady) {
        Console::Log(prefix + " -> Ready");
        isVideo ? RewardShow(request) : InterShow(request);
        return Service().Show(unit.type, unit.unitId);
    }
    Console::Error(prefix + " -> Not Ready");
    // The caller is answered at once and does not wait for the load below, which serves a later
    // request.
    AdsManager::SetStatus(unit.type, AdEvent::NotAvailable, request.placementName, request.itemId);
    Call(request.onSuccess, AdEvent::NotAvailable);
    unit.countTry = 0;
    Load(unit);
}
