// Where a platform that asks for tracking permission would ask for it. This one does not.
#pragma once

#include "engine/scene/component.h"

class ATTHelper : public Component {
public:
    static void CheckATT() {}

    bool checkAtStart = true;

private:
    void OnCreate() override { CheckATT(); }
};
