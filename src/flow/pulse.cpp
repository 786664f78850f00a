/*
 * Swells an object and then returns it to scale 1, first killing its running tweens so beats do
 * not pile up.
 */
#include "flow/pulse.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

void PulseOnBeat(SceneObject& object, float scale) {
    Tweens::Kill(object);
    Tweens::Scale(object, scale, 0.1f).With(Ease::InCubic).OnComplete([&object] {
        Tweens::Scale(object, 1, 0.25f).Delay(0.1f).With(Ease::OutCubic);
    });
}
