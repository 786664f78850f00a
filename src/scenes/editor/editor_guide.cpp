/*
 * Polls the editor's fields each frame to tell which steps are done, and turns the progress
 * reported by MidiCreator into a row of bars that fills smoothly. Opening the editor picks the
 * heading and empties the row.
 */
#include "scenes/editor/editor_guide.h"

#include <algorithm>

#include "engine/frame_time.h"
#include "flow/editor/ui_stage_edit.h"
#include "flow/texts.h"
#include "scenes/kit/controls.h"
#include "songs/midi_creator.h"

namespace {

// A short song is analysed within a few frames, which nobody would see.
constexpr float fastestSweepSeconds = 0.6f;

bool IsFilled(const Ref<InputField>& field) {
    return !field->Value().empty();
}

}  // namespace

void EditorGuide::OnCreate() {
    MidiCreator::OnProcessChanged().Subscribe(*this, [this](float share) { analysed = share; });
    editor->onOpened.Subscribe(*this, [this] {
        heading->text = Localized(editor->IsNewSong() ? "AddYourSong" : "EditYourSong");
        editor->deleteButton->Object().SetActive(!editor->IsNewSong());
        shown = 0;
    });
}

bool EditorGuide::HasAudio() const {
    return IsFilled(editor->mp3Url);
}

bool EditorGuide::HasNotes() const {
    return IsFilled(editor->midUrl);
}

bool EditorGuide::HasName() const {
    return IsFilled(editor->title) && IsFilled(editor->id) && IsFilled(editor->index);
}

void EditorGuide::OnAfterUpdate() {
    if (!editor->IsCreatingNotes()) analysed = 0;
    const float goal = editor->IsCreatingNotes() ? analysed : HasNotes() ? 1 : 0;
    // Rises by at most a full row in 0.6 seconds, but falls to a lower goal at once.
    shown = std::min(goal, shown + Time::UnscaledDelta() / fastestSweepSeconds);

    const auto count = static_cast<float>(bars.size());
    float position = 0;
    for (const auto& bar : bars) {
        const Color lit = Lerp(Theme::coral, Theme::amber, position / count);
        // With 4 bars and shown at 0.6 the product is 2.4: two bars are fully lit, the third at
        // 0.4, the last not at all.
        bar->color = Lerp(Theme::track, lit, std::clamp(shown * count - position++, 0.f, 1.f));
    }
}
