// The praise that pops up during play.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

class Text;

class PerfectToast : public Component, public SingleInstance<PerfectToast> {
public:
    // Lasts `timeAutoHide` seconds. With `waitAnimaionDone` every later praise is ignored until this one has faded.
    static void Show(const std::string& mes, float timeAutoHide, bool waitAnimaionDone = false);

    bool isAnimation = false;
    bool isWaitCurrentAnimaionDone = false;

    // The anchored height that the text rises to, from 0, as it fades. Zero leaves its position alone.
    float maxTranY = 0;
    // The text on its own object unless set.
    Ref<Text> textMes;
    Vec3 scaleMax{1};
    Vec3 scaleRe{0.65f};
    Vec3 scaleMin{0.5f};

protected:
    void OnCreate() override;

private:
    void Pop(float seconds);
    void Leave(float seconds);
};
