#include "own_songs.h"

#include <array>
#include <cmath>

#include "engine/audio/mp3_decoder.h"
#include "support/song_files.h"

namespace {

constexpr double firstNoteSeconds = 2;
// The long gap leaves room for jumps and narrow pieces.
constexpr std::array gapSeconds{0.25, 0.25, 0.25, 0.25, 0.5, 0.25, 0.25, 0.25, 0.25, 0.25};

std::vector<double> NoteTimesUntil(const std::function<bool(const std::vector<double>&)>& isEnough) {
    std::vector times{firstNoteSeconds};
    while (!isEnough(times)) times.push_back(times.back() + gapSeconds[times.size() % gapSeconds.size()]);
    return times;
}

// The first frame of an MP3 declares the length of the rest, and a decoder would stop there.
ByteView WithoutFirstFrame(ByteView mp3) {
    return mp3.subspan(1);
}

}  // namespace

std::filesystem::path PackagedAudio() {
    return BuildFolder() / "assets/tracks/turkish_march.mp3";
}

TrackData OwnSongs::WithNotes(int noteCount) {
    const auto times = NoteTimesUntil([&](const auto& notes) { return std::ssize(notes) == noteCount; });
    return {PackagedAudio(), Write(".mid", MakeNoteFile(times))};
}

TrackData OwnSongs::Lasting(double seconds) {
    const Bytes song = ReadFile(PackagedAudio());
    const double copies = seconds / DecodeMp3(song).Seconds();
    const ByteView frames = WithoutFirstFrame(song);
    Bytes audio(std::llround(copies * static_cast<double>(frames.size())));
    for (std::size_t i = 0; i < audio.size(); ++i) audio[i] = frames[i % frames.size()];

    const auto times = NoteTimesUntil([&](const auto& notes) { return notes.back() >= seconds; });
    return {Write(".mp3", audio), Write(".mid", MakeNoteFile(times))};
}

std::string OwnSongs::Write(const std::string& extension, ByteView content) {
    const std::filesystem::path path = folder.Path() / (std::to_string(++fileCount) + extension);
    ReplaceFile(path, content);
    return path;
}
