// The panel that presents a song or an avatar that has just been unlocked.
#pragma once

#include <string>

#include "base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "ui/localization/ui_text_built.h"

class Button;
class Image;
class Text;

class ItemUnlockedHelper : public Component {
public:
    // An absent picture stands for `defaultSprite`. A click does not hide the panel. The texts are made again when
    // the language changes.
    void Show(TextMaker heading, TextMaker details, const Sprite& picture, Action onClick,
              const Action& onGetRewarded = {});
    void Hide();

    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Button> button;
    Sprite defaultSprite;
};
