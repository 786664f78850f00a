// One line of text that the player edits. It builds its own text, caret and selection; an Image on its object is its
// background.
#pragma once

#include <string>

#include "base/event.h"
#include "engine/color.h"
#include "engine/controls/line_editor.h"
#include "engine/controls/selectable.h"
#include "engine/text/text_style.h"

class Image;
class Text;
enum class Key;

// `Select` starts the editing, with all of the text selected.
class InputField : public Selectable, public DragHandler {
public:
    const std::string& Value() const { return editor.Value(); }
    // Raises `onValueChanged` when that is a change.
    void SetValue(std::string_view value);

    void OnPointerDown(const PointerEvent& event) override;
    float DragThreshold() const override { return 4; }
    void OnDrag(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyboard(const InputEvent& event) override;

    // Shown while the field is empty.
    std::string placeholder;
    float fontSize = 20;
    FontWeight fontWeight = FontWeight::Regular;
    Color textColor;
    Color placeholderColor = Color::White(0.35f);
    // Of the caret, the selection, and the outline while it has the keyboard.
    Color accentColor;
    // Left and right of the text.
    float inset = 14;

    Event<const std::string&> onValueChanged;
    // When it loses the keyboard, which Enter also makes it do.
    Event<const std::string&> onEndEdit;

protected:
    void OnCreate() override;
    void OnAfterUpdate() override;
    SceneObject* MovingPart() const override { return nullptr; }

private:
    void HandleKey(const InputEvent& event);
    void HandleShortcut(Key key);
    void SelectNeighbour(bool backwards);
    void PlaceCaret(Vec2 canvasPoint, bool selecting);

    void ShowText();
    void ShowOutline();
    void ShowCaret();
    void ShowSelection();
    void ScrollTo(float caretX);
    void PlaceInputMethod();

    LineEditor editor;
    // The input method's unfinished text, shown at the caret.
    std::string composition;
    double lastActivity = 0;
    double lastPressTime = -1;
    Vec2 lastPressPosition{};
    // How far the text is moved to the left.
    float scroll = 0;
    // As the host last heard of it, in window pixels.
    Rect announcedCaret;

    Ref<SceneObject> viewport;
    Ref<Text> label;
    Ref<Text> placeholderLabel;
    Ref<Image> caret;
    Ref<Image> selection;
    Ref<Image> outline;
};
