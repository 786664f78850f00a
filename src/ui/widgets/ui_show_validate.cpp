/*
 * Switches its object by star total: with a `count` of 10, ten stars hide it and eleven show it.
 */
#include "ui/widgets/ui_show_validate.h"

#include "data/game_state.h"
#include "engine/scene/scene_object.h"

void UiShowValidate::CheckStar(int count) {
    Object().SetActive(count < GameState::TotalStars());
}
