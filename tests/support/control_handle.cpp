/*
 * Finds controls on the canvases by path and works them with input events and stepped frames.
 * WaitFor steps the host until a matching object is within reach and wraps it in a ControlHandle,
 * or throws with the reason from WhyOutOfReach. The handle's actions aim at the object's centre as
 * it is at that moment, then step the host so that the input is taken in.
 */
#include "support/control_handle.h"

#include <algorithm>
#include <stdexcept>

#include "base/text.h"
#include "engine/controls/hit_test.h"
#include "engine/controls/input_field.h"
#include "engine/controls/text.h"
#include "engine/frame_time.h"
#include "engine/text/rich_text.h"
#include "support/headless_host.h"
#include "support/screen_contents.h"

namespace {

// Goes depth first, a parent's own text before its children's. A label that is hidden or empty
// adds no line, but its children are still visited.
void CollectTexts(const SceneObject& object, std::vector<std::string>& lines) {
    const auto* label = object.Get<Text>();
    if (label && label->IsRunning() && !label->text.empty() && IsShown(object)) {
        lines.push_back(label->style.richText ? RichText::Parse(label->text).text : label->text);
    }
    for (const SceneObject& child : object.Children()) CollectTexts(child, lines);
}

// When several objects match the path, this is the first that also meets the condition, so a
// hidden namesake does not get in the way.
SceneObject* FindOnScreen(std::string_view path, bool (*condition)(const SceneObject&)) {
    for (SceneObject* object : ObjectsOnCanvases()) {
        if (MatchesPath(*object, path) && condition(*object)) return object;
    }
    return nullptr;
}

// Tries the reasons in turn, and blames the hit test only for a control that is shown and not
// disabled. Naming the object that was hit tells which one covers the control.
std::string WhyOutOfReach(std::string_view path) {
    const SceneObject* object = FindOnScreen(path, IsShown);
    if (object == nullptr) return "it is not shown";
    const auto* control = object->Get<Selectable>();
    if (control && !control->IsInteractable()) return "it is not interactable";
    const SceneObject* hit = HitTest::ObjectAt(CenterOnCanvas(*object));
    return "a press on its centre hits " + (hit ? PathOf(*hit) : "nothing");
}

}  // namespace

ControlHandle HeadlessHost::WaitFor(std::string_view path, double timeout) {
    // Before its first frame a scene is not yet laid out.
    if (Time::Frame() == 0) Step();
    // The search comes before the step, so even with a timeout of 0 a control that is already
    // within reach is found.
    for (const double end = Now() + timeout; Now() <= end; Step()) {
        if (SceneObject* object = FindOnScreen(path, IsWithinReach)) return {*this, *object};
    }
    throw std::runtime_error("Waited in vain for " + std::string(path) + ": " + WhyOutOfReach(path));
}

bool HeadlessHost::IsVisible(std::string_view path) const {
    return FindOnScreen(path, IsShown) != nullptr;
}

std::vector<ControlHandle> HeadlessHost::ClickableControls() {
    std::vector<ControlHandle> controls;
    for (SceneObject* object : ObjectsOnCanvases()) {
        if (object->Get<PointerHandler>() && IsWithinReach(*object)) controls.emplace_back(*this, *object);
    }
    return controls;
}

Vec2 ControlHandle::Center() const {
    return CenterOnCanvas(*object);
}

std::string ControlHandle::Text() const {
    // A field answers its value even when that is empty; the labels below it are not consulted.
    if (const auto* field = object->Get<InputField>()) return field->Value();
    std::vector<std::string> lines;
    CollectTexts(*object, lines);
    return Join(lines, "\n");
}

void ControlHandle::Hover() const {
    host->PointerMove(Center());
    host->Step();
}

// Within one frame, so that a control that is sliding in cannot slip away; and as with a finger, no hover stays behind.
void ControlHandle::Click() const {
    host->PointerDown(Center());
    host->PointerUp(Center());
    Input::Push({.kind = InputEvent::Kind::PointerLeave});
    host->Step();
}

void ControlHandle::Drag(Vec2 by, double seconds, double restSeconds) const {
    // Taken once, because the control may move along with the drag and its centre with it.
    const Vec2 from = Center();
    host->PointerDown(from);
    host->Step();
    const double start = host->Now();
    for (double share = 0; share < 1;) {
        const double frame = host->frameSeconds();
        // The share is the one due at the end of the coming frame, which StepBy then plays at the
        // same length. With 0.25 seconds and frames of 0.05 the moves go to 0.2, 0.4, 0.6, 0.8 and
        // 1. The 1e-9 makes up for rounding, which could otherwise leave the last share just below
        // 1 and add a frame. A duration of 0 takes a single move.
        share = seconds > 0 ? std::min((host->Now() + frame - start) / seconds + 1e-9, 1.0) : 1;
        host->PointerMove(from + by * static_cast<float>(share));
        host->StepBy(frame);
    }
    // The pointer is still down while this time passes.
    host->Run(restSeconds);
    host->PointerUp(from + by);
    Input::Push({.kind = InputEvent::Kind::PointerLeave});
    host->Step();
}

void ControlHandle::Wheel(float notches) const {
    Input::Push({.kind = InputEvent::Kind::Wheel, .position = Center(), .wheel = {0, notches}});
    host->Step();
}

void ControlHandle::Type(const std::string& text) const {
    Click();
    // Selects all the old text for Backspace to remove, so an empty text just clears the field.
    Input::Push({.kind = InputEvent::Kind::KeyDown, .key = Key::A, .control = true});
    host->Press(Key::Backspace);
    if (!text.empty()) Input::Push({.kind = InputEvent::Kind::Text, .text = text});
    host->Step();
}
