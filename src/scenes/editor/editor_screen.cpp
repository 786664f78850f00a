/*
 * Builds the track editor as a popup: a title bar, three numbered step cards, a status line and a
 * save button. The building functions store the controls they make in UIStageEdit, while
 * EditorGuide reads those same fields to say which steps are done. Small predicates over the guide
 * then show the ticks and move the accent from button to button. They hold references to the
 * guide, which therefore has to exist before the cards are built.
 */
#include "scenes/editor/editor_screen.h"

#include <cmath>

#include "base/text.h"
#include "flow/texts.h"
#include "scenes/editor/editor_guide.h"
#include "scenes/editor/tuning_panel.h"
#include "scenes/kit/behaviours.h"
#include "scenes/kit/panels.h"

namespace {

constexpr float inset = 20;
constexpr float innerWidth = Theme::contentWidth - 2 * inset;
constexpr float rowHeight = 50;
constexpr float gap = 10;
constexpr float halfWidth = (innerWidth - gap) / 2;

// A part of a row of a card, measured from the card's top and from its left inset.
Place Cell(float top, float left, float width) {
    // The position is the cell's centre, hence the halves: a top of 64 puts the centre at 89.
    return TopLeft({inset + left + width / 2, top + rowHeight / 2}, {width, rowHeight});
}

// The ring with the number and the tick share one place; the tick is shown only while isDone
// holds. The title starts 48 past the inset, which clears the ring's 34 by 14.
SceneObject& StepCard(SceneObject& column, int number, const char* key, float height, std::function<bool()> isDone) {
    SceneObject& card = Card(column, "Step" + std::to_string(number), Sized(Theme::contentWidth, height)).Object();
    const Place badge = TopLeft({inset + 17, 33}, Vec2(34));
    Label(Ring(card, "Ring", badge, Theme::faintInk, 2).Object(), "Number", Fill(), Theme::action.At(18),
          std::to_string(number));
    Text& tick = Badge(card, Icon::Check, badge);
    tick.style.size = 22;
    Appear(*tick.Object().Parent(), 0.5f);
    ShowWhile(*tick.Object().Parent(), std::move(isDone));
    LocalizedLabel(card, key, TopLeft({inset + 48 + 190, 33}, {380, 32}), Theme::action.Left());
    return card;
}

// Writes its text on each enabling, so a caption looked up in another language appears the next
// time it is shown. It keeps the bare pointers, so both strings must outlive it, as literals do.
class IconCaption final : public Component {
public:
    IconCaption(const char* icon, const char* key) : icon(icon), key(key) {}

private:
    void OnEnable() override { Object().Get<Text>()->text = std::string(icon) + "  " + Localized(key); }

