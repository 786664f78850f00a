// The daily gift's button and popup.
#pragma once

#include "flow/gift/gift_helper.h"

// The button fills `slot`, a part of a menu bar, and shows with that bar. The popup goes into `layer`, and the hearts
// of a claim fly from it to `livesLabel`.
GiftHelper& BuildGift(SceneObject& slot, SceneObject& layer, SceneObject& livesLabel);
