// The things that stand beside the road and cast the long shadows.
#pragma once

class SceneObject;
struct ThemeLook;

// `kind` is 0 or 1.
void BuildDecoration(SceneObject& object, const ThemeLook& theme, int kind);
// Around the start or the end, which the road itself leaves bare.
void AddGrove(SceneObject& terminal, const ThemeLook& theme);
