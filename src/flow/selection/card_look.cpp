/*
 * Draws a card picture's tint and size and words its star price, for both selection screens.
 */
#include "flow/selection/card_look.h"

#include "base/number_format.h"
#include "data/game_state.h"
#include "engine/controls/image.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

void TintCardPicture(Image& picture, bool isUnlocked) {
    // About 0.29 on each colour channel, with full opacity.
    constexpr float lockedGrey = 75 / 255.f;
    const float shade = isUnlocked ? 1 : lockedGrey;
    picture.color = {shade, shade, shade, 1};
}

void ScaleCardPicture(Image& picture, bool isSelected, float selectedScale) {
    // Stops a scaling still under way, so that two do not pull at one picture.
    Tweens::Kill(picture.Object());
    Tweens::Scale(picture.Object(), isSelected ? selectedScale : 1, isSelected ? 0.25f : 0.125f);
}

std::string StarProgress(int price) {
    return ToText(GameState::TotalStars()) + "/" + ToText(price) + "*";
}
