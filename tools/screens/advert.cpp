// The card that the desktop shows in place of a rewarded video.
#include "desktop/services/house_ads.h"
#include "tour.h"

void VisitAdvert(Tour& game) {
    game.configure = [] { PlatformServices::Get().ads = std::make_shared<HouseAds>(); };
    game.LaunchAsReturningPlayer();
    game.ClickSong(3);
    game.Click("WatchVideoButton");
    game.Run(1);
    game.Shoot("advert");
}
