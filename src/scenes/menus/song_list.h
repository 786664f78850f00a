// The main screen: the songs as a zig-zag of discs, over the world's backdrop.
#pragma once

class SceneObject;
class UIAnimation;

UIAnimation& BuildSongList(SceneObject& ui);
