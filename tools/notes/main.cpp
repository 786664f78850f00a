// Prints the times of the notes that the game would play from a note file, in seconds, one a line.
#include <fmt/core.h>

#include "songs/midi_helper.h"
#include "support/headless_host.h"

namespace {

// As the game does, this reads a ".bin" file as a content file at the difficulty Easy.
std::vector<NoteData> LoadNotes(const std::filesystem::path& path) {
    const int midiType = path.extension() == ".bin" ? MidiHelper::MidiType::Easy : MidiHelper::MidiType::Default;

    HeadlessHost host;
    host.Launch([] { SceneObject::Create("MidiHelper").Add<MidiHelper>(); });
    const TaskHandle load = MidiHelper::instance()->StartTask(MidiHelper::DoLoadMidiOffline({}, path, midiType));
    host.RunUntil([&] { return !load.IsRunning(); });
    if (MidiHelper::NoteDatas().empty()) {
        const std::string reason = host.errors.empty() ? "the file is empty" : host.errors.front();
        throw std::runtime_error(fmt::format("No playable notes in {}: {}", path.string(), reason));
    }
    return MidiHelper::NoteDatas();
}

}  // namespace

int main(int count, char** arguments) {
    try {
        if (count != 2) throw std::runtime_error("Usage: notes FILE (a MIDI file, or a content file ending in .bin)");
        for (const NoteData& note : LoadNotes(arguments[1])) fmt::print("{:.4f}\n", note.atTime);
        if (std::fflush(stdout) != 0) throw std::runtime_error("Cannot write the times");
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "notes: {}\n", failure.what());
        return 1;
    }
}
