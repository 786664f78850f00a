// Shows its object only to a player who has collected enough stars.
#pragma once

#include "engine/scene/component.h"

class UiShowValidate : public Component {
public:
    // It takes more than `count` stars.
    void CheckStar(int count);
};
