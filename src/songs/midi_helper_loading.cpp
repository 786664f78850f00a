// The note loader's tasks: fetching a note file from wherever it lives, and the difficulty survey.
#include <fmt/core.h>

#include "base/number_format.h"
#include "data/www_helper.h"
#include "songs/midi_helper.h"
#include "songs/song_file_names.h"

namespace {

using Notes = std::vector<NoteData>;

// A file loader's callback that turns the bytes into notes, or passes the loader's failure on.
auto ReadNotes(MidiHelper::NotesCallback actionOnLoad, int midiType, float songSeconds = MidiHelper::wholeFile) {
    // The callback is moved into the lambda because the load may finish after ReadNotes has
    // returned. The trailing pack takes and ignores any further arguments a loader passes, so one
    // lambda fits the three loaders below.
    return [actionOnLoad = std::move(actionOnLoad), midiType, songSeconds](FileStatus status, const Bytes& bytes,
                                                                           const auto&...) {
        if (status == FileStatus::Success) {
            return MidiHelper::GetNotesFromBytes(actionOnLoad, bytes, midiType, songSeconds);
        }
        // A failed load still calls back, with its own status and an empty list, so the caller is
        // not left waiting.
        Call(actionOnLoad, status, Notes());
    };
}

// Needs notes and also the helper instance, which holds the two scales; if one is missing it logs
// and gives no result. SurveyNotes sees only the notes, so the track's index and id are filled in
// afterwards.
std::optional<MidiData> Survey(const Track& track, const Notes& notes) {
    const MidiHelper* helper = MidiHelper::instance();
    if (notes.empty() || !helper) {
        Console::Error(track.id + " notes NULL or EMPTY");
        Console::Error("CaculateMidiDifficult: there are no notes to score");
        return std::nullopt;
    }
    MidiData song = SurveyNotes(notes, helper->totalPointScale, helper->comboPointScale);
    song.index = track.index;
    song.id = track.id;
    Console::Log(fmt::format("{} - {} point: {}\n{}", FormatNumber(track.index, "#00"), track.id,
                             FormatNumber(song.totalPoint * helper->totalPointScale, "0"), song.log));
    return song;
}

}  // namespace

Task MidiHelper::DoLoadMidi(NotesCallback actionOnLoad, std::string fileName, int midiType, bool /*isAsync*/,
                            float songSeconds) {
    // A resource that cannot be loaded reports Fail, and no other status.
    return WWWHelper::DoLoadResourceAsync<Bytes>(std::move(fileName),
                                                 ReadNotes(std::move(actionOnLoad), midiType, songSeconds));
}

Task MidiHelper::DoLoadMidiResource(NotesCallback actionOnLoad, std::string fileName, int midiType, bool isAsync) {
    return DoLoadMidi(std::move(actionOnLoad), "tracks/" + fileName, midiType, isAsync);
}

Task MidiHelper::DoLoadMidiOnline(NotesCallback actionOnLoad, std::string urlMidi, std::string fileName, int midiType) {
    return WWWHelper::DoGetFile<Bytes>(std::move(urlMidi), std::move(fileName),
                                       ReadNotes(std::move(actionOnLoad), midiType));
}

Task MidiHelper::DoLoadMidiOffline(NotesCallback actionOnLoad, std::string path, int midiType) {
    return WWWHelper::DoLoadFileWWW<Bytes>(std::move(path), ReadNotes(std::move(actionOnLoad), midiType));
}

// The track's urlMidi picks the source: empty means the packaged file, a download address the
// online one, and anything else is taken as a path on the device. For the id "song1" the first two
// use "song1.mid", which DoLoadMidiResource turns into "tracks/song1.mid".
Task MidiHelper::GetNoteDatas(TrackPtr track, std::function<void(const Notes&)> notes) {
    // The status is dropped here, so a failed load shows only as an empty list.
    const NotesCallback passOn = [notes = std::move(notes)](FileStatus, const Notes& loaded) { Call(notes, loaded); };
    const std::string fileName = CachedNotesName(track->id);
    if (track->urlMidi.empty()) return DoLoadMidiResource(passOn, fileName, track->midiType);
    if (WWWHelper::IsDownloadAddress(track->urlMidi)) {
        return DoLoadMidiOnline(passOn, track->urlMidi, fileName, track->midiType);
    }
    return DoLoadMidiOffline(passOn, track->urlMidi, MidiType::Default);
}

// The lambda holds its own copies of track and result, since it can run after this call has
// returned. A failed load calls result too, with the nullopt that Survey gives for an empty list.
Task MidiHelper::CaculateMidiData(TrackPtr track, std::function<void(std::optional<MidiData>)> result) {
    return GetNoteDatas(track, [track, result](const Notes& notes) { Call(result, Survey(*track, notes)); });
}
