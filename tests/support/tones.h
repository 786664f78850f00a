// Sounds made on the spot, for tests that listen.
#pragma once

#include <functional>
#include <string>

#include "base/files.h"
#include "engine/audio/clip_sound.h"

// `wave` gives the level, in [-1, 1], at a time in seconds.
Pcm MakeSound(double seconds, const std::function<double(double)>& wave, int frequency = 44100);
Pcm MakeTone(double seconds, double hertz, double level = 0.5, int frequency = 44100);

// Encodes with the LAME program, which building the assets needs anyway.
Bytes EncodeMp3(const Pcm& sound, const std::string& options = "");

// A stretch of a sound, read as the game reads it. Its frames are named by their place in the whole sound, and are
// silent outside the stretch.
struct SoundStretch {
    std::int64_t first = 0;
    Pcm pcm;

    float MonoAt(std::int64_t frame) const { return pcm.MonoAt(frame - first); }
    int Frequency() const { return pcm.Frequency(); }
};

SoundStretch ReadStretch(const ClipSound& sound, double from, double to);
