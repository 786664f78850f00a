// The daily gift: awaited, due and claimed.
#include "tour.h"

void VisitGift(Tour& game) {
    game.LaunchAsReturningPlayer();
    game.Click("GiftButton");
    game.Shoot("gift_awaited");

    game.SetDate(game.Date().AddDays(1));
    game.Run(1);
    game.Shoot("gift_due");
    game.Click("GiftClaimButton");
    game.Run(1.2);
    game.ShootNow("gift_claimed");
}
