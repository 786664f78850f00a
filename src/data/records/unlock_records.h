// What it takes to open an avatar or a map theme, and whether it is open.
#pragma once

#include <memory>
#include <string>

struct CharacterData {
    int index = 0;
    std::string id;
    int unlockFree = 0;  // stars needed
    int unlockCost = 0;  // rewarded videos watched so far
    int costUnlock = 0;  // rewarded videos needed
    bool isUnlocked = false;

    static constexpr const char* recordName = "CharacterData";
    static void Fields(auto&& field) {
        field("index", &CharacterData::index);
        field("id", &CharacterData::id);
        field("unlockFree", &CharacterData::unlockFree);
        field("unlockCost", &CharacterData::unlockCost);
        field("costUnlock", &CharacterData::costUnlock);
        field("isUnlocked", &CharacterData::isUnlocked);
    }
};

using CharacterDataPtr = std::shared_ptr<CharacterData>;

struct MapData {
    std::string id;
    int valueToUnlock = 0;  // stars needed
    bool isUnlocked = false;

    static constexpr const char* recordName = "MapData";
    static void Fields(auto&& field) {
        field("id", &MapData::id);
        field("valueToUnlock", &MapData::valueToUnlock);
        field("isUnlocked", &MapData::isUnlocked);
    }
};
