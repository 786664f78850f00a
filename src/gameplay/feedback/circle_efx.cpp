#include "gameplay/feedback/circle_efx.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "gameplay/object_pool.h"

void CircleEfx::Run(Vec3 pos) {
    Object().SetPosition(pos);
    Object().SetLocalScale(startSize);
    Tweens::Scale(Object(), endSize, totalTime).Target(*this).OnComplete([this] { ObjectPool::Recycle(*this); });
    if (!sprite) return;
    sprite->color.a = 1;
    Tweens::Fade(*sprite, 0, totalTime / 2).Delay(totalTime / 2).Target(*this);
}

// One that is recalled early must not be recycled a second time.
void CircleEfx::OnDisable() {
    Tweens::Kill(*this);
}
