// The developer's controls over how notes are picked from a song.
#pragma once

class MidiCreator;
class SceneObject;

// A switch in the screen's bottom left corner, and the sheet that it opens. Both show only in debug mode.
void BuildTuningPanel(SceneObject& screen, MidiCreator& creator);
