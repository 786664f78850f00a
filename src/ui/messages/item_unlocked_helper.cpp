#include "ui/messages/item_unlocked_helper.h"

#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "ui/root/ui_manager.h"

void ItemUnlockedHelper::Show(const std::string& heading, const std::string& details, const Sprite& picture,
                              Action onClick, const Action& /*onGetRewarded*/) {
    // Whatever the panel plays on being activated starts again.
    Hide();

    title->text = heading;
    description->text = details;
    description->Object().SetActive(!details.empty());
    icon->sprite = picture ? picture : defaultSprite;
    button->onClick.Clear();
    if (onClick) button->onClick.Subscribe(*this, std::move(onClick));

    UIManager::SoundEfx("sfx_unlock");
    Object().SetActive(true);
}

void ItemUnlockedHelper::Hide() {
    Object().SetActive(false);
}
