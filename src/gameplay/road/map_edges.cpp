#include "gameplay/road/map_edges.h"

#include "engine/render/sprite_renderer.h"
#include "gameplay/road/map_sprites.h"
#include "gameplay/transform_extensions.h"

namespace {

void Dress(SceneObject& object, const Sprite& sprite) {
    Ref(object.Get<SpriteRenderer>())->sprite = sprite;
}

}  // namespace

void MapCorner::SetSize(float size) {
    Dress(bottom->Child(0), MapSprites::Current().smallStartSprites);
    Dress(top->Child(0), MapSprites::Current().smallEndSprites);
    TransformExtensions::SetLocalY(*bottom, 0);
    TransformExtensions::SetLocalY(*top, size);
}

void MapJumpBorder::SetSize(float size) {
    Dress(*child, MapSprites::Current().jumpEndSprites);
    TransformExtensions::SetLocalY(*child, size);
}
