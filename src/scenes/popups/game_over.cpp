/*
 * Lays out the popup for the end of a run as two views on one screen: an offer to continue with a
 * countdown, and the result with its stars, accuracy and buttons. The builders store their widgets
 * in the fields of PopupGameOver, and the click handlers call back into that popup, so the
 * decisions lie there and not here. The component is therefore added before the views are built.
 * The handlers keep references to the popup and to the sharing helper, so both must live as long
 * as the buttons.
 */
#include "scenes/popups/game_over.h"

#include "base/number_format.h"
#include "engine/render/canvas.h"
#include "flow/popups/popup_game_over.h"
#include "scenes/kit/behaviours.h"
#include "scenes/kit/panels.h"
#include "services/sharing/game_helper.h"
#include "ui/localization/localization_helper.h"
#include "ui/localization/ui_text_built.h"
#include "ui/messages/item_unlocked_helper.h"
#include "ui/messages/ui_toast.h"

namespace {

constexpr float width = Theme::contentWidth;

// The box has no height, so `y` is the line that the texts are placed from: with y at 250 the
// middle of the subheading lies at 250 - 46 = 204.
Text& BuildTitle(SceneObject& view, float y) {
    SceneObject& title = Box(view, "Title", Center({0, y}, {width, 0}));
    return Headline(title, Label(title, "Heading", Sized(width, 60), Theme::display),
                    Label(title, "Subheading", Center({0, -46}, {width, 30}), Theme::body.At(22)));
}

void BuildCountdown(SceneObject& view, PopupGameOver& popup) {
    constexpr float ringWidth = 10;
    // The whole dial is the tap area, so a tap anywhere on it ends the countdown early.
    const auto skip = [&popup] { popup.RemoveRebornCountdown(); };
    SceneObject& dial = TapArea(view, "SkipSecondButton", Center({0, 20}, Vec2(200)), skip).Object();
    // A negative margin reaches past the dial on each side: 200 + 2 × 70 makes the glow 340
    // across.
    Glow(dial, Fill(-70), Theme::coral.WithAlpha(0.55f));
    Disc(dial, "Background", Fill(1), Theme::well);
    Ring(dial, "Track", Fill(), Theme::track, ringWidth);
    popup.timerReborn = WithAccent(Ring(dial, "Timer", Fill(), Theme::ink, ringWidth));
    // The timer lies over a track of the same size and width, so wherever the radial fill leaves a
    // gap, the track shows through.
    popup.timerReborn->fill = Image::Fill::Radial;
    popup.timerRebornNumber = Label(dial, "Seconds", Sized(130, 110), Theme::display.At(84));
}

void BuildContinueView(SceneObject& screen, PopupGameOver& popup) {
    SceneObject& view = Box(screen, "ContinueView");
    // The popup gets the whole view as one object, and so can show or hide the offer apart from
    // the result.
    popup.continueGroup = view;
    Appear(view);
    popup.titleContinue = BuildTitle(view, 250);
    BuildCountdown(view, popup);
    popup.buttonRebornByNone = PillButton(
        view, "ContinueButton", Center({0, -190}, {320, 76}), "Continue", [&popup] { popup.RebornByFree(); },
        Emphasis::Accent);
    popup.buttonCancelReborn = PillButton(
        view, "NoThanksButton", Center({0, -276}, {320, Theme::touchSize}), "NoThanks",
        [&popup] { popup.CancelReborn(); }, Emphasis::Bare);
    Appear(popup.buttonCancelReborn->Object());
}

ItemUnlockedHelper& BuildSuggestion(SceneObject& view) {
    constexpr Vec2 size{440, 112};
    constexpr float textInset = 118;
    // The picture starts at 26 and is 72 wide, so it ends at 98 and leaves 20 before the texts.
    // They get 440 - 118 - 20 = 302, which keeps the same 20 free at the right edge.
    constexpr float textWidth = size.x - textInset - 20;
    Button& button = TapArea(view, "SuggestionButton", Center({0, -122}, size));
    SceneObject& card = button.Object();
    Appear(card, 0.85f);
    Card(card, "Card", Fill());

    auto& suggestion = card.Add<ItemUnlockedHelper>();
    // The card itself is the button, so a tap on the picture or the texts counts as well.
    suggestion.button = button;
    suggestion.defaultSprite = Sprite::Load("ui/unlock");
    suggestion.icon = Illustration(card, "Picture", Left(26, Vec2(72)), {});
    SceneObject& texts = Column(card, "Texts", {.place = Left(textInset, {textWidth, 0}), .spacing = 2});
    suggestion.title = Label(texts, "Title", Sized(textWidth, 32), Theme::action.Left());
    suggestion.description = Label(texts, "Description", Sized(textWidth, 26), Theme::detail.At(18).Left());
    return suggestion;
}

// Sets the alpha directly instead of fading the toast out, so that it is gone before the next call
// takes the picture. The toast must have been built by then.
void Share(GameHelper& sharing) {
    // A toast that is still up would be in the picture.
    UIToast::anim()->Group().alpha = 0;
    sharing.TakeScreenshotAndShare();
}

void BuildResultButtons(SceneObject& view, PopupGameOver& popup, GameHelper& sharing) {
    const auto add = [&view](std::string name, float x, const char* icon, Action onClick) -> Button& {
        // The position decides the rank: the button in the middle is larger and accented, those
        // beside it are small and quiet.
        const bool isMain = x == 0;
        Button& button = RoundButton(view, std::move(name), Center({x, -300}, Vec2(isMain ? 104 : 76)), icon,
                                     std::move(onClick), isMain ? Emphasis::Accent : Emphasis::Quiet);
        Appear(button.Object(), 0.6f);
        return button;
    };
    popup.buttonBack = add("BackButton", -140, Icon::Back, [&popup] { popup.BackToMain(); });
    popup.buttonRestart = add("RestartButton", 0, Icon::Replay, [&popup] { popup.Restart(); });
    popup.buttonShare = add("ShareButton", 140, Icon::Share, [&sharing] { Share(sharing); });
    // Has the same place as the share button, at x = 140, so the two would overlap if both were
    // active.
    popup.buttonNext = add("NextButton", 140, Icon::Forward, [&popup] { popup.NextToPlay(); });
}

void BuildResultView(SceneObject& screen, PopupGameOver& popup, GameHelper& sharing) {
    SceneObject& view = Box(screen, "ResultView");
    popup.resultGroup = view;
    Appear(view);
    Backdrop(view);
    Glow(view, Center({0, 215}, Vec2(480)), Theme::coral.WithAlpha(0.36f));
    popup.rankImage = Illustration(view, "Stars", Center({0, 222}, {330, 160}), {});
    popup.rankImageList = SpritesByStars("ui/result_");

    popup.titleResult = BuildTitle(view, 80);
    popup.descriptionResult =
        Label(view, "Accuracy", Center({0, -6}, {width, 28}), Theme::caption.At(20).In(Theme::amber));
    // Builds the text anew each time the view is enabled, since the accuracy of the run isn't
    // known when the popup is made. A currentPerfect of 87 gives "87% " and then the localized
    // word.
    WhenEnabled(view, [&popup] {
        UITextBuilt::Show(*popup.descriptionResult, [&popup] {
            return ToText(popup.currentPerfect) + "% " + LocalizationHelper::Key("perfect");
        });
    });
    popup.unlocker = BuildSuggestion(view);
    BuildResultButtons(view, popup, sharing);
}

}  // namespace

PopupGameOver& BuildGameOver(SceneObject& ui, GameHelper& sharing) {
    SceneObject& screen = FadingPanel(ui, "GameOver", PanelRole::Popup).Object();
    auto& popup = screen.Add<PopupGameOver>();
    // Comes before the views, so that it lies behind them.
    Scrim(screen, Theme::veil);
    BuildContinueView(screen, popup);
    BuildResultView(screen, popup, sharing);
    return popup;
}
