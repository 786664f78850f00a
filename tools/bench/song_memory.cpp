// How much memory a song takes against its length: a common one and the longest that plays, each prepared and played
// to its end in a process of its own.
#include <fmt/core.h>

#include "figures.h"
#include "own_songs.h"

void PlaySongLasting(double audioSeconds) {
    OwnSongs songs;
    const int noteCount = OwnSongs::NotesLasting(audioSeconds);
    TimedGame game;
    game.LaunchWithEverythingOpen(TrackData{songs.AudioForNotes(noteCount), songs.NoteFile(noteCount)});
    game.OpenSong(0);
    game.StartRun();
    game.FinishTheRun();
}
