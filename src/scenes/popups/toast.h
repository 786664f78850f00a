// The toast, and the overlay that blocks all input while something loads.
#pragma once

class SceneObject;

// Last, so that both lie over everything.
void BuildToast(SceneObject& ui);
