/*
 * Fills the unlock panel while it is hidden and then activates it, so that it appears complete.
 */
#include "ui/messages/item_unlocked_helper.h"

#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "ui/root/ui_manager.h"

void ItemUnlockedHelper::Show(TextMaker heading, TextMaker details, const Sprite& picture, Action onClick,
                              const Action& /*onGetRewarded*/) {
    // Whatever the panel plays on being activated starts again.
    Hide();

    UITextBuilt::Show(*title, std::move(heading));
    UITextBuilt::Show(*description, std::move(details));
    // Show has already run the maker, so the text can be tested here. An empty one hides its whole
    // object.
    description->Object().SetActive(!description->text.empty());
    icon->sprite = picture ? picture : defaultSprite;
    // The panel is used again, and without this an earlier showing's action would run as well. An
    // empty action leaves the button with none.
    button->onClick.Clear();
    if (onClick) button->onClick.Subscribe(*this, std::move(onClick));

    UIManager::SoundEfx("sfx_unlock");
    Object().SetActive(true);
}

void ItemUnlockedHelper::Hide() {
    Object().SetActive(false);
}
