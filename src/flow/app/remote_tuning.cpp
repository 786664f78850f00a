#include "flow/app/remote_tuning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/console.h"
#include "base/number_format.h"
#include "base/text.h"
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
// The scale multiplies each song's jumps, narrow pieces and camera moves, which later songs have more of without end,
// and its speed, which the run keeps within its own bounds. Below a billionth every count is 0 and every song at the
// slowest speed, and a smaller scale would soon lose its digits or become 0. Past a billion each kind asks for more
// than a road holds, so the game plays the same, and short of it every count of any song stays far within a float.
constexpr TuningRange levelScales{1e-9f, 1e9f};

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
    // Compared with the time of the content held, to ask for the catalogue when it is later. A text that is no date
    // would count as the earliest, and ask for none, as a value left out does.
    visit("contentUpdateTime", config.contentUpdateTime, Text());
    visit("localPush", config.localPush, Rule{onOrOff});
    visit("unlockPush", config.unlockPush, count);
    visit("unlockDefault", config.unlockDefault, Rule{songsOpenByTheirCards});
    visit("gameVibrate", config._gameVibrate, Rule{onOrOff});
}

struct Defaults {
    RemoteValues& values;

    void operator()(const char* key, const std::string& value, Text) const { values[key] = value; }
    void operator()(const char* key, auto value, const Rule&) const { values[key] = ToText(value); }
};

// The number as the field holds it, so that a text that rounds to an end of the range is no clamp.
template <class Number>
double AsHeld(double value) {
    if constexpr (std::is_floating_point_v<Number>) {
        if (std::abs(value) <= std::numeric_limits<Number>::max()) return static_cast<Number>(value);
    }
    return value;
}

struct Reader {
    const RemoteText& textOf;

    void operator()(const char* key, std::string& value, Text) const {
        const std::string text = textOf(key);
        if (text.empty()) return;
        if (DateTime::TryParse(text)) {
            value = text;
        } else {
            Refuse(key, text, "no date", value);
        }
    }

    template <class Number>
    void operator()(const char* key, Number& value, const Rule& rule) const {
        const std::string text = textOf(key);
        if (text.empty()) return;
        const std::optional<double> read = ParseDouble(text);
        if (!read) return Refuse(key, text, "no number", ToText(value));
        const double asSent = rule.isWhole ? std::trunc(*read) : *read;
        const bool isRepaired = rule.ifNotPositive && asSent <= 0;
        const double asRead = AsHeld<Number>(asSent);
        const double used = std::clamp(isRepaired ? *rule.ifNotPositive : asRead, rule.range.least, rule.range.most);
        value = static_cast<Number>(used);
        if (used != asRead) {
            Console::Warning(
                fmt::format("Remote tuning: {} came as {}, and plays as {}", key, ShownAsCame(text), ToText(value)));
        }
    }

    static void Refuse(const char* key, const std::string& text, std::string_view isNo, const std::string& kept) {
        Console::Warning(fmt::format("Remote tuning: {} came as \"{}\", which is {}, and stays {}", key,
                                     ShownAsCame(text), isNo, kept));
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

std::string ShownAsCame(std::string_view text) {
    constexpr std::size_t longest = 40;
    const std::string start = CutToUtf16Length(text, longest);
    return Escaped(start) + (start.size() < text.size() ? "..." : "");
}

bool IsKnownGroup(std::string_view group) {
    constexpr std::array groups{"A", "B", "C"};
    return std::ranges::find(groups, group) != groups.end();
}
