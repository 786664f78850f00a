/*
 * Builds one row of the song list: a disc to the right or left of the centre line, texts at both
 * its sides, a line to another disc, and a button for editing. The parts are handed to
 * StageViewSnap, which knows the song. Layout is then kept up in two ways: whenever the card has
 * been rendered, the disc and the edit button move to their side, and in each frame the distance
 * from the list's centre sets the disc's size, its glow and the place of the texts.
 */
#include "scenes/menus/song_card.h"

#include <algorithm>
#include <cmath>

#include "data/www_helper.h"
#include "engine/render/canvas.h"
#include "engine/screen.h"
#include "flow/game_ui_manager.h"
#include "flow/song_list/line_rect_script.h"
#include "flow/song_list/stage_view_snap.h"
#include "scenes/kit/behaviours.h"
#include "scenes/kit/controls.h"

namespace {

// Also the distance over which a card gains or loses its focus, so a change alters both the
// spacing and the scaling.
constexpr float cardHeight = 156;
// From the screen's centre line to the disc's centre.
constexpr float zigZag = 100;
constexpr float restingDiscScale = 0.8f;
constexpr float textGap = 20;
constexpr float textWidth = 250;
// Two lines.
constexpr float tallestName = 70;

// Holds references to parts that the scene owns, so copies of it stay good for as long as the card
// exists.
struct SideTexts {
    SceneObject& column;
    Text& title;
    Text& status;
    SceneObject& note;
    Text& noteText;
};

// For the left side, both the text and the pivot are set to the right, and the other way round.
// The edge next to the disc thus stays in place whatever the length of the words, and the column
// grows evenly up and down.
SideTexts BuildTexts(SceneObject& parent, bool isLeft) {
    const auto aligned = [isLeft](Type type) { return isLeft ? type.Right() : type.Left(); };
    const Place place{.pivot = {isLeft ? 1 : 0, 0.5f}, .sizeDelta = {textWidth, 0}};
    SceneObject& column = Column(parent, isLeft ? "LeftTexts" : "RightTexts",
                                 {.place = place, .spacing = 3, .alignment = {isLeft ? 1 : 0, 0.5f}});

    SceneObject& note = Row(column, "Note", {.padding = {10, 10, 3, 3}, .sizesTexts = true});
    note.Get<LinearLayoutGroup>()->maxWidth = textWidth;
    Floating(Disc(note, "Pill", Fill(), Theme::coral).Object());
    Text& noteText = Label(note, "NoteText", Sized(0), Theme::caption.At(13).In(Theme::ink));

    SceneObject& title = Column(column, "Title", {.place = Sized(textWidth, 0)});
    Text& name = Label(title, "Name", Sized(0), aligned(Theme::title.At(28).Wrapped()));
    name.style.lineSpacing = 0.95f;
    name.style.minSize = 16;
    Text& artist = Label(title, "Artist", Sized(textWidth, 25), aligned(Theme::body.At(19)));
    Text& status = Label(column, "Status", Sized(textWidth, 24), aligned(Theme::caption.At(18).In(Theme::amber)));
    // The words are part of the card's button.
    name.blocksPointer = artist.blocksPointer = true;
    Text& source = Headline(title, name, artist);
    EveryFrame(title, [&name] {
        // Follows the name, which changes with the song. A name that needs 34 units gets 36; one
        // that needs 100 gets 70 and has to shrink, though not below the minimum size.
        name.Object().SetSize({textWidth, std::min(name.PreferredSize(textWidth).y + 2, tallestName)});
    });
    return {column, source, status, note, noteText};
}

// Gives the glow, whose alpha the caller sets in each frame.
Image& BuildDisc(SceneObject& parent, StageViewSnap& card) {
    card.imageGroup = Box(parent, "Disc");
    // Two nested objects, because two scales are at work: the outer one follows the focus, the
    // inner one is left to the beat. On a single object one would overwrite the other.
    SceneObject& disc = Box(*card.imageGroup, "Beat");
    card.scaleOnBeat = disc;
    Image& glow = Glow(disc, Fill(-52), Theme::coral);
    card.imageBackground = Disc(disc, "Background", Fill(1), Theme::well);
    card.imageInSide = Illustration(disc, "Inside", Fill(1), {});
    card.imageGradient = WithAccent(Ring(disc, "Ring", Fill(), Theme::ink, songRingWidth));
    // Counts on WithAccent having given the ring its gradient.
    card.imageUIGradient = card.imageGradient->Object().Get<GradientEffect>();
    card.numbText = Label(disc, "Number", Center({0, 12}, {104, 68}), Theme::display.At(54));
    card.imageRank = Illustration(disc, "Rank", Center({0, -36}, {84, 26}), {});
    card.isLockedIcon = Glyph(disc, "", Fill(), 48, Theme::faintInk);
    return glow;
}

// The line's own rectangle runs from centre to centre; what shows of it stops at the two rims.
void BuildConnector(SceneObject& body, StageViewSnap& card) {
    auto& line = Box(body, "Connector", Sized(0)).Add<LineRectScript>();
    card.line = line;
    Image& stroke = Shape(line.Object(), "Stroke", Fill(), Theme::track);
    EveryFrame(line.Object(), [&line, &stroke] {
        // A line without both ends is not drawn, and the return below keeps the missing end from
        // being used.
        stroke.SetEnabled(line.pointFrom && line.pointTo);
        if (!stroke.IsEnabled()) return;
        // The length of the transformed x axis, which includes the scales of all parents.
        const auto scaleOf = [](const SceneObject& object) { return glm::length(object.WorldMatrix().xAxis); };
        // A disc's radius at full size, in the line's own units. For a disc of 100 and a line at
        // scale 1 it is 50, and an end at scale 0.8 is cut back by 40.
        const float radius = songDiscSize / 2 / scaleOf(line.Object());
        Fill({.left = radius * scaleOf(*line.pointFrom), .right = radius * scaleOf(*line.pointTo)})
            .ApplyTo(stroke.Object());
    });
}

bool IsPlayersOwn(const Track& track) {
    // A published song still counts as the player's own if its audio is not a download, and so
    // does an unpublished one that is. Without an audio address the answer is no.
    const bool isCatalogueDownload = track.isPublished && WWWHelper::IsDownloadAddress(track.urlAudio);
    return !track.urlAudio.empty() && !isCatalogueDownload;
}

// 1 at the list's centre, and 0 from one card away.
float FocusOf(const StageViewSnap& card) {
    // Half a card away, at 78 units, gives 0.5.
    return Clamp01(1 - std::abs(card.Object().Position().y) / cardHeight);
}

float SideOf(const StageViewSnap& card) {
    // The disc moves away from its texts: with texts on the left it goes to the right, which is
    // positive.
    return card.HasTextsOnTheLeft() ? 1 : -1;
}

SceneObject& BuildEditButton(SceneObject& body, StageViewSnap& card) {
    // The call names no song, so the button may only show on the manager's current card.
    const auto edit = [] { GameUIManager::Current().EditStage(false); };
    SceneObject& button = RoundButton(body, "EditSongButton", Sized(52), Icon::Edit, edit).Object();
    Appear(button, 0.6f);
    ShowWhile(button, [&card] {
        // A focus above 0.9 means less than 15.6 units from the centre, so the button waits until
        // the list has nearly settled. The track is looked at last, and only for the current card.
        return GameUIManager::Current().curStageView == &card && FocusOf(card) > 0.9f && IsPlayersOwn(*card.track);
    });
    return button;
}

}  // namespace

