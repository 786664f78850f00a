/*
 * Keeps two groups of elements and a label in step with the toggle on the same object. OnCreate
 * applies the current state once, then each change event refreshes the looks before `onToggleIsOn`
 * is raised.
 */
#include "ui/widgets/ui_toggle.h"

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "engine/render/canvas.h"

namespace {

// An alpha of 1 shows the elements exactly when `matches`, and 0 exactly when not.
void ApplyEffect(const std::vector<Ref<SceneObject>>& elements, float alpha, bool matches, bool isOn) {
    for (const Ref<SceneObject>& element : elements) {
        if (!element) continue;
        // Only the exact values 1 and 0 switch objects on and off. Any other alpha goes to a
        // canvas group and leaves the active state alone.
        if (alpha == 1) {
            element->SetActive(matches);
        } else if (alpha == 0) {
            element->SetActive(!matches);
        } else {
            element->GetOrAdd<CanvasGroup>().alpha = isOn ? 1 : alpha;
        }
    }
}

}  // namespace

void UIToggle::OnCreate() {
    toggle = Object().Get<Toggle>();
    ChangeEffect();
    // Subscribed after the first ChangeEffect, so a toggle that starts on does not raise
    // `onToggleIsOn` here.
    toggle->onValueChanged.Subscribe(*this, [this](bool isOn) {
        ChangeEffect(isOn);
        ActionOnOnChanged(isOn);
    });
}

void UIToggle::ChangeEffect(bool /*isOn*/) {
    const bool isOn = toggle->IsOn();
    // The groups differ only in `matches`. With an alpha between 0 and 1 both are opaque while on
    // and faded while off.
    ApplyEffect(elementsAlphaIsOff, alphaIsOff, !isOn, isOn);
    ApplyEffect(elementsAlphaIsOn, alphaIsOn, isOn, isOn);
    UpdateTextColor();
}

void UIToggle::ActionOnOnChanged(bool /*isOn*/) {
    if (toggle->IsOn()) onToggleIsOn.Raise();
}

void UIToggle::UpdateTextColor(Color on, Color off) {
    if (on.a != 0 && Label()) Label()->color = toggle->IsOn() ? on : off;
}

void UIToggle::UpdateTextContent(const std::string& text) {
    if (Label()) Label()->text = text;
}

void UIToggle::UpdateImageContent(const Sprite& sprite) {
    if (!imageContent) imageContent = Object().GetInChildren<Image>();
    if (imageContent) imageContent->sprite = sprite;
}

Text* UIToggle::Label() {
    // A label once found is kept; while there is none, each call searches again.
    if (!textContent) textContent = Object().GetInChildren<Text>();
    return textContent.Get();
}
