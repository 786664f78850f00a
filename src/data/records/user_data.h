// The player record, which is the whole content of the save file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/game_config.h"
#include "data/records/stage.h"
#include "data/records/track.h"
#include "data/records/unlock_records.h"

// C doubles as the group of players whose ABtesting text is neither "A" nor "B".
enum class UserType { A = 0, B = 1, C = 2 };

// The innermost of three layers. Each layer above calls the Fields of the one below first, so the
// saved record is flat: id and email stand beside the coins, not in a nested object.
struct PlayerBase {
    std::string id;
    std::string email;
    std::string name;

    static constexpr const char* recordName = "PlayerBase";
    static void Fields(auto&& field) {
        field("id", &PlayerBase::id);
        field("email", &PlayerBase::email);
        field("name", &PlayerBase::name);
    }
};

struct PlayerOnCloud : PlayerBase {
    int totalCoin = 0;
    std::int64_t totalPerfect = 0;
    std::int64_t totalTimePlay = 0;  // seconds
    // The rows are shared pointers, so copying the record copies the pointers and both copies then
    // change the same rows. Stage::CloneToClound makes a separate row. GameState::TotalStars
    // dereferences each entry, so the list must hold no null pointer.
    std::vector<StagePtr> stages;

    static constexpr const char* recordName = "PlayerOnCloud";
    static void Fields(auto&& field) {
        PlayerBase::Fields(field);
        field("totalCoin", &PlayerOnCloud::totalCoin);
        field("totalPerfect", &PlayerOnCloud::totalPerfect);
        field("totalTimePlay", &PlayerOnCloud::totalTimePlay);
        field("stages", &PlayerOnCloud::stages);
    }
};

// Everything that is saved about the player. The initialisers describe a new player, and a member
// takes part in saving and loading only if Fields lists it.
struct UserData : PlayerOnCloud {
    GameConfig gameConfig;  // only stored; the tuning in force is GameState::Config()
    std::vector<TrackPtr> tracks;
    std::vector<CharacterDataPtr> chars;
    // Ticks of the moment this object was built, which for a new player is the first launch.
    // GameState::TimeSpanFromFirstOpen measures from it, so it has to be saved and read back to
    // keep its meaning.
    std::int64_t firstTimeOpen = DateTime::Now().Ticks();
    int totalStart = 0;
    int totalPass = 0;
    int totalEnd = 0;
    int adsBannerImpression = 0;
    int adsBannerClick = 0;
    int adsIntersititialImpression = 0;
    int adsIntersititialClick = 0;
    int adsRewardedImpression = 0;
    int adsRewardedClick = 0;
    int totalOpen = 0;
    int lastPlayStage = 0;
    std::string lastPlayStageId;
    int currentChar = 0;
    int currentMap = 0;
    int currentLife = 0;
    int currentLifeCountDown = 0;            // seconds
    std::int64_t infinityLifeCountDown = 0;  // seconds
    // Kept as text; ABtype turns it into a group.
    std::string ABtesting;
    bool isRated = false;
    // A fixed early date instead of the current time, so a record that was never stamped does not
    // look recent.
    std::string updateTime = DateTime(1999, 1, 1).ToString();

    UserType ABtype() const;

    // The packaged catalogue has this shape. Throws std::runtime_error unless the text is a JSON object.
    static UserData FromJson(std::string_view text);
    // Writes what Fields lists, the inherited layers included.
    std::string ToJson() const;

    static constexpr const char* recordName = "UserData";
    static void Fields(auto&& field) {
        // Brings in the two lower layers; without it the id, the coins and the song progress would
        // be missing from the save.
        PlayerOnCloud::Fields(field);
        // Unlike the inherited layers, the tuning is a member, so it is stored as a record of its
        // own under this key.
        field("gameConfig", &UserData::gameConfig);
        field("tracks", &UserData::tracks);
        field("chars", &UserData::chars);
        // Saved as a whole number of ticks, while updateTime below is saved as text.
        field("firstTimeOpen", &UserData::firstTimeOpen);
        field("totalStart", &UserData::totalStart);
        field("totalPass", &UserData::totalPass);
        field("totalEnd", &UserData::totalEnd);
        field("adsBannerImpression", &UserData::adsBannerImpression);
        field("adsBannerClick", &UserData::adsBannerClick);
        field("adsIntersititialImpression", &UserData::adsIntersititialImpression);
        field("adsIntersititialClick", &UserData::adsIntersititialClick);
        field("adsRewardedImpression", &UserData::adsRewardedImpression);
        field("adsRewardedClick", &UserData::adsRewardedClick);
        field("totalOpen", &UserData::totalOpen);
        field("lastPlayStage", &UserData::lastPlayStage);
        field("lastPlayStageId", &UserData::lastPlayStageId);
        field("currentChar", &UserData::currentChar);
        field("currentMap", &UserData::currentMap);
        field("currentLife", &UserData::currentLife);
        field("currentLifeCountDown", &UserData::currentLifeCountDown);
        field("infinityLifeCountDown", &UserData::infinityLifeCountDown);
        field("ABtesting", &UserData::ABtesting);
        field("isRated", &UserData::isRated);
        field("updateTime", &UserData::updateTime);
    }
};