void BuildSongCard(SceneObject& item) {
    item.SetSize({Screen::canvasWidth, cardHeight});
    auto& card = item.Add<StageViewSnap>();
    SceneObject& body = Box(item, "Body");
    body.Add<CanvasGroup>();
    // The first child, so that the line lies behind the disc. Nothing may come between it and the
    // button, whose place among the children matters.
    BuildConnector(body, card);

    // As the body's second child, it is where the loading card sets out from.
    card.button = TapArea(body, "SongButton", Sized(songDiscSize), [&card] { card.Click(); });
    Image& glow = BuildDisc(card.button->Object(), card);
    const SideTexts left = BuildTexts(card.button->Object(), true);
    const SideTexts right = BuildTexts(card.button->Object(), false);
    card.titleTextLeft = left.title;
    card.statusTextLeft = left.status;
    card.noteObjLeft = left.note;
    card.noteTextLeft = left.noteText;
    card.titleTextRight = right.title;
    card.statusTextRight = right.status;
    card.noteObjRight = right.note;
    card.noteTextRight = right.noteText;

    // The edit button is built once, when this handler is made, and not at each rendering.
    card.onRendered.Subscribe([&card, &edit = BuildEditButton(body, card)] {
        card.button->Object().SetAnchoredPosition({SideOf(card) * zigZag, 0});
        // On the outer side, away from the texts. Its centre is 44 units past the rim of a
        // full-sized disc, and with half its width of 26 that leaves a gap of 18.
        edit.SetAnchoredPosition({SideOf(card) * (zigZag + songDiscSize / 2 + 44), 0});
        for (const auto& status : {card.statusTextLeft, card.statusTextRight}) {
            // Takes the empty line out of the column, so that the other texts stay centred beside
            // the disc.
            if (status->text.empty()) status->Object().SetActive(false);
        }
    });
    // The text sides are copied, because the local variables end with this function.
    EveryFrame(body, [&card, &glow, left, right] {
        const float focus = FocusOf(card);
        // Half a card from the centre, the disc has a scale of 0.9.
        const float scale = Lerp(restingDiscScale, 1.0f, focus);
        card.imageGroup->SetLocalScale(scale);
        // Multiplied by the ring's alpha, so that a dimmed ring does not keep a bright glow: focus
        // 0.5 and a full ring give 0.375.
        glow.color.a = 0.75f * focus * card.imageGradient->color.a;
        // The texts are outside the scaled group, so they are moved instead, to stay 20 units from
        // the rim as the disc grows.
        const Vec2 besideTheDisc(scale * songDiscSize / 2 + textGap, 0);
        left.column.SetAnchoredPosition(-besideTheDisc);
        right.column.SetAnchoredPosition(besideTheDisc);
    });
}
