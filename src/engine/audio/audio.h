// The running game's view of the host's mixer.
#pragma once

#include "engine/audio/audio_clip.h"

class Mixer;

namespace Audio {

// The audio clock as it stood for the present frame, in seconds. Input is handled before it moves on, so that a pause
// and a resume take from the music exactly the frame times that they take from the game.
double DspTime();

// Plays a clip once, whole, as soon as the sound card can. It needs no object and outlives the caller.
void PlayOneShot(const AudioClipPtr& clip, float volume = 1);

// For the runtime.
void Attach(Mixer& mixer, double time);
void BeginFrame(double time);

// For the sources. Absent when no game is running.
Mixer* Output();

}  // namespace Audio
