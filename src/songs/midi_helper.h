// Turns a song's note file, plain MIDI or an encrypted content file, into the note list that gameplay plays.
#pragma once

#include <limits>
#include <optional>

#include "base/event.h"
#include "base/files.h"
#include "data/file_status.h"
#include "data/records/track.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "songs/midi_data.h"

// Every operation calls its callback exactly once. Without an instance, that is with a failure.
class MidiHelper : public Component, public SingleInstance<MidiHelper> {
public:
    // The meaning of a track's `midiType`: a plain MIDI file, or the difficulty at which a content file is read.
    struct MidiType {
        enum : int { Default = -1, SuperEasy, Easy, Normal, Advanced, SuperHard };
    };
    enum class Status { Error = -1, Loading, Loaded, AnalyzeProcess, Created };

    // The list is empty unless the status is Success.
    using NotesCallback = std::function<void(FileStatus, const std::vector<NoteData>&)>;

    float deltaTimeSkip = 0.125f;  // The smallest gap between two notes, in seconds.
    float gameBeginTime = 3;       // The earliest note, in seconds.
    float totalPointScale = 0.1f;
    float comboPointScale = 0.05f;

    // Nothing raises it.
    static Event<float>& OnProcessChanged();

    // These report Success or Fail. `fileName` is a packaged resource, such as "tracks/ID.mid". Notes after
    // `songSeconds`, where the audio ends, are left out.
    static constexpr float wholeFile = std::numeric_limits<float>::infinity();
    static Task DoLoadMidi(NotesCallback actionOnLoad, std::string fileName, int midiType, bool isAsync = true,
                           float songSeconds = wholeFile);
    static void GetNotesDefault(const NotesCallback& actionOnDone, int midiType, ByteView data,
                                float songSeconds = wholeFile);
    static void GetNotesVelmora(const NotesCallback& actionOnDone, int midiType, ByteView data,
                                float songSeconds = wholeFile);
    static void GetNotesFromBytes(const NotesCallback& actionOnLoad, ByteView bytes, int midiType,
                                  float songSeconds = wholeFile);

    // These also pass on the file loader's failures. A resource's `fileName` lies within "tracks/".
    static Task DoLoadMidiResource(NotesCallback actionOnLoad, std::string fileName, int midiType, bool isAsync = true);
    static Task DoLoadMidiOnline(NotesCallback actionOnLoad, std::string urlMidi, std::string fileName, int midiType);
    static Task DoLoadMidiOffline(NotesCallback actionOnLoad, std::string path, int midiType);

    // The difficulty survey.
    static Task GetNoteDatas(TrackPtr track, std::function<void(const std::vector<NoteData>&)> notes);
    static Task CaculateMidiData(TrackPtr track, std::function<void(std::optional<MidiData>)> result);

    // Does nothing; MidiCreator makes note files from audio.
    static void AudioClipToMidiFile(const std::function<void(bool)>& /*onDone*/, const AudioClipPtr& /*audioClip*/) {}

    // The accessors throw without an instance. A failed load leaves the last song's values.
    static float DeltaTimeSkip() { return Live().deltaTimeSkip; }
    static void SetDeltaTimeSkip(float seconds) { Live().deltaTimeSkip = seconds; }
    static float GameBeginTime() { return Live().gameBeginTime; }
    static void SetGameBeginTime(float seconds) { Live().gameBeginTime = seconds; }
    static float MinDeltaTime() { return Live().minDeltaTime; }
    static void SetMinDeltaTime(float seconds) { Live().minDeltaTime = seconds; }
    static const std::vector<NoteData>& NoteDatas() { return Live().noteDatas; }
    static const std::vector<NoteComboData>& NoteComboDatas() { return Live().noteComboDatas; }
    static void SetNoteDatas(std::vector<NoteData> notes);
    static void ResetData();

private:
    void OnCreate() override { BecomeInstance(); }

    static MidiHelper& Live() { return *Ref(instance()); }

    float minDeltaTime = 1;
    std::vector<NoteData> noteDatas;
    std::vector<NoteComboData> noteComboDatas;
};
