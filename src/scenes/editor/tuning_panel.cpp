/*
 * Builds the sheet of detector rows and the round switch that opens it. The two are siblings in
 * `screen`, and nothing here reacts to them: the controls are stored in the fields of `creator`,
 * which has to act on them.
 */
#include "scenes/editor/tuning_panel.h"

#include "scenes/kit/controls.h"
#include "songs/midi_creator.h"

namespace {

constexpr float rowHeight = 52;

struct Detector {
    Toggle& toggle;
    Text& label;
    SceneObject& row;
};

Detector DetectorRow(SceneObject& sheet, const std::string& name, int position) {
    // Rows are centred 42, 94 and 146 below the sheet's top, so the three cover 16 to 172 of its
    // 236. The status label at the bottom needs 12 to 56 of the 64 left, so a fourth row would run
    // into it.
    const float down = 42 + rowHeight * static_cast<float>(position);
    SceneObject& row = Box(sheet, name, Top(down, {Theme::contentWidth - 40, rowHeight}));
    Text& label = Label(row, name + "Label", Left(0, {150, 32}), Theme::item.At(19).Left(), name);
    return {Switch(row, name + "Switch", Right(0, {70, rowHeight})), label, row};
}

Slider& Filter(const Detector& detector) {
    return SliderBar(detector.row, detector.row.name + "Slider", Left(150, {206, rowHeight}));
}

}  // namespace

void BuildTuningPanel(SceneObject& screen, MidiCreator& creator) {
    Image& surface =
        Shape(screen, "TuningPanel", Bottom(330, {Theme::contentWidth, 236}), Theme::well, Theme::cornerRadius);
    // Shape() turns this off. Without it, a press between the controls would go through to what
    // lies behind the sheet.
    surface.blocksPointer = true;
    SceneObject& sheet = surface.Object();
    Shape(sheet, "Edge", Fill(), Theme::track, Theme::cornerRadius).borderWidth = 1.5f;
    creator.controlPanel = sheet;

    const Detector onset = DetectorRow(sheet, "Onset", 0);
    creator.toggleOnset = onset.toggle;
    creator.labelOnset = onset.label;
    creator.sliderOnset = Filter(onset);
    const Detector chroma = DetectorRow(sheet, "Chroma", 1);
    creator.toggleChroma = chroma.toggle;
    creator.labelChroma = chroma.label;
    creator.sliderChroma = Filter(chroma);
    creator.toggleBeat = DetectorRow(sheet, "Beat", 2).toggle;
    creator.status = Label(sheet, "TuningStatus", Bottom(34, {Theme::contentWidth - 40, 44}), Theme::detail.Wrapped());

    auto& toggle = Box(screen, "TuningSwitch", Bottom(68, Vec2(Theme::touchSize), -212)).Add<Toggle>();
    Disc(toggle.Object(), "Background", Fill(), Theme::glass);
    toggle.checkmark = WithAccent(Ring(toggle.Object(), "On", Fill(), Theme::ink, 3)).Object();
    Glyph(toggle.Object(), Icon::Tune, Fill(), 28);
    creator.togglecontrolPanel = toggle;
}
