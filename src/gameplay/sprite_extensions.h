// Sets part of the colour of whatever has one (a sprite, a light, a text), and part of a sprite's size.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

// Throws when the object has none.
inline SpriteRenderer& RendererOf(SceneObject& object) {
    return *Ref(object.Get<SpriteRenderer>());
}

// clang-format off
namespace SpriteExtensions {

Color GetColor(const auto& drawn) { return drawn.color; }
void SetColor(auto& drawn, Color color) { drawn.color = color; }
void SetColor(auto& drawn, float r, float g, float b) { drawn.color = {r, g, b, drawn.color.a}; }
void SetColor(auto& drawn, int r, int g, int b) { SetColor(drawn, r / 255.0f, g / 255.0f, b / 255.0f); }
void SetAlpha(auto& drawn, float alpha) { drawn.color.a = alpha; }

inline void SetSizeY(SpriteRenderer& sprite, float y) { sprite.size = {sprite.Area().size.x, y}; }

}  // namespace SpriteExtensions
// clang-format on

namespace CanvasExtensions {

using SpriteExtensions::SetAlpha;

}  // namespace CanvasExtensions