    const char* icon;
    const char* key;
};

Button& IconButton(SceneObject& parent, std::string name, const Place& place, const char* icon, const char* key) {
    // The caption is left empty here because IconCaption fills it in.
    Button& button = PillButton(parent, std::move(name), place, "");
    CaptionOf(button).Object().Add<IconCaption>(icon, key);
    // Buttons no taller than a row get the smaller type; the save button, 72 high, keeps the size
    // PillButton gave it.
    if (place.sizeDelta.y <= rowHeight) CaptionOf(button).style.size = 18;
    return button;
}

std::string ShortName(std::string_view name) {
    constexpr std::size_t longest = 22;
    // Counts UTF-16 units: a name of 30 is cut to 21 and the ellipsis makes it 22 again, while one
    // of exactly 22 stays whole.
    return Utf16Length(name) <= longest ? std::string(name) : CutToUtf16Length(name, longest - 1) + "…";
}

// Until it is edited it shows the file's name alone, since only the start of a whole path would fit.
InputField& PathField(SceneObject& card, std::string name, const Place& place) {
    constexpr Type type = Theme::detail.At(16).Left();
    InputField& field = TextField(card, name, place, "OrTypeItsAddress");
    field.fontSize = type.size;
    Text& fileName = Label(Box(card, name + "File", place), "Name", Fill({.left = field.inset, .right = 12}), type);
    EveryFrame(field.Object(), [&field, &fileName] {
        const std::string_view path = field.Value();
        // Field and label lie in the same place and take turns: unselected, the field's own text
        // is clear and the label shows the short name; selected, the label is empty.
        field.textColor = field.IsSelected() ? Theme::ink : Theme::clear;
        // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole text is kept.
        // For "music/a.mp3" it leaves "a.mp3".
        fileName.text = field.IsSelected() ? "" : ShortName(path.substr(path.rfind('/') + 1));
    });
    return field;
}

// Shaped like a waveform, though not the song's.
void NoteBars(SceneObject& card, EditorGuide& guide, float down) {
    constexpr int count = 44;
    SceneObject& row = Row(card, "NoteBars", {.place = Top(down, {innerWidth, 40}), .spacing = 5});
    for (int i = 0; i < count; ++i) {
        const auto x = static_cast<float>(i);
        // The product of the sines lies between 0 and 1 once made absolute, so heights run from 9
        // to at most 40, the height of the row. The first bar, at x = 0, is exactly 9.
        const float height = 9 + 31 * std::abs(std::sin(x * 0.9f) * std::sin(x * 0.23f + 0.7f));
        // Added from left to right, the order in which the guide lights them.
        guide.bars.emplace_back(Disc(row, "Bar", Sized(5, height), Theme::track));
    }
}

void AudioStep(SceneObject& column, UIStageEdit& editor, EditorGuide& guide) {
    SceneObject& card = StepCard(column, 1, "PickASong", 132, [&guide] { return guide.HasAudio(); });
    editor.browseMp3UrlButton = IconButton(card, "BrowseMp3Button", Cell(64, 0, halfWidth), Icon::Music, "ChooseMp3");
    editor.mp3Url = PathField(card, "Mp3Field", Cell(64, halfWidth + gap, halfWidth));
    AccentWhile(*editor.browseMp3UrlButton, [&guide] { return !guide.HasAudio(); });
}

void NotesStep(SceneObject& column, UIStageEdit& editor, EditorGuide& guide) {
    SceneObject& card = StepCard(column, 2, "TurnItIntoARoad", 244, [&guide] { return guide.HasNotes(); });
    NoteBars(card, guide, 82);
    editor.createMidiButton =
        IconButton(card, "CreateNotesButton", Cell(116, 0, innerWidth), Icon::Sparkles, "CreateNotes");
    editor.browseMidUrlButton =
        IconButton(card, "BrowseMidiButton", Cell(176, 0, halfWidth), Icon::FolderOpen, "UseAMidiFile");
    editor.midUrl = PathField(card, "MidiField", Cell(176, halfWidth + gap, halfWidth));
    // The accent follows the next step: choosing audio while there is none, then creating notes,
    // then saving. The three conditions exclude one another, so one button has it at a time.
    AccentWhile(*editor.createMidiButton, [&guide] { return guide.HasAudio() && !guide.HasNotes(); });
}

void NameStep(SceneObject& column, UIStageEdit& editor, EditorGuide& guide) {
    constexpr float wide = 300;
    constexpr float narrow = innerWidth - wide - gap;
    SceneObject& card = StepCard(column, 3, "GiveItAName", 230, [&guide] { return guide.HasName(); });
    const auto labelled = [&card](const std::string& name, const char* key, float top, float left,
                                  float width) -> InputField& {
        // The label is 20 high and centred 12 above the field, so it ends 2 short of it. For the
        // lower row, at 162, it begins at 140, 8 below the end of the upper fields at 132.
        const Place above = TopLeft({inset + left + 6 + width / 2, top - 12}, {width, 20});
        LocalizedLabel(card, key, above, Theme::caption.At(14).Left().In(Theme::softInk));
        InputField& field = TextField(card, name + "Field", Cell(top, left, width));
        field.fontSize = 19;
        return field;
    };
    editor.title = labelled("Title", "SongTitle", 82, 0, wide);
    editor.index = labelled("Index", "PlaceInList", 82, wide + gap, narrow);
    // HasName does not ask for the artist, so the step counts as done without one.
    editor.subTitle = labelled("Artist", "SongArtist", 162, 0, halfWidth);
    editor.id = labelled("Id", "SongId", 162, halfWidth + gap, halfWidth);
}

void EditorBar(SceneObject& screen, UIStageEdit& editor, EditorGuide& guide) {
    SceneObject& bar = Box(screen, "TitleBar", TopBar(Theme::topBarHeight));
    const Vec2 size(Theme::touchSize);
    guide.heading = Label(bar, "EditorTitle", Sized(360, 44), Theme::title.At(28));
    // The panel is looked up through the editor when the button is pressed, not when it is built.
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
    // The guide follows this reference without checking it, and the fields behind it too, so the
    // steps below must have filled them before the first frame's update.
    guide.editor = editor;
    EditorBar(screen, editor, guide);

    const Place between = Fill({.top = Theme::topBarHeight, .bottom = 112});
    SceneObject& column = Column(screen, "Steps", {.place = between, .spacing = 14, .padding = {.top = 6}});
    AudioStep(column, editor, guide);
    NotesStep(column, editor, guide);
    NameStep(column, editor, guide);
    editor.info = Label(column, "EditorStatus", Sized(Theme::contentWidth, 72), Theme::detail.Wrapped());

    editor.saveButton = IconButton(screen, "SaveSongButton", Bottom(68, {330, 72}), Icon::Check, "SaveSong");
    AccentWhile(*editor.saveButton, [&guide] { return guide.HasAudio() && guide.HasNotes(); });
    BuildTuningPanel(screen, creator);
    return editor;
}
