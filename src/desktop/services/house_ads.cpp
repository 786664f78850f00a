/*
 * Plays the part of an advert network with the game's own card, answering through the events of
 * each advert type. Load marks a type as ready, and Show uses that mark up and opens a card, whose
 * closing and watching are passed on as events.
 */
#include "desktop/services/house_ads.h"

#include "desktop/services/advert_card.h"
#include "engine/tasks/main_thread.h"

namespace {

constexpr const char* advertName = "House advert";

}  // namespace

void HouseAds::Later(Action action) {
    MainThread::Post([self = Ref(this), action = std::move(action)] {
        // An answer still queued when this object goes away is dropped.
        if (self) action();
    });
}

void HouseAds::Init(const std::string& /*appKey*/) {
    Later([this] { initialized.Raise(); });
}

void HouseAds::OnAppPause(bool paused) {
    isAppPaused = paused;
    if (card) card->isWaiting = paused;
}

void HouseAds::Load(AdType type) {
    Later([this, type] {
        loaded.insert(type);
        EventsOf(type).ready.Raise();
    });
}

void HouseAds::Show(AdType type, const std::string& /*unitId*/) {
    Events& events = EventsOf(type);
    // An open card is checked first, so a refusal for that reason leaves the loaded advert
    // unspent.
    if (card || loaded.erase(type) == 0) return Later([&events] { events.showFailed.Raise("No advert can be shown"); });

    const bool isRewarded = type == AdType::VideoReward;
    const auto succeed = [&events] { events.succeeded.Raise(advertName); };
    card = AdvertCard::Open(isRewarded);
    card->isWaiting = isAppPaused;
    card->onClosed.Subscribe(*this, [&events] { events.closed.Raise(); });
    // A rewarded advert succeeds only once it has been watched; the others succeed soon after
    // opening.
    isRewarded ? card->onWatched.Subscribe(*this, succeed) : Later(succeed);
}
