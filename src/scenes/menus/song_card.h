// One card of the song list: a ringed disc, the song's texts beside it, and the line to the next card.
#pragma once

class SceneObject;

inline constexpr float songDiscSize = 156;
inline constexpr float songRingWidth = 7;

void BuildSongCard(SceneObject& item);
