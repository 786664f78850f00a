// What a listener would hear as a wrong chord under a song's melody, found in what the band actually plays.
#pragma once

#include <string>
#include <vector>

// A note as played, in quarter notes from the start of the song.
struct PlayedNote {
    double start = 0;
    double end = 0;
    int key = 0;
    bool isPassing = false;  // Marked in the lead sheet as a note that leaves the chord on purpose.
};

struct Arrangement {
    std::vector<PlayedNote> melody;
    std::vector<PlayedNote> road;     // The melody's notes that the player taps.
    std::vector<PlayedNote> backing;  // Every pitched part but the melody's double.
    double barLength = 4;             // In quarter notes.
    double strongBeatGap = 2;         // From one strong beat to the next, in quarter notes.
};

// Runs the arranger and abc2midi on a lead sheet, as the build does. Throws when either fails.
Arrangement Arrange(const std::string& sheet);

// Each melody note struck a semitone from a backing note that sounds, where a listener hears it: on a strong beat, or
// with the backing note struck at the same moment. And each bar whose first beat's melody note is not in the chord that
// the band plays there. Notes marked as passing are left out.
std::vector<std::string> Clashes(const Arrangement& arrangement);
