// The tuning values that come from outside, whether from the server, the local file or a kept answer, each held to
// the range in which the game plays.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/game_config.h"
#include "services/platform/remote_config_service.h"

struct TuningRange {
    double least = 0;
    double most = 0;
};

// The text of a key as the service has it; empty when it has none.
using RemoteText = std::function<std::string(const std::string& key)>;

// Every remote key but "testingAB", which belongs to the player's record, as the service's defaults.
void WriteTuningDefaults(const GameConfig& config, RemoteValues& defaults);

// Reads every remote key but "testingAB" into `config`. A number outside its key's range is brought to the nearer
// end, and a text that is no number, or for "contentUpdateTime" no date, leaves the value as it was; the console is
// told of each, and of nothing else.
void ReadRemoteTuning(GameConfig& config, const RemoteText& textOf);

// The range of a key that holds a number; none for the two that hold a text, and for any other name.
std::optional<TuningRange> RangeOfTuningKey(std::string_view key);

// A value from outside as a log line shows it: on one line, and no longer than can be read at a glance.
std::string ShownAsCame(std::string_view text);

// The A/B groups that have a packaged catalogue. A player of any other group would find no songs.
bool IsKnownGroup(std::string_view group);
