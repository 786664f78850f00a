// The player's progress on one song, joined to its Track by `id`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

enum class UnlockType { Star = 0, TotalStar = 1, Coin = 2, Video = 3 };

constexpr const char* EnumerationName(UnlockType) {
    return "UnlockType";
}

// Two checkpoints and the finish.
constexpr int allStars = 3;

struct Stage;
using StagePtr = std::shared_ptr<Stage>;

struct Stage {
    std::string id;
    int perfect = 0;  // best percentage of perfect taps
    int process = 0;  // best progress, in percent
    int rank = 0;     // stars; a saved file may hold any number, so readers clamp it
    int bestScore = 0;
    int unlock = 0;  // 1 when open
    int index = 9999;
    int numb = 0;
    std::string name;
    std::int64_t totalPlay = 0;
    std::int64_t totalPlayPass = 0;
    std::int64_t totalPlayEnd = 0;
    float totalTime = 0;
    int unlockPay = 0;  // rewarded videos watched so far
    int unlockCost = 0;
    std::int64_t unlockTemp = 0;  // ticks until which a temporary unlock holds
    UnlockType unlockType = UnlockType::Star;

    // A new row with only the id, the best results and the lock.
    StagePtr CloneToClound() const;

    static constexpr const char* recordName = "Stage";
    static void Fields(auto&& field) {
        field("id", &Stage::id);
        field("perfect", &Stage::perfect);
        field("process", &Stage::process);
        field("rank", &Stage::rank);
        field("bestScore", &Stage::bestScore);
        field("unlock", &Stage::unlock);
        field("index", &Stage::index);
        field("numb", &Stage::numb);
        field("name", &Stage::name);
        field("totalPlay", &Stage::totalPlay);
        field("totalPlayPass", &Stage::totalPlayPass);
        field("totalPlayEnd", &Stage::totalPlayEnd);
        field("totalTime", &Stage::totalTime);
        field("unlockPay", &Stage::unlockPay);
        field("unlockCost", &Stage::unlockCost);
        field("unlockTemp", &Stage::unlockTemp);
        field("unlockType", &Stage::unlockType);
    }
};
