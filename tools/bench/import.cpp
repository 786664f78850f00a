// How fast one of the player's own songs gets its notes.
#include "figures.h"
#include "own_songs.h"
#include "songs/midi_creator.h"
#include "stopwatch.h"

double MeasureImportSpeed(const TimedGame::Log& log) {
    // What the track editor asks for.
    constexpr int tooFewNotes = 50;
    OwnSongs songs;
    const std::string audio = songs.AudioLasting(4 * 60);
    TimedGame game(log);
    game.LaunchWithEverythingOpen();
    game.isPaced = true;

    // Started before the clip, so that the figure covers loading the audio as well as making the
    // notes.
    const Stopwatch stopwatch;
    const AudioClipPtr clip = AudioClip::FromFile(audio);
    std::optional<FileStatus> outcome;
    game.Time("importing", [&] {
        game.RunUntil([&] { return !clip->IsLoading(); });
        MidiCreator::CreatMidiFile([&](const std::string&, FileStatus status) { outcome = status; }, clip, tooFewNotes);
        // Until the callback has run, `outcome` is empty; a failure also ends the wait and is told
        // apart below.
        game.RunUntil([&] { return outcome.has_value(); });
    });
    if (outcome != FileStatus::Success) throw std::runtime_error("The import has failed");
    // Seconds of audio over seconds of work: a 240 s clip done in 12,000 ms gives 20.
    return clip->Length() * 1000 / stopwatch.Milliseconds();
}
