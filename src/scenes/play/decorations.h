// The things that stand beside the road and cast the long shadows.
#pragma once

#include <span>
#include <vector>

class SceneObject;
struct ThemeLook;

// `kind` is 0 or 1.
void BuildDecoration(SceneObject& object, const ThemeLook& theme, int kind);
constexpr int groveSize = 7;
// The sizes of a grove's decorations, drawn at random.
std::vector<float> DrawGrove(const ThemeLook& theme);
// Around the start or the end, which the road itself leaves bare. The sizes are `groveSize` of those drawn.
void AddGrove(SceneObject& terminal, const ThemeLook& theme, std::span<const float> sizes);
