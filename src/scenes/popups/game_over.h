// The popup that ends a run: the offer to continue, and the result.
#pragma once

class GameHelper;
class PopupGameOver;
class SceneObject;

PopupGameOver& BuildGameOver(SceneObject& ui, GameHelper& sharing);
