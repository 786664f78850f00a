// The one message box, with the buttons of all its kinds.
#pragma once

class PopupMesBox;
class SceneObject;

PopupMesBox& BuildMessageBox(SceneObject& ui);
