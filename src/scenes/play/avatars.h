// The avatars that a player can choose from.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"

struct Avatar {
    std::string id;
    // For Sprite::Load: a square with a clear background, made for a dark card.
    std::string picture;
    Template character;
    Template trail;
    // Zero for one that is open from the start.
    int videosToUnlock = 0;
};

// Every call makes new templates, so call it once for a scene.
std::vector<Avatar> Avatars();

// The pictures of the two cards that are not avatars.
inline constexpr const char* randomAvatarPicture = "avatars/random";
inline constexpr const char* comingSoonPicture = "avatars/comingsoon";
