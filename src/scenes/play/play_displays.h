// What a run shows on its panel: the progress bar with its stars, what flies to it, and the praise.
#pragma once

class MapRegenaration;
class SceneObject;

// None of it takes the pointer.
void BuildPlayDisplays(SceneObject& playPanel, MapRegenaration& road);
