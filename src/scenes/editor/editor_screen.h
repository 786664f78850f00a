// The track editor's screen: three steps from an MP3 to a song in the list.
#pragma once

#include "flow/editor/ui_stage_edit.h"

class MidiCreator;

// Gives `creator` its tuning panel, which shows in debug mode. The message box must lie above `layer`.
UIStageEdit& BuildTrackEditor(SceneObject& layer, MidiCreator& creator);
