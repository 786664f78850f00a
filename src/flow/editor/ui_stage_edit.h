// The track editor: adds a song of the player's own to the catalogue, changes one, or deletes one.
#pragma once

#include "data/records/stage.h"
#include "data/records/track.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

class UIStageEdit : public Component, public SingleInstance<UIStageEdit> {
public:
    // Opens the panel on copies of the two.
    static void Show(const TrackPtr& track, const StagePtr& stage);
};
