/*
 * Builds the file's timing from its parsed tracks. The constructor checks its input first, then
 * ProcessTempoMap reads the tempo from the first track and times the notes of one chosen track.
 */
#include "smf/midi_file.h"

#include <algorithm>
#include <stdexcept>

#include "smf/channel_events.h"

namespace Smf {

namespace {

std::size_t BusiestTrack(const std::vector<MidiTrack>& tracks) {
    std::vector<std::size_t> noteCounts;
    noteCounts.reserve(tracks.size());
    for (const MidiTrack& track : tracks) noteCounts.push_back(track.MessagesOf<Events::NoteOnEvent>().size());
    // The first maximum wins: note counts of 3, 9 and 9 give index 1.
    return std::ranges::max_element(noteCounts) - noteCounts.begin();
}

}  // namespace

MidiFile::MidiFile(MidiFormat format, std::vector<MidiTrack> tracks, std::uint16_t ticksPerQn)
    : format(format), tracks(std::move(tracks)), ticksPerQn(ticksPerQn) {
    // The parameter has been moved from, so the check must name the member.
    if (this->tracks.empty()) throw std::invalid_argument("No tracks provided to Midi File");
    if (ticksPerQn == 0) throw std::invalid_argument("A quarter note must last at least one tick");
    duration = ProcessTempoMap();
}

const MidiTrack* MidiFile::GetTrackByName(std::string_view name) const {
    const auto found = std::ranges::find(tracks, name, &MidiTrack::name);
    // The pointer leads into this file's tracks and must not outlive them.
    return found == tracks.end() ? nullptr : &*found;
}

double MidiFile::ProcessTempoMap() {
    const TempoMap map(tracks.front(), ticksPerQn);
    tempoTimeSigMap = map.Entries();
    noteTrack = BusiestTrack(tracks);
    // Uses noteTrack, which must be set by then.
    return map.TimeNotes(tracks[noteTrack]);
}

}  // namespace Smf
