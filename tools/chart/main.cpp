// Makes a note file from an MP3, as the track editor does for the player's own songs.
#include <fstream>

#include <fmt/core.h>

#include "songs/midi_creator.h"
#include "support/headless_host.h"

namespace {

// What the track editor asks for.
constexpr int tooFewNotes = 50;

AudioClipPtr LoadClip(HeadlessHost& host, const std::filesystem::path& path) {
    AudioClipPtr clip = AudioClip::FromFile(path);
    host.RunUntil([&] { return !clip->IsLoading(); });
    if (!clip->Error().empty()) throw std::runtime_error(fmt::format("{}: {}", path.string(), clip->Error()));
    clip->SetName("chart");
    return clip;
}

// Written in place, since renaming a draft over it would replace a link, a pipe or a device.
void WriteOutput(const std::filesystem::path& path, ByteView content) {
    std::ofstream file(path, std::ios::binary);
    file << AsText(content) << std::flush;
    if (!file) throw std::runtime_error("Cannot write " + path.string());
}

void Chart(const std::filesystem::path& audio, const std::filesystem::path& output) {
    HeadlessHost host;
    host.Launch([] { SceneObject::Create("MidiCreator").Add<MidiCreator>(); });

    std::string made;
    std::optional<FileStatus> outcome;
    const auto record = [&](const std::string& path, FileStatus status) {
        made = path;
        outcome = status;
    };
    MidiCreator::CreatMidiFile(record, LoadClip(host, audio), tooFewNotes);
    host.RunUntil([&] { return outcome.has_value(); });

    const std::size_t noteCount = MidiCreator::NoteDatas().size();
    if (outcome == FileStatus::Fail) {
        throw std::runtime_error(
            fmt::format("{}: {} notes found, and a song needs more than {}", audio.string(), noteCount, tooFewNotes));
    }
    if (outcome != FileStatus::Success) throw std::runtime_error(host.errors.at(0));
    WriteOutput(output, ReadFile(made));
    fmt::print("{} notes\n", noteCount);
}

}  // namespace

int main(int count, char** arguments) {
    try {
        if (count != 3) throw std::runtime_error("Usage: chart AUDIO.mp3 OUT.mid");
        Chart(arguments[1], arguments[2]);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "chart: {}\n", failure.what());
        return 1;
    }
}
