#include "flow/app/remote_tuning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/console.h"
#include "base/number_format.h"
#include "flow/popups/popup_game_over.h"
#include "flow/progress/catalogue.h"
#include "gameplay/level/speed.h"

namespace {

// How a key's number is kept, and which numbers the game plays with.
struct Rule {
    TuningRange range;
    // Read as a whole number, the fraction dropped, as the service reads its integers.
    bool isWhole = true;
    // What start-up has always made of a value of 0 or less.
    std::optional<double> ifNotPositive = {};
};

struct Text {};

constexpr double anyCount = std::numeric_limits<int>::max();
constexpr TuningRange onOrOff{0, 1};
// Counts and waits of the adverts and reminders: never below 0, and a larger one only means fewer of them. The advert
// hub adds its waits up in doubles.
constexpr Rule count{{0, anyCount}};
// The lives text never shows more than 999.
constexpr double mostLives = 999;
constexpr double secondsADay = 24 * 60 * 60;
// Twice the camera's default, and what the saved copy of the tuning is given when it holds none.
constexpr double mostCameraLevels = 24;
// A song is opened by its card when its place in the list is at most this. Below 1 the first song never opens; the
// foot placeholder's index lies past every song.
constexpr TuningRange songsOpenByTheirCards{1, footPlaceholderIndex};

constexpr float defaultLevelSpeed = RemoteConfig::defaultLevelSpeed;
// The scale that keeps the game's own level speeds, from the base to the cap, within what a run plays.
constexpr TuningRange levelScales{slowestRunSpeed / defaultLevelSpeed, fastestRunSpeed / speedMax};

void ForEachKey(auto& config, auto&& visit) {
    visit("countDieToShowAds", config.countDieToShowAds, count);
    visit("timePlayToShowAds", config.timePlayToShowAds, count);
    visit("timeReduceToShowAds", config.timeReduceToShowAds, count);
    visit("countRebornToShowAds", config.countRebornToShowAds, count);
    visit("levelScale", config.levelScale, Rule{levelScales, false, 0.95});
    visit("levelSpeed", config.levelSpeed, Rule{{slowestRunSpeed, speedMax}, false, defaultLevelSpeed});
    visit("levelCamMin", config.levelCamMin, Rule{{0, mostCameraLevels}});
    visit("levelCamMax", config.levelCamMax, Rule{{0, mostCameraLevels}});
    visit("levelAI", config.levelAI, Rule{onOrOff});
    visit("starTempCanUnlockNext", config.starTempCanUnlockNext, Rule{onOrOff});
    visit("playAtFirstOpen", config.playAtFirstOpen, Rule{onOrOff});
    // A life takes at least a second to come back, and comes back within a day.
    visit("lifeBySeconds", config.lifeBySeconds, Rule{{1, secondsADay}});
    visit("lifeEachWatchAds", config.lifeEachWatchAds, Rule{{0, mostLives}});
    visit("lifeMax", config.lifeMax, Rule{{1, mostLives}});
    // A song holds three stars.
    visit("starShowAds", config.starShowAds, Rule{{0, 3}});
    visit("timeRebornCountDown", config.timeRebornCountDown,
          Rule{{PopupGameOver::shortestCountdown, PopupGameOver::longestCountdown}, false});
    visit("hideRebornCountDown", config.hideRebornCountDown, Rule{onOrOff});
    visit("hideNextButton", config.hideNextButton, Rule{onOrOff});
    // A text that is no date counts as the earliest one, and asks for no catalogue.
    visit("contentUpdateTime", config.contentUpdateTime, Text());
    visit("localPush", config.localPush, Rule{onOrOff});
    visit("unlockPush", config.unlockPush, count);
    visit("unlockDefault", config.unlockDefault, Rule{songsOpenByTheirCards});
    visit("gameVibrate", config._gameVibrate, Rule{onOrOff});
}

// A log line shows no more of what came than a person can read at a glance.
std::string Shown(std::string_view text) {
    constexpr std::size_t longest = 40;
    return text.size() <= longest ? std::string(text) : std::string(text.substr(0, longest)) + "...";
}

struct Defaults {
    RemoteValues& values;

    void operator()(const char* key, const std::string& value, Text) const { values[key] = value; }
    void operator()(const char* key, auto value, const Rule&) const { values[key] = ToText(value); }
};

struct Reader {
    const RemoteText& textOf;

    void operator()(const char* key, std::string& value, Text) const { value = textOf(key); }

    template <class Number>
    void operator()(const char* key, Number& value, const Rule& rule) const {
        const std::string text = textOf(key);
        if (text.empty()) return;
        const std::optional<double> read = ParseDouble(text);
        if (!read) {
            return Console::Warning(fmt::format("Remote tuning: {} came as \"{}\", which is no number, and stays {}",
                                                key, Shown(text), ToText(value)));
        }
        const double asRead = rule.isWhole ? std::trunc(*read) : *read;
        const bool isRepaired = rule.ifNotPositive && asRead <= 0;
        const double used = std::clamp(isRepaired ? *rule.ifNotPositive : asRead, rule.range.least, rule.range.most);
        value = static_cast<Number>(used);
        if (used != asRead) {
            Console::Warning(
                fmt::format("Remote tuning: {} came as {}, and plays as {}", key, Shown(text), ToText(value)));
        }
    }
};

void KeepCameraRangeInOrder(GameConfig& config) {
    if (config.levelCamMin <= config.levelCamMax) return;
    Console::Warning(fmt::format("Remote tuning: levelCamMin came as {}, above levelCamMax, and plays as {}",
                                 config.levelCamMin, config.levelCamMax));
    config.levelCamMin = config.levelCamMax;
}

}  // namespace

void WriteTuningDefaults(const GameConfig& config, RemoteValues& defaults) {
    ForEachKey(config, Defaults{defaults});
}

void ReadRemoteTuning(GameConfig& config, const RemoteText& textOf) {
    ForEachKey(config, Reader{textOf});
    KeepCameraRangeInOrder(config);
}

std::optional<TuningRange> RangeOfTuningKey(std::string_view key) {
    std::optional<TuningRange> found;
    GameConfig config;
    ForEachKey(config, [&](const char* name, auto&, const auto& rule) {
        if constexpr (std::is_same_v<std::decay_t<decltype(rule)>, Rule>) {
            if (name == key) found = rule.range;
        }
    });
    return found;
}

bool IsKnownGroup(std::string_view group) {
    constexpr std::array groups{"A", "B", "C"};
    return std::ranges::find(groups, group) != groups.end();
}
