// The things that stand beside the road and cast the long shadows.
#pragma once

class SceneObject;
struct DecorationLook;

void BuildDecoration(SceneObject& object, const DecorationLook& look);
