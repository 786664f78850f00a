#include "songs/import/own_song_file.h"

#include <fmt/core.h>

#include "data/www_helper.h"
#include "smf/channel_events.h"
#include "smf/meta_events.h"
#include "smf/midi_file_writer.h"

namespace MidiUtils {

using namespace Smf::Events;

namespace {

constexpr std::uint8_t channel = 0;
constexpr std::uint8_t velocity = 1;

Smf::MidiTrack TempoTrack(std::uint32_t microsPerQn) {
    Smf::MidiTrack track{.name = "Created_by_Pindrel"};
    track.messages.push_back(std::make_unique<TempoEvent>(0, microsPerQn));
    track.messages.push_back(std::make_unique<TimeSignature>(0, 0, 0, 1, 1));
    return track;
}

// Format 0 with two tracks, an empty time signature and no end-of-track events: not what the standard asks for, but
// what the files that players already have look like.
Bytes Encode(std::span<const NoteData> notes, std::uint16_t ticksPerQn, std::uint32_t microsPerQn) {
    std::vector<Smf::MidiTrack> tracks;
    tracks.push_back(TempoTrack(microsPerQn));
    tracks.push_back(ConvertToMidiTrack(notes, ticksPerQn, microsPerQn));

    Bytes content;
    Smf::MidiFileWriter::WriteSMF({Smf::MidiFormat::Single, std::move(tracks), ticksPerQn}, content);
    return content;
}

}  // namespace

Smf::MidiTrack ConvertToMidiTrack(std::span<const NoteData> data, std::uint16_t ticksPerQn, std::uint32_t microsPerQn) {
    Smf::MidiTrack track{.name = "Track_of_Pindrel"};
    for (const NoteData& note : data) {
        // The note's time is cut to whole ticks, not its gap, whose lost fractions would add up along the song.
        const auto tick = static_cast<std::int64_t>(double{note.atTime} * 1e6 / microsPerQn * ticksPerQn);
        track.messages.push_back(
            std::make_unique<NoteOnEvent>(tick - track.totalTicks, channel, note.noteKey, velocity));
        track.totalTicks = tick;
    }
    return track;
}

void ConvertToFileMidi(std::span<const NoteData> data, const std::string& fileName, const FileCallback& result,
                       std::uint16_t ticksPerQn, std::uint32_t microsPerQn) {
    const std::string path = WWWHelper::FileNameToPath(fileName);
    try {
        if (path.empty()) throw std::runtime_error("A note file cannot be called " + fileName);
        ReplaceFile(path, Encode(data, ticksPerQn, microsPerQn));
    } catch (const std::exception& failure) {
        Console::Error(failure.what());
        return Call(result, "", FileStatus::IOException);
    }
    Call(result, path, FileStatus::Success);
    Console::Log(fmt::format("Create file {} success True\n{}", fileName, path));
}

}  // namespace MidiUtils
