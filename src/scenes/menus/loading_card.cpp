/*
 * Builds the loading card: a plain object that can be moved and scaled, with a fading overlay in
 * it whose disc, ring and labels are handed to UILoadGame. The captions and the curtain are not
 * told when to show; they watch the card's place, scale, activity and alpha themselves.
 */
#include "scenes/menus/loading_card.h"

#include "data/game_state.h"
#include "engine/render/canvas.h"
#include "flow/play/ui_load_game.h"
#include "scenes/kit/behaviours.h"
#include "scenes/kit/panels.h"
#include "scenes/menus/song_card.h"

namespace {

void BuildProgressDisc(SceneObject& parent, UILoadGame& overlay) {
    SceneObject& disc = Box(parent, "Disc");
    overlay.transformScale = disc;
    Glow(disc, Fill(-52), Theme::coral.WithAlpha(0.75f));
    // One unit smaller than the ring, so that its rim stays hidden beneath it.
    Disc(disc, "Background", Fill(1), Theme::well);
    Ring(disc, "Track", Fill(), Theme::track, songRingWidth);
    overlay.imageTimer = WithAccent(Ring(disc, "Progress", Fill(), Theme::ink, songRingWidth));
    overlay.imageTimer->fill = Image::Fill::Radial;
    overlay.percentLabel = Label(disc, "Percent", Sized(116, 52), Theme::display.At(36));
}

// They wait for the card to arrive, because on its way they would cross the list's own texts.
void BuildCaptions(SceneObject& parent, SceneObject& card, UILoadGame& overlay) {
    constexpr float width = 350;
    SceneObject& captions = Box(parent, "Captions");
    Appear(captions);
    // Arrived means less than one unit from the centre, so (0.6, 0.6), about 0.85 away, counts.
    // The scale is tested as well, so that a card still small does not bring the captions out.
    ShowWhile(captions, [&card] { return glm::length(Vec2(card.Position())) < 1 && card.LocalScale().x > 1.2f; });

    Text& name = Label(captions, "SongName", Center({0, -124}, {width, 34}), Theme::heading);
    // A song's name may hold characters that would be read as markup; they are to be shown as they
    // are.
    name.style.richText = false;
    // Read at each showing, because the current track changes between them. Without a track the
    // former name stays.
    WhenEnabled(captions, [&name] {
        if (const TrackPtr& track = GameState::Get().curTrack) name.text = track->name;
    });
    overlay.statusLabel = Label(captions, "Status", Center({0, -154}, {width, 22}), Theme::detail.At(14));
}

}  // namespace

SceneObject& BuildLoadingCard(SceneObject& ui) {
    // Comes before the card, so that the curtain lies behind it, and stays active while the card
    // is off, so that the curtain can still fade away.
    SceneObject& behind = Box(ui, "BehindLoadingCard");
    SceneObject& card = Box(ui, "LoadingCard", Sized(songDiscSize));
    card.SetActive(false);
    // Hides the road while it is being built, and leaves with the card.
    Curtain(behind, "LoadingCurtain", Theme::hideSeconds,
            [&card, &group = card.Add<CanvasGroup>()] { return card.IsActive() && group.alpha == 1; });

    UIAnimation& panel = FadingPanel(card, "LoadingOverlay");
    auto& overlay = panel.Object().Add<UILoadGame>();
    overlay.anim = panel;
    BuildProgressDisc(panel.Object(), overlay);
    BuildCaptions(panel.Object(), card, overlay);
    return card;
}
