// Audio and notes, as files that a player might have added. Each operation answers with the path.
#pragma once

#include "base/files.h"
#include "support/folders.h"

class OwnSongs {
public:
    // About a minute.
    static std::string PackagedAudio();
    // The packaged audio again and again, for as long as asked.
    std::string AudioLasting(double seconds);
    // A steady rhythm of nearly four notes a second.
    std::string NoteFile(int noteCount);
    // Audio to the end of that rhythm: a note after the end of the audio has no music, and is left out.
    std::string AudioForNotes(int noteCount);
    // How many notes of that rhythm a song of this length holds.
    static int NotesLasting(double audioSeconds);

private:
    std::string Write(const std::string& extension, ByteView content);

    TemporaryFolder folder;
    int fileCount = 0;
};
