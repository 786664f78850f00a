// Makes the note file of one of the player's own songs, by analysing its audio.
#pragma once

#include "base/event.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "songs/import/note_picker.h"
#include "songs/import/own_song_file.h"

class AudioAnalyzer;
class Slider;
class Text;
class Toggle;

class MidiCreator : public Component, public SingleInstance<MidiCreator> {
public:
    NotePicker picker;
    // When absent, the one on its own object, which is added if need be.
    Ref<AudioAnalyzer> analyzer;

    // The tuning panel of debug mode. Any of it may be absent.
    Ref<SceneObject> controlPanel;
    Ref<Toggle> togglecontrolPanel;
    Ref<Toggle> toggleOnset;
    Ref<Slider> sliderOnset;
    Ref<Text> labelOnset;
    Ref<Toggle> toggleChroma;
    Ref<Slider> sliderChroma;
    Ref<Text> labelChroma;
    Ref<Toggle> toggleBeat;
    Ref<Text> status;

    // Writes the clip's name + ".mid" into the data folder when the song gives more than `totalNotes` notes. Reports
    // once: Success, Fail or IOException. The component's object must stay active meanwhile.
    static void CreatMidiFile(MidiUtils::FileCallback result, AudioClipPtr audioClip, int totalNotes);

    static Event<float>& OnProcessChanged();
    static Event<const std::string&>& OnStatusChanged();

    // Of the last analysis.
    static const std::vector<NoteData>& NoteDatas();
    static int BPM();

    static bool IsDebugMode();
    // The scene binds this to the diagnostic switch.
    void DebugModeChanged(bool isOn);

private:
    void OnCreate() override;
    void BindTuningPanel();

    Task Create(MidiUtils::FileCallback result, AudioClipPtr clip, int totalNotes);
    Task Analyze(AudioClipPtr clip, std::vector<NoteData>* notes);

    std::string analysedName;
};
