#include "flow/progress/catalogue.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"
#include "data/debug_mode.h"
#include "engine/io/resources.h"
#include "flow/progress/unlock_rules.h"
#include "gameplay/level/speed.h"
#include "songs/song_file_names.h"

namespace {

// The levels fall back at the start of each block of songs, to let the player breathe.
constexpr int songsPerBlock = 7;
constexpr int levelRelief = 3;

// Ids compare without regard to case, so an id is looked up by its lower-case form.
template <class Entry>
using ById = std::unordered_map<std::string, std::shared_ptr<Entry>>;

// The first entry of each id, as a search from the front finds it.
template <class Entry>
ById<Entry> FirstOfEachId(const std::vector<std::shared_ptr<Entry>>& entries) {
    ById<Entry> first;
    first.reserve(entries.size());
    for (const auto& entry : entries) first.try_emplace(ToLower(entry->id), entry);
    return first;
}

template <class Entry>
std::shared_ptr<Entry> FindIgnoringCase(const std::vector<std::shared_ptr<Entry>>& entries, const std::string& id) {
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return EqualsIgnoreCase(entry->id, id); });
    return found == entries.end() ? nullptr : *found;
}

template <class Entry>
void RemovePlaceholders(std::vector<std::shared_ptr<Entry>>& entries) {
    std::erase_if(entries, [](const auto& entry) { return entry->id.empty() && entry->index != 0; });
}

// Keeps the entries for which `keep` is true, asked of each in order.
template <class Entry, class Condition>
void KeepInOrder(std::vector<std::shared_ptr<Entry>>& entries, Condition keep) {
    std::vector<std::shared_ptr<Entry>> kept;
    kept.reserve(entries.size());
    for (const auto& entry : entries) {
        if (keep(entry)) kept.push_back(entry);
    }
    entries = std::move(kept);
}

// Every lookup finds the first entry of an id, so a later one could be neither played nor kept apart from it.
template <class Entry>
void DropRepeatedIds(std::vector<std::shared_ptr<Entry>>& entries) {
    std::unordered_set<std::string> seen;
    KeepInOrder(entries, [&](const auto& entry) {
        if (entry->id.empty() || seen.insert(ToLower(entry->id)).second) return true;
        Console::Error("Removed a repeat of " + entry->id);
        return false;
    });
}

// The first row of an id stays, as it is the one every lookup finds, and takes the better of each result of a repeat,
// so that no star is lost with it.
void MergeRepeatedRows(std::vector<StagePtr>& rows) {
    ById<Stage> first;
    KeepInOrder(rows, [&](const StagePtr& row) {
        if (row->id.empty()) return true;
        const auto [kept, isFirst] = first.try_emplace(ToLower(row->id), row);
        if (isFirst) return true;
        const Stage& repeat = *row;
        FoldResult(*kept->second, repeat.rank, repeat.process, repeat.perfect, repeat.bestScore);
        if (repeat.unlock == 1) kept->second->unlock = 1;
        kept->second->unlockTemp = std::max(kept->second->unlockTemp, repeat.unlockTemp);
        Console::Error("Merged a repeat of " + repeat.id);
        return false;
    });
}

void CopyAddresses(const Track& from, Track& to) {
    to.urlAudio = from.urlAudio;
    to.urlMidi = from.urlMidi;
    to.urlAudioList = from.urlAudioList;
}

enum class Ties { NewestFirst, OldestFirst };

std::vector<TrackPtr> SortedByIndex(const std::vector<TrackPtr>& tracks, Ties ties, const std::string& unreadableTime) {
    std::vector<std::pair<std::pair<int, std::int64_t>, TrackPtr>> keyed;
    for (const TrackPtr& track : tracks) {
        const auto time = DateTime::TryParse(track->updateTime);
        if (!time) Console::Log(unreadableTime);
        const std::int64_t ticks = time.value_or(DateTime()).Ticks();
        keyed.push_back({{track->index, ties == Ties::NewestFirst ? -ticks : ticks}, track});
    }
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });

    std::vector<TrackPtr> sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed) sorted.push_back(entry.second);
    return sorted;
}

bool LacksItsFiles(const TrackPtr& track) {
    if (track->id.empty() || (!track->urlAudio.empty() && !track->urlMidi.empty())) return false;
    const auto notes = Resources::LoadBytes(PackagedNotesName(track->id));
    if (notes && !notes->empty()) return false;
    Console::Error(track->id + " REMOVED");
    return true;
}

void FillDerivedFields(Track& track, const GameConfig& config) {
    const std::string fileName = ToLower(Trim(Replace(track.id, " ", "_")));
    track.speed = config.levelSpeed;
    track.smoothCam = config.levelCamMin;
    track.zoomCam = {8, 7.5f, 8.5f, 9};
    track.note = (track.urlMidi.empty() ? track.id : fileName) + ".mid";
    track.source = track.urlAudio.empty() ? track.id : fileName + ".mp3";
}

TrackPtr Placeholder(int index) {
    auto track = std::make_shared<Track>();
    track->index = index;
    return track;
}

void DropOrphanedRows(UserData& player) {
    const ById<Track> tracks = FirstOfEachId(player.tracks);
    KeepInOrder(player.stages, [&](const StagePtr& row) {
        if (tracks.contains(ToLower(row->id))) return true;
        Console::Error("Removed " + row->id);
        return false;
    });
}

void AssignLevels(const std::vector<TrackPtr>& tracks, const GameConfig& config) {
    int count = 0;
    for (int position = 0; position < std::ssize(tracks); ++position) {
        Track& track = *tracks[position];
        if (track.id.empty()) continue;
        const bool beginsBlock = position % songsPerBlock == 1 && position > 1;
        track.level = beginsBlock ? count - levelRelief : count;
        const float speed = std::max(config.levelSpeed + speedStep * track.level, config.levelSpeed);
        // The scale comes after the cap, so only the run's own bounds keep the song playable.
        track.speed = WithinRunSpeeds(std::min(speed, speedMax) * config.levelScale);
        count = track.level + 1;
    }
}

