// Shows, hides or fades groups of elements with the toggle on its object, and recolours its label.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/color.h"
#include "engine/scene/component.h"

class Image;
class Sprite;
class Text;
class Toggle;

class UIToggle : public Component {
public:
    // Both read the toggle itself.
    void ChangeEffect(bool isOn = false);
    void ActionOnOnChanged(bool isOn = false);

    void UpdateTextColor() { UpdateTextColor(colorIsOn, colorIsOff); }
    void UpdateTextColor(Color on, Color off);
    void UpdateTextContent(const std::string& text);
    void UpdateImageContent(const Sprite& sprite);

    // 1: these show only while on. 0: only while off. Between: they fade to it while off.
    float alphaIsOn = 0.5f;
    std::vector<Ref<SceneObject>> elementsAlphaIsOn;
    // 1: these show only while off. 0: only while on. Between: they fade to it while off.
    float alphaIsOff = 0.5f;
    std::vector<Ref<SceneObject>> elementsAlphaIsOff;

    Event<> onToggleIsOn;
    Ref<Toggle> toggle;
    // The first text and the first image below the toggle unless set.
    Ref<Text> textContent;
    Ref<Image> imageContent;
    // A transparent on colour leaves the label alone.
    Color colorIsOn = Color::White();
    Color colorIsOff = Color::White(150 / 255.0f);

protected:
    void OnCreate() override;

private:
    Text* Label();
};
