// The screens on which the player chooses an avatar and a theme. The `notice` of each is left for its menu button.
#pragma once

#include "flow/selection/character_list_view.h"
#include "flow/selection/map_list_view.h"

CharacterListView& BuildAvatarScreen(SceneObject& layer);
MapListView& BuildThemeScreen(SceneObject& layer);