void TakeTheIndexesOfTheirSongs(UserData& player, const std::vector<TrackPtr>& tracks) {
    const ById<Stage> rows = FirstOfEachId(player.stages);
    for (const TrackPtr& track : tracks) {
        if (const auto row = rows.find(ToLower(track->id)); row != rows.end()) row->second->index = track->index;
    }
}

// Each song's row, the first of its id and index, or a new one.
class RowsOfSongs {
public:
    explicit RowsOfSongs(UserData& player) : player(player) {
        for (const StagePtr& row : player.stages) rows.try_emplace({ToLower(row->id), row->index}, row);
    }

    Stage& RowOf(const Track& track) {
        const auto [found, isNew] = rows.try_emplace({ToLower(track.id), track.index});
        if (isNew) found->second = player.stages.emplace_back(std::make_shared<Stage>());
        return *found->second;
    }

private:
    UserData& player;
    std::map<std::pair<std::string, int>, StagePtr> rows;
};

// The rows are in the order of their indexes.
void Reopen(UserData& player, const GameConfig& config, const std::string& openSongs) {
    std::unordered_set<std::string> ids;
    for (const std::string& id : Split(openSongs, '|')) ids.insert(Trim(id));
    StagePtr previous;
    StagePtr lastSong;
    for (std::size_t i = 0; i < player.stages.size(); ++i) {
        const StagePtr& row = player.stages[i];
        // The song before is the last of a lower index.
        if (i > 0 && player.stages[i - 1]->index < row->index) previous = lastSong;
        if (ids.contains(Trim(row->id))) row->unlock = 1;
        OpenAfter(previous, config, *row);
        if (!row->id.empty()) lastSong = row;
    }
}

}  // namespace

std::optional<std::vector<TrackPtr>> LoadPackagedCatalogue(const std::string& group) {
    const auto text = Resources::LoadText("velvet-kite-" + group);
    if (!text || text->empty()) return std::nullopt;
    return UserData::FromJson(*text).tracks;
}

void MergeCatalogue(UserData& player, const std::vector<TrackPtr>& packaged) {
    ById<Track> songs = FirstOfEachId(player.tracks);
    for (const TrackPtr& entry : packaged) {
        const std::string key = ToLower(entry->id);
        const auto found = songs.find(key);
        const TrackPtr saved = found == songs.end() ? nullptr : found->second;
        if (saved) {
            CopyAddresses(*entry, *saved);
            saved->name = entry->name;
            saved->artist = entry->artist;
            saved->index = entry->index;
            saved->isPublished = entry->isPublished;
            DebugMode::Log("UpdateTrackOrder Update " + entry->id);
        }
        if (!saved && entry->isPublished) {
            player.tracks.push_back(entry);
            songs.emplace(key, entry);
            DebugMode::Log("UpdateTrackOrder Add " + entry->id);
        }
        if (saved && !entry->isPublished) {
            // Few songs are withdrawn, and a repeat of the id, if any, is then the first.
            std::erase(player.tracks, saved);
            if (const TrackPtr next = FindIgnoringCase(player.tracks, entry->id)) {
                songs.insert_or_assign(key, next);
            } else {
                songs.erase(key);
            }
            Console::Log("UpdateTrackOrder Remove " + entry->id);
        }
    }
}

void RefreshAddresses(UserData& player, const std::vector<TrackPtr>& packaged) {
    for (const TrackPtr& entry : packaged) {
        const TrackPtr saved = FindTrack(player, entry->id);
        if (saved && !entry->id.empty()) CopyAddresses(*entry, *saved);
    }
}

void RebuildCatalogue(UserData& player, const GameConfig& config) {
    RemovePlaceholders(player.tracks);
    // Before the repeats go, so that of two entries of one id the one that can play stays.
    std::erase_if(player.tracks, LacksItsFiles);
    DropRepeatedIds(player.tracks);
    player.tracks = SortedByIndex(player.tracks, Ties::NewestFirst, "UpdateTrackList -> line 1376: time cannot parse");

    int counter = 0;
    for (const TrackPtr& track : player.tracks) {
        track->midiType = -1;
        if (track->id.empty()) continue;
        FillDerivedFields(*track, config);
        track->index = counter++;
    }
    player.tracks.insert(player.tracks.begin(), Placeholder(headPlaceholderIndex));
    player.tracks.push_back(Placeholder(footPlaceholderIndex));
}

void RebuildStages(UserData& player, const GameConfig& config, const std::string& openSongs) {
    RemovePlaceholders(player.stages);
    MergeRepeatedRows(player.stages);
    DropOrphanedRows(player);

    const auto tracks =
        SortedByIndex(player.tracks, Ties::OldestFirst, "UpdateTrackList -> line 1455: time cannot parse");
    TakeTheIndexesOfTheirSongs(player, tracks);
    AssignLevels(tracks, config);
    RowsOfSongs rows(player);
    for (int position = 0; position < std::ssize(tracks); ++position) {
        const Track& track = *tracks[position];
        Stage& row = rows.RowOf(track);
        row.id = track.id;
        row.name = track.name;
        row.index = track.index;
        row.numb = position;
    }
    // Only now, with the new rows in: the unlock rules take the rows' order for the songs'.
    std::ranges::stable_sort(player.stages, {}, &Stage::index);

    Reopen(player, config, openSongs);
    player.lastPlayStage = std::min(player.lastPlayStage, static_cast<int>(player.tracks.size()) - 1);
}
