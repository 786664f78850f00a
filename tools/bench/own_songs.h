// Songs of any length, as files that a player might have added.
#pragma once

#include "base/files.h"
#include "data/records/track.h"
#include "support/folders.h"

class OwnSongs {
public:
    // Notes in a steady rhythm of about four a second, over a packaged song's audio.
    TrackData WithNotes(int noteCount);
    // The same rhythm for that long, over as many packaged songs end to end as it takes.
    TrackData Lasting(double seconds);

private:
    std::string Write(const std::string& extension, ByteView content);

    TemporaryFolder folder;
    int fileCount = 0;
};

std::filesystem::path PackagedAudio();
