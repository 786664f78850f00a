#include "own_songs.h"

#include <array>
#include <cmath>

#include "engine/audio/mp3_decoder.h"
#include "support/song_files.h"

namespace {

constexpr double firstNoteSeconds = 2;
// The long gap leaves room for jumps and narrow pieces.
constexpr std::array gapSeconds{0.25, 0.25, 0.25, 0.25, 0.5, 0.25, 0.25, 0.25, 0.25, 0.25};
// After the last note, as a song ends.
constexpr double tailSeconds = 3;

std::vector<double> NoteTimes(int noteCount) {
    std::vector times{firstNoteSeconds};
    for (int note = 1; note < noteCount; ++note) times.push_back(times.back() + gapSeconds[note % gapSeconds.size()]);
    return times;
}

// The first frame of an MP3 declares the length of the rest, and a decoder would stop there. Without its first byte it
// is no frame.
ByteView WithoutFirstFrame(ByteView mp3) {
    return mp3.subspan(1);
}

}  // namespace

std::string OwnSongs::PackagedAudio() {
    return BuildFolder() / "assets/tracks/ode_to_joy.mp3";
}

std::string OwnSongs::AudioLasting(double seconds) {
    const Bytes song = ReadFile(PackagedAudio());
    const double copies = seconds / DecodeMp3(song).Seconds();
    const ByteView frames = WithoutFirstFrame(song);
    Bytes audio(std::llround(copies * static_cast<double>(frames.size())));
    for (std::size_t i = 0; i < audio.size(); ++i) audio[i] = frames[i % frames.size()];
    return Write(".mp3", audio);
}

std::string OwnSongs::NoteFile(int noteCount) {
    return Write(".mid", MakeNoteFile(NoteTimes(noteCount)));
}

std::string OwnSongs::AudioForNotes(int noteCount) {
    return AudioLasting(NoteTimes(noteCount).back() + tailSeconds);
}

int OwnSongs::NotesLasting(double audioSeconds) {
    int count = 1;
    for (double last = firstNoteSeconds; last + gapSeconds[count % gapSeconds.size()] + tailSeconds <= audioSeconds;) {
        last += gapSeconds[count++ % gapSeconds.size()];
    }
    return count;
}

std::string OwnSongs::Write(const std::string& extension, ByteView content) {
    const std::filesystem::path path = folder.Path() / (std::to_string(++fileCount) + extension);
    ReplaceFile(path, content);
    return path;
}
