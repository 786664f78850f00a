// The places of one, two or three stars at the top of the play canvas. No screen shows it at present.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

class StarGroup : public Component {
public:
    using Places = std::vector<Ref<SceneObject>>;

    Places oneStarGroup;
    Places twoStarGroup;
    Places threeStarGroup;
    Ref<SceneObject> player;

    const Places& GetStarGroup(int count) const;

protected:
    void OnEnable() override;
};
