#include "scenes/editor/editor_screen.h"

#include <cmath>

#include "scenes/editor/editor_guide.h"
#include "scenes/editor/tuning_panel.h"
#include "scenes/kit/panels.h"

namespace {

constexpr float inset = 20;
constexpr float innerWidth = Theme::contentWidth - 2 * inset;
constexpr float rowHeight = 50;
constexpr float gap = 10;
constexpr float halfWidth = (innerWidth - gap) / 2;

// A part of a row of a card, measured from the card's top and from its left inset.
Place Cell(float top, float left, float width) {
    return TopLeft({inset + left + width / 2, top + rowHeight / 2}, {width, rowHeight});
}

SceneObject& StepCard(SceneObject& column, EditorGuide& guide, int step, const std::string& title, float height) {
    SceneObject& card = Card(column, "Step" + std::to_string(step + 1), Sized(Theme::contentWidth, height)).Object();
    const Place badge = TopLeft({inset + 17, 33}, Vec2(34));
    Label(Ring(card, "Ring", badge, Theme::faintInk, 2).Object(), "Number", Fill(), Theme::action.At(18),
          std::to_string(step + 1));
    Text& tick = Badge(card, Icon::Check, badge);
    tick.style.size = 22;
    guide.steps[step].tick = tick.Object().Parent();
    Label(card, "Title", TopLeft({inset + 48 + 190, 33}, {380, 32}), Theme::action.Left(), title);
    return card;
}

Button& IconButton(SceneObject& parent, std::string name, const Place& place, const char* icon, const char* caption) {
    Button& button = PillButton(parent, std::move(name), place, "");
    CaptionOf(button).text = std::string(icon) + "  " + caption;
    if (place.sizeDelta.y <= rowHeight) CaptionOf(button).style.size = 18;
    return button;
}

SceneObject& Highlight(Button& button) {
    SceneObject& accent = WithAccent(Disc(button.Object(), "Highlight", Fill(), Theme::ink), -12).Object();
    accent.SetSiblingIndex(1);
    return accent;
}

InputField& Field(SceneObject& card, std::string name, const Place& place, const char* placeholder, float size = 19) {
    InputField& field = TextField(card, std::move(name), place);
    field.placeholder = placeholder;
    field.fontSize = size;
    return field;
}

InputField& PathField(SceneObject& card, std::string name, const Place& place, const char* placeholder) {
    InputField& field = Field(card, std::move(name), place, placeholder, 15);
    field.textColor = Theme::softInk;
    return field;
}

// Shaped like a waveform, though not the song's.
void NoteBars(SceneObject& card, EditorGuide& guide, float down) {
    constexpr int count = 44;
    SceneObject& row = Row(card, "NoteBars", {.place = Top(down, {innerWidth, 40}), .spacing = 5});
    for (int i = 0; i < count; ++i) {
        const auto x = static_cast<float>(i);
        const float height = 9 + 31 * std::abs(std::sin(x * 0.9f) * std::sin(x * 0.23f + 0.7f));
        guide.bars.emplace_back(Disc(row, "Bar", Sized(5, height), Theme::track));
    }
}

void AudioStep(SceneObject& column, UIStageEdit& editor, EditorGuide& guide) {
    SceneObject& card = StepCard(column, guide, 0, "Pick any song you love", 132);
    editor.browseMp3UrlButton = IconButton(card, "BrowseMp3Button", Cell(64, 0, halfWidth), Icon::Music, "Choose MP3");
    editor.mp3Url = PathField(card, "Mp3Field", Cell(64, halfWidth + gap, halfWidth), "or type its address");
    guide.steps[0].highlight = Highlight(*editor.browseMp3UrlButton);
}

void NotesStep(SceneObject& column, UIStageEdit& editor, EditorGuide& guide) {
    SceneObject& card = StepCard(column, guide, 1, "Turn it into a road", 244);
    NoteBars(card, guide, 82);
    editor.createMidiButton =
        IconButton(card, "CreateNotesButton", Cell(116, 0, innerWidth), Icon::Sparkles, "Create notes");
    editor.browseMidUrlButton =
        IconButton(card, "BrowseMidiButton", Cell(176, 0, halfWidth), Icon::FolderOpen, "Use a MIDI file");
    editor.midUrl = PathField(card, "MidiField", Cell(176, halfWidth + gap, halfWidth), "or type its address");
    guide.steps[1].highlight = Highlight(*editor.createMidiButton);
}

void NameStep(SceneObject& column, UIStageEdit& editor, EditorGuide& guide) {
    constexpr float wide = 300;
    constexpr float narrow = innerWidth - wide - gap;
    SceneObject& card = StepCard(column, guide, 2, "Give it a name", 230);
    const auto labelled = [&card](const std::string& name, const char* caption, float top, float left,
                                  float width) -> InputField& {
        const Place above = TopLeft({inset + left + 6 + width / 2, top - 12}, {width, 20});
        Label(card, name + "Label", above, Theme::caption.At(14).Left().In(Theme::softInk), caption);
        return Field(card, name + "Field", Cell(top, left, width), "");
    };
    editor.title = labelled("Title", "Title", 82, 0, wide);
    editor.index = labelled("Index", "Place in list", 82, wide + gap, narrow);
    editor.subTitle = labelled("Artist", "Artist", 162, 0, halfWidth);
    editor.id = labelled("Id", "Id", 162, halfWidth + gap, halfWidth);
}

void EditorBar(SceneObject& screen, UIStageEdit& editor, EditorGuide& guide) {
    SceneObject& bar = Box(screen, "TitleBar", TopBar(Theme::topBarHeight));
    const Vec2 size(Theme::touchSize);
    guide.heading = Label(bar, "EditorTitle", Sized(360, 44), Theme::title.At(28));
    RoundButton(
        bar, "EditorBackButton", Left(14, size), Icon::Back, [&editor] { editor.anim->Hide(); }, Emphasis::Bare);
    editor.deleteButton = RoundButton(bar, "DeleteSongButton", Right(14, size), Icon::Delete, {}, Emphasis::Bare);
}

}  // namespace

UIStageEdit& BuildTrackEditor(SceneObject& layer, MidiCreator& creator) {
    // As a popup, the back key closes it.
    UIAnimation& panel = ScreenPanel(layer, "TrackEditor", PanelRole::Popup);
    SceneObject& screen = panel.Object();
    auto& editor = screen.Add<UIStageEdit>();
    auto& guide = screen.Add<EditorGuide>();
    editor.anim = panel;
    guide.editor = editor;
    EditorBar(screen, editor, guide);

    const Place between = Fill({.top = Theme::topBarHeight, .bottom = 112});
    SceneObject& column = Column(screen, "Steps", {.place = between, .spacing = 14, .padding = {.top = 6}});
    AudioStep(column, editor, guide);
    NotesStep(column, editor, guide);
    NameStep(column, editor, guide);
    editor.info = Label(column, "EditorStatus", Sized(Theme::contentWidth, 72), Theme::detail.Wrapped());

    editor.saveButton = IconButton(screen, "SaveSongButton", Bottom(68, {330, 72}), Icon::Check, "Save song");
    guide.steps[2].highlight = Highlight(*editor.saveButton);
    BuildTuningPanel(screen, creator);
    return editor;
}
