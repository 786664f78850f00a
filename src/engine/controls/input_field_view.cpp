// How an input field shows itself.
#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/controls/hit_test.h"
#include "engine/controls/image.h"
#include "engine/controls/input_field.h"
#include "engine/controls/text.h"
#include "engine/frame_time.h"
#include "engine/render/canvas.h"
#include "engine/screen.h"

namespace {

// In units.
constexpr float caretWidth = 2;
constexpr float outlineWidth = 1.5f;
constexpr float underlineHeight = 1.5f;

// One whole cycle: the caret is lit for 0.53 seconds, then dark for as long.
constexpr double blinkSeconds = 1.06;
constexpr float selectionAlpha = 0.35f;
constexpr float hoverAlpha = 0.35f;
// A placeholder of size 20 may shrink to 14.
constexpr float smallestPlaceholderShare = 0.7f;

SceneObject& AddFilling(SceneObject& parent, std::string name) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.SetAnchors({0, 0}, {1, 1});
    return child;
}

// Its rectangle's corner is its position, counted from the middle of the parent's left side.
SceneObject& AddAtLeft(SceneObject& parent, std::string name) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.SetAnchors({0, 0.5f}, {0, 0.5f});
    child.SetPivot({0, 0});
    return child;
}

// Relies on the pivot that `AddAtLeft` sets, which makes the anchored position the rectangle's
// lower left corner.
void PlaceAt(Image& image, Rect area) {
    image.Object().SetAnchoredPosition(area.min);
    image.Object().SetSize(area.size);
}

}  // namespace

void InputField::OnCreate() {
    viewport = AddFilling(Object(), "Viewport");
    viewport->Add<ClipRect>();
    placeholderLabel = AddFilling(*viewport, "Placeholder").Add<Text>();

    // Selection, value and caret share this parent, so `ScrollTo` moves all three by moving it
    // alone.
    SceneObject& line = AddAtLeft(*viewport, "Line");
    selection = AddAtLeft(line, "Selection").Add<Image>();
    label = AddAtLeft(line, "Value").Add<Text>();
    caret = AddAtLeft(line, "Caret").Add<Image>();

    outline = AddFilling(Object(), "Outline").Add<Image>();
    outline->borderWidth = outlineWidth;
    outline->blocksPointer = false;
    outline->color = Color::White(0);
}

// The order matters: `ShowText` fills the label that the caret and selection are measured on, and
// `ShowCaret` sets the rectangle that `PlaceInputMethod` reports.
void InputField::OnAfterUpdate() {
    Selectable::OnAfterUpdate();
    if (!IsRunning()) return;
    ShowText();
    ShowOutline();
    ShowCaret();
    ShowSelection();
    if (IsSelected()) PlaceInputMethod();
}

void InputField::ShowText() {
    viewport->SetSizeDelta({-2 * inset, 0});
    label->style = {.size = fontSize, .weight = fontWeight, .align = TextAlign::Left, .richText = false};
    label->color = textColor;
    label->text = Value();
    // Only the label gets the unfinished text. With the caret after "ab" in "abc", composing "xy"
    // shows "abxyc" while the value stays "abc".
    label->text.insert(editor.Caret(), composition);

    placeholderLabel->style = label->style;
    placeholderLabel->style.minSize = fontSize * smallestPlaceholderShare;
    placeholderLabel->color = placeholderColor;
    placeholderLabel->text = placeholder;
    // Tests the label rather than the value, so the placeholder also gives way to unfinished text.
    placeholderLabel->Object().SetActive(label->text.empty());
}

void InputField::ShowOutline() {
    const auto* background = Object().Get<Image>();
    outline->cornerRadius = background ? background->cornerRadius : 0;
    outline->color = accentColor.WithAlpha(IsSelected() ? 1 : IsHovered() && interactable ? hoverAlpha : 0);
}

void InputField::ShowCaret() {
    const Rect place = label->Layout().CaretAt(editor.Caret() + composition.size());
    // Counted from the last activity, so the caret is lit right after a key: still lit after 0.3
    // seconds, dark after 0.8, lit again from 1.06.
    const bool isLit = std::fmod(Time::UnscaledNow() - lastActivity, blinkSeconds) < blinkSeconds / 2;
    caret->color = accentColor.WithAlpha(IsSelected() && !editor.HasSelection() && isLit ? 1 : 0);
    PlaceAt(*caret, {place.min, {caretWidth, place.size.y}});
    // A field that is not selected scrolls back to its start.
    ScrollTo(IsSelected() ? place.min.x : 0);
}

// Unfinished text is underlined with the same image, as the two never show together.
void InputField::ShowSelection() {
    const bool isComposing = !composition.empty();
    const Rect begin = label->Layout().CaretAt(editor.SelectionBegin());
    // While composing, the selection is empty, so the two ends enclose just the unfinished text: a
    // caret at byte 2 and 6 bytes of composition give 2 and 8.
    const Rect end = label->Layout().CaretAt(editor.SelectionEnd() + composition.size());
    selection->color = accentColor.WithAlpha(!IsSelected() ? 0 : isComposing ? 1 : selectionAlpha);
    PlaceAt(*selection, {glm::min(begin.min, end.min),
                         {std::abs(end.min.x - begin.min.x), isComposing ? underlineHeight : begin.size.y}});
}

void InputField::ScrollTo(float caretX) {
    // Leaves space for the caret itself at the right edge.
    const float room = std::max(viewport->Size().x - caretWidth, 0.0f);
    // Moves no further than needed to show the caret. With a room of 100, a caret at 130 turns a
    // scroll of 0 into 30.
    scroll = std::clamp(scroll, caretX - room, caretX);
    // Leaves no needless gap after the text: once it shrinks to 80 in that room, the scroll
    // returns to 0.
    scroll = std::clamp(scroll, 0.0f, std::max(label->Layout().Size().x - room, 0.0f));
    label->Object().Parent()->SetAnchoredPosition({-scroll, 0});
}

void InputField::PlaceInputMethod() {
    const Rect bounds = HitTest::BoundsOnCanvas(caret->Object(), caret->Object().LocalRect());
    // The canvas counts upwards, so the rectangle's upper left corner is its smallest x with its
    // largest y.
    const Rect pixels{Screen::CanvasToWindow({bounds.min.x, bounds.Max().y}), bounds.size * Screen::PixelsPerUnit()};
    // Called after each update, but the host hears only of a changed rectangle.
    if (pixels == announcedCaret) return;
    announcedCaret = pixels;
    App::CurrentHost().BeginTextInput(pixels);
}
