/*
 * Builds an invisible overlay that blocks input, switched off at first, and a pill below the top
 * bar that grows with its message. The overlay is made first, so the toast lies over it and can be
 * tapped even while the overlay is on. UIToast receives both, and a tap on the pill goes to its
 * BackButtonEvent.
 */
#include "scenes/popups/toast.h"

#include "scenes/kit/panels.h"
#include "ui/messages/ui_toast.h"

void BuildToast(SceneObject& ui) {
    SceneObject& overlay = Scrim(ui, Theme::clear).Object();
    overlay.name = "LoadingBlocker";
    overlay.SetActive(false);

    UIAnimation& panel = FadingPanel(ui, "Toast", PanelRole::Toast);
    // Sharing asks for a loading toast just before it captures the screen.
    panel.timeDelayIn = 0.2f;
    auto& toast = panel.Object().Add<UIToast>();
    toast.deActiveObject = overlay;

    // Hangs from the middle of the top edge and reaches 12 units into the top bar: with a bar of
    // 100, the pill would start 88 below the edge.
    const Place belowTheMenu{
        .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, 12 - Theme::topBarHeight}};
    SceneObject& pill = Row(panel.Object(), "ToastButton",
                            {.place = belowTheMenu, .spacing = 12, .padding = {18, 24, 12, 12}, .sizesTexts = true});
    pill.Get<LinearLayoutGroup>()->maxWidth = Theme::contentWidth;
    pill.Add<Button>().onClick.Subscribe([&toast] { toast.BackButtonEvent(); });
    constexpr float radius = 28;
    // Shadow and paper float, so the row doesn't place them beside the icon and the text. They
    // come first to lie behind both.
    Floating(Shape(pill, "Shadow", Fill({-2, -2, 2, -6}), Theme::shade.WithAlpha(0.3f), radius + 2).Object());
    Floating(Shape(pill, "Paper", Fill(), Theme::paper, radius).Object());
    toast.icon = Glyph(Box(pill, "IconSlot", Sized(32)), "", Fill(), 26, Theme::coral);
    toast.message = Label(pill, "Message", Sized(0), Theme::caption.At(18).In(Theme::night).Left().Wrapped());
}
