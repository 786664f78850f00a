/*
 * Turns pointer and keyboard events into edits of one line. The line editor holds the value, caret
 * and selection, while the input method's unfinished text waits outside the value in
 * `composition`. Selecting the field opens the host's text input and deselecting closes it.
 * Presses and keys also renew `lastActivity`, from which the caret's blinking is timed.
 */
#include "engine/controls/input_field.h"

#include <algorithm>

#include "base/text.h"
#include "engine/app.h"
#include "engine/controls/focus.h"
#include "engine/controls/text.h"
#include "engine/frame_time.h"
#include "engine/input/input.h"

namespace {

constexpr double doubleClickSeconds = 0.4;

// Parents come before their children and siblings keep their order, which gives the order that Tab
// follows.
void CollectFields(SceneObject& object, std::vector<InputField*>& fields) {
    auto* field = object.Get<InputField>();
    if (field && field->IsInteractable()) fields.push_back(field);
    for (SceneObject& child : object.Children()) CollectFields(child, fields);
}

}  // namespace

void InputField::SetValue(std::string_view value) {
    if (value == Value()) return;
    editor.SetValue(value);
    composition.clear();
    onValueChanged.Raise(Value());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    // Read before the base class may select the field. Otherwise a Shift press that selects it
    // would extend from the start, where `SelectAll` leaves the anchor.
    const bool wasSelected = IsSelected();
    Selectable::OnPointerDown(event);
    if (!IsSelected()) return;
    PlaceCaret(event.position, event.shift && wasSelected);
    // `lastPressTime` starts at -1, so even a first press at time 0 is a full second late for a
    // double click.
    if (Time::UnscaledNow() - lastPressTime < doubleClickSeconds &&
        glm::distance(event.position, lastPressPosition) < DragThreshold()) {
        editor.SelectWordAtCaret();
    }
    lastPressTime = Time::UnscaledNow();
    lastPressPosition = event.position;
}

void InputField::OnDrag(const PointerEvent& event) {
    if (IsSelected()) PlaceCaret(event.position, true);
}

void InputField::PlaceCaret(Vec2 canvasPoint, bool selecting) {
    // The unfinished text must leave the label before measuring, or the index found would count
    // its bytes too.
    composition.clear();
    ShowText();
    const SceneObject& line = label->Object();
    editor.MoveTo(label->Layout().IndexAt(line.WorldMatrix().Inverse().Point(canvasPoint) - line.LocalRect().min),
                  selecting);
    lastActivity = Time::UnscaledNow();
}

void InputField::OnSelect() {
    editor.SelectAll();
    lastActivity = Time::UnscaledNow();
    // Forgets the last rectangle, so that `PlaceInputMethod` calls the host even if the caret is
    // where it was before `EndTextInput`.
    announcedCaret = {};
    PlaceInputMethod();
}

void InputField::OnDeselect() {
    composition.clear();
    App::CurrentHost().EndTextInput();
    onEndEdit.Raise(Value());
}

void InputField::OnKeyboard(const InputEvent& event) {
    // A copy, since `Value()` refers to the very string that the edit changes.
    const std::string before = Value();
    lastActivity = Time::UnscaledNow();
    if (event.kind == InputEvent::Kind::Text) {
        composition.clear();
        editor.Insert(event.text);
    } else if (event.kind == InputEvent::Kind::Composition) {
        composition = ToValidUtf8(event.text);
        // Composing replaces the selection, as typing does. Without a selection this removes
        // nothing.
        if (!composition.empty()) editor.Insert("");
    } else if (composition.empty()) {
        // While it composes, the keys belong to the input method.
        if (event.key == Key::Enter) return Focus::Set(nullptr);
        if (event.key == Key::Tab) return SelectNeighbour(event.shift);
        HandleKey(event);
    }
    if (Value() != before) onValueChanged.Raise(Value());
}

void InputField::HandleKey(const InputEvent& event) {
    const auto stride = event.control ? LineEditor::Stride::Word : LineEditor::Stride::Character;
    switch (event.key) {
        case Key::Backspace: return editor.Erase(false, stride);
        case Key::Delete: return editor.Erase(true, stride);
        case Key::Left: return editor.Move(false, stride, event.shift);
        case Key::Right: return editor.Move(true, stride, event.shift);
        case Key::Home: return editor.MoveTo(0, event.shift);
        case Key::End: return editor.MoveTo(Value().size(), event.shift);
        default:
            if (event.control) HandleShortcut(event.key);
    }
}

void InputField::HandleShortcut(Key key) {
    Host& host = App::CurrentHost();
    if (key == Key::A) editor.SelectAll();
    // Without a selection the clipboard keeps its content, and the insertion below for X removes
    // nothing.
    if ((key == Key::C || key == Key::X) && editor.HasSelection()) host.SetClipboard(editor.Selection());
    if (key == Key::X) editor.Insert("");
    if (key == Key::V) {
        const std::string pasted = host.Clipboard();
        // Inserting an empty clipboard would erase the selection.
        if (!pasted.empty()) editor.Insert(pasted);
    }
}

void InputField::SelectNeighbour(bool backwards) {
    std::vector<InputField*> fields;
    CollectFields(Object().Root(), fields);
    if (backwards) std::ranges::reverse(fields);
    const auto own = std::ranges::find(fields, this);
    // Wraps round: Tab in the last of three fields selects the first, and Shift+Tab does the
    // reverse through the reversed list.
    if (own != fields.end()) (own + 1 == fields.end() ? fields.front() : own[1])->Select();
}
