// The swell with which the menus answer a beat.
#pragma once

class SceneObject;

void PulseOnBeat(SceneObject& object, float scale);
