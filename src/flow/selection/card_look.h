// What the avatar cards and the theme cards have in common.
#pragma once

#include <string>

class Image;

// A locked card's picture is grey.
void TintCardPicture(Image& picture, bool isUnlocked);
void ScaleCardPicture(Image& picture, bool isSelected, float selectedScale);

// The player's stars against the price: "4/9*".
std::string StarProgress(int price);
