// Sounds made on the spot, for tests that listen.
#pragma once

#include <functional>
#include <string>

#include "base/files.h"
#include "engine/audio/pcm.h"

// `wave` gives the level, in [-1, 1], at a time in seconds.
Pcm MakeSound(double seconds, const std::function<double(double)>& wave, int frequency = 44100);
Pcm MakeTone(double seconds, double hertz, double level = 0.5, int frequency = 44100);

// Encodes with the LAME program, which building the assets needs anyway.
Bytes EncodeMp3(const Pcm& sound, const std::string& options = "");
