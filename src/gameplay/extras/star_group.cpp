/*
 * Picks star places by count, and takes its height from the play canvas when enabled.
 */
#include "gameplay/extras/star_group.h"

#include "gameplay/play_host.h"
#include "gameplay/transform_extensions.h"

const StarGroup::Places& StarGroup::GetStarGroup(int count) const {
    // Counts other than 2 and 3 get the one-star places.
    return count == 3 ? threeStarGroup : count == 2 ? twoStarGroup : oneStarGroup;
}

void StarGroup::OnEnable() {
    SceneObject* canvas = PlayHost::instance() ? PlayHost::instance()->PlayCanvas() : nullptr;
    if (canvas) TransformExtensions::SetLocalY(Object(), canvas->Child(0).Position().y);
}
