// The menus above and below the song list.
#pragma once

class GameUIManager;
class LifeCountdownHelper;
class SceneObject;

// The places that other screens fill or switch.
struct BottomMenu {
    SceneObject& avatarNotice;
    SceneObject& themeNotice;
    SceneObject& giftSlot;
};

void BuildTopMenu(SceneObject& ui, GameUIManager& manager, LifeCountdownHelper& lives);
BottomMenu BuildBottomMenu(SceneObject& ui, GameUIManager& manager);
