// Audio and notes, as files that a player might have added. Each operation answers with the path.
#pragma once

#include "base/files.h"
#include "support/folders.h"

class OwnSongs {
public:
    // About a minute.
    static std::string PackagedAudio();
    // The same again and again, for the four minutes of an ordinary song.
    std::string FourMinutesOfAudio();
    // A steady rhythm of nearly four notes a second.
    std::string NoteFile(int noteCount);

private:
    std::string Write(const std::string& extension, ByteView content);

    TemporaryFolder folder;
    int fileCount = 0;
};
