/*
 * Takes a clip through analysis and note picking to a MIDI file, as a task spread over many
 * frames. CreatMidiFile checks the preconditions and starts Create, which waits for Analyze to
 * fill its note list and then either writes the file or reports a failure. Analyze polls the
 * worker once a frame and raises progress and status events. The tuning panel writes straight into
 * the picker's settings, which are read when an analysis starts and again when its notes are
 * picked.
 */
#include "songs/midi_creator.h"

#include <fmt/core.h>

#include "base/number_format.h"
#include "data/stall_timer.h"
#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene_object.h"
#include "songs/import/audio_analyzer.h"

namespace {

constexpr std::uint16_t ticksPerQn = 480;
constexpr std::uint32_t microsPerQn = 500'000;
constexpr float stallSeconds = 3;
constexpr const char* failedStatus = "Creat notes falied...!";

// Kept apart from the component so that the static accessors and events work without an instance.
struct CreatorState {
    std::vector<NoteData> noteDatas;
    int bpm = 0;
    bool isDebugMode = false;
    Event<float> onProcessChanged;
    Event<const std::string&> onStatusChanged;
};

CreatorState& State() {
    return Shared<CreatorState>();
}

void Announce(const std::string& status) {
    State().onStatusChanged.Raise(status);
}

// Empty when nothing that was heard makes a note.
std::vector<NoteData> PickNotes(const NotePicker& picker, std::span<const AnalysisTrack> tracks,
                                const std::string& clipName) {
    if (!tracks.empty()) Announce("Analyzing done... " + clipName);
    auto [notes, bpm] = picker.Pick(tracks);
    State().noteDatas = notes;
    // Without a beat track the picker returns no tempo, and the one from an earlier song stays.
    State().bpm = bpm.value_or(State().bpm);
    Announce(notes.empty() ? failedStatus : "Almost done... let's play...");
    return notes;
}

void BindSwitch(const Component& owner, Ref<Toggle> toggle, bool& setting) {
    if (!toggle) return;
    toggle->SetOn(setting);
    // The handler keeps a reference to the setting, which must therefore live as long as the
    // subscription. The settings bound here are fields of the owner's own picker.
    toggle->onValueChanged.Subscribe(owner, [&setting](bool isOn) { setting = isOn; });
}

void BindFilter(const Component& owner, Ref<Slider> slider, Ref<Text> label, const char* caption, float& filter) {
    if (!slider) return;
    const auto store = [label, caption, &filter](float value) {
        filter = value;
        if (label) label->text = caption + FormatNumber(value, "0.00");
    };
    slider->SetValue(filter);
    // Called by hand because the handler is not subscribed yet. Without this the label would show
    // no value until the slider is first moved.
    store(filter);
    slider->onValueChanged.Subscribe(owner, store);
}

}  // namespace

void MidiCreator::OnCreate() {
    BecomeInstance();
    if (!analyzer) analyzer = Object().GetOrAdd<AudioAnalyzer>();
    State().noteDatas.clear();
    BindTuningPanel();
}

void MidiCreator::BindTuningPanel() {
    BindSwitch(*this, toggleOnset, picker.getNoteByOnset);
    BindSwitch(*this, toggleChroma, picker.getNoteByChroma);
    BindSwitch(*this, toggleBeat, picker.getNoteByBeat);
    BindFilter(*this, sliderOnset, labelOnset, "Onset: ", picker.onsetStrengthFilter);
    BindFilter(*this, sliderChroma, labelChroma, "Chroma: ", picker.chromaLengthFilter);

    if (controlPanel && togglecontrolPanel) {
        // The panel starts hidden even in debug mode. There the toggle that opens it is visible.
        controlPanel->SetActive(false);
        togglecontrolPanel->Object().SetActive(IsDebugMode());
        togglecontrolPanel->onValueChanged.Subscribe(*this, [this](bool isOn) { controlPanel->SetActive(isOn); });
    }
    OnStatusChanged().Subscribe(*this, [this](const std::string& text) {
        if (status && IsDebugMode()) status->text = text;
    });
}

void MidiCreator::DebugModeChanged(bool isOn) {
    State().isDebugMode = isOn;
    if (controlPanel) controlPanel->SetActive(isOn);
    if (!togglecontrolPanel) return;
    togglecontrolPanel->SetOnSilently(isOn);
    togglecontrolPanel->Object().SetActive(isOn);
}

void MidiCreator::CreatMidiFile(MidiUtils::FileCallback result, AudioClipPtr audioClip, int totalNotes) {
    MidiCreator* creator = instance();
    // The task runs on the component, so it needs a live instance on an active object. Otherwise
    // the callback gets its failure at once, before any task starts.
    if (!creator || !creator->Object().IsActiveInScene() || !audioClip) return Call(result, "", FileStatus::Fail);
    creator->StartTask(creator->Create(std::move(result), std::move(audioClip), totalNotes));
}

// Result and clip are taken by value because the coroutine outlives the call that started it.
Task MidiCreator::Create(MidiUtils::FileCallback result, AudioClipPtr clip, int totalNotes) {
    std::vector<NoteData> notes;
    // Analyze writes through this pointer into the frame of this coroutine, so it must be awaited
    // before the list goes out of scope. After a failed analysis the list is still empty.
    auto analysis = Analyze(clip, &notes);
    co_await analysis;

    // Strictly more: with a minimum of 20, a song of 20 notes fails and one of 21 is written. With
    // 0, an empty list still fails.
    if (std::ssize(notes) > totalNotes) {
        // This call reports to the callback itself, on success and on failure, so the task must
        // return without calling it again.
        MidiUtils::ConvertToFileMidi(notes, clip->Name() + ".mid", result, ticksPerQn, microsPerQn);
        co_return;
    }
    const std::string reason = fmt::format("Notes is NULL or EMPTY or LOWER than {} notes require", totalNotes);
    Console::Error(reason);
    Announce(reason);
    Call(result, "", FileStatus::Fail);
}

Task MidiCreator::Analyze(AudioClipPtr clip, std::vector<NoteData>* notes) {
    Announce("Start analyzing... " + clip->Name());
    co_await EndOfFrame;
    while (clip->IsLoading()) co_await NextFrame;

    // A second task that gets here overwrites the name and replaces the job. The first task goes
    // on polling the new job and finds out by the name afterwards.
    analysedName = clip->Name();
    analyzer->Analyze(*clip, picker.Request());
    StallTimer stall(stallSeconds);
    while (!analyzer->IsDone()) {
        const float progress = analyzer->Progress();
        // Progress that stands still for too long ends the wait. The job is then still unfinished,
        // which the check after the loop turns into the failed status.
        if (stall.HasStalled(progress)) break;
        OnProcessChanged().Raise(progress);
        Announce(fmt::format("Analyzing... {}%", static_cast<int>(progress * 100)));
        co_await NextFrame;
    }
    // When another song has taken over the analyser meanwhile, its notes must not end up in this song's file.
    if (!analyzer->IsDone() || analysedName != clip->Name()) {
        Announce(failedStatus);
        co_return;
    }
    *notes = PickNotes(picker, analyzer->Tracks(), clip->Name());
}

Event<float>& MidiCreator::OnProcessChanged() {
    return State().onProcessChanged;
}

Event<const std::string&>& MidiCreator::OnStatusChanged() {
    return State().onStatusChanged;
}

const std::vector<NoteData>& MidiCreator::NoteDatas() {
    return State().noteDatas;
}

int MidiCreator::BPM() {
    return State().bpm;
}

bool MidiCreator::IsDebugMode() {
    return State().isDebugMode;
}
