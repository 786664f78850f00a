// The avatars and the themes, each with an open card selected and with a locked one.
#include "tour.h"

void VisitSelection(Tour& game) {
    game.LaunchAsReturningPlayer();
    game.Click("AvatarsButton");
    game.Click("Avatar koi");
    game.Shoot("avatars");
    game.Click("Avatar rocket");
    game.Shoot("avatar_locked");
    game.PressBack();

    game.Click("ThemesButton");
    game.Shoot("themes");
    game.Click("Theme blossom");
    game.Shoot("theme_locked");
}
