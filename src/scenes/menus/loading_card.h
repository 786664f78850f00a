// The disc that flies from the song list to the centre and fills while a song is prepared.
#pragma once

class SceneObject;

// Gives the card, which is inactive.
SceneObject& BuildLoadingCard(SceneObject& ui);
