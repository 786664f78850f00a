// Note files and songs made on the spot. They are put together byte by byte, without the code that they test.
#pragma once

#include <functional>
#include <span>

#include "content/crypto_helper.h"
#include "engine/audio/pcm.h"

// "90 3C 40" as bytes.
Bytes Hex(std::string_view digits);

// A MIDI file around these track bodies. At the default division and tempo a second has 960 ticks.
Bytes MakeMidiFile(const std::vector<Bytes>& trackBodies, int division = 480, int format = 1);

struct TestNote {
    int tick = 0;
    int key = 72;  // In a content file, a lane note of the difficulty Easy.
    int heldTicks = 48;
};

// A track body with a note-on and a note-off for each note.
Bytes MakeNoteTrack(const std::vector<TestNote>& notes);

// A conductor track and a note track with a note at each of these times, in seconds.
Bytes MakeNoteFile(std::span<const double> times, int key = 72);

// Turns a MIDI file into a content file. The game's own key is ContentKey().
Bytes EncryptContentFile(ByteView midi, const Velmora::Content::GlobalKey& key);

std::vector<double> EvenTimes(double first, double gap, int count);

// A plucked note at each of these times, and a second of silence after the last. EncodeMp3 makes a file of it.
Pcm MakePluckedSong(std::span<const double> times, int frequency = 44100);

// Every truncation of a file, and repeatable copies of it with a few bytes changed.
void ForEachDamagedCopy(const Bytes& file, int mutations, const std::function<void(const Bytes&)>& visit);
