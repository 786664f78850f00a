#include "flow/progress/catalogue.h"

#include <algorithm>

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

// Every lookup finds the first entry of an id, so a later one could be neither played nor kept apart from it.
template <class Entry>
void DropRepeatedIds(std::vector<std::shared_ptr<Entry>>& entries) {
    for (auto entry = entries.begin(); entry != entries.end();) {
        const bool isRepeat = !(*entry)->id.empty() && FindIgnoringCase(entries, (*entry)->id) != *entry;
        if (isRepeat) Console::Error("Removed a repeat of " + (*entry)->id);
        entry = isRepeat ? entries.erase(entry) : std::next(entry);
    }
}

// The first row of an id stays, as it is the one every lookup finds, and takes the better of each result of a repeat,
// so that no star is lost with it.
void MergeRepeatedRows(std::vector<StagePtr>& rows) {
    for (auto row = rows.begin(); row != rows.end();) {
        const StagePtr first = (*row)->id.empty() ? *row : FindIgnoringCase(rows, (*row)->id);
        if (first == *row) {
            ++row;
            continue;
        }
        const Stage& repeat = **row;
        FoldResult(*first, repeat.rank, repeat.process, repeat.perfect, repeat.bestScore);
        if (repeat.unlock == 1) first->unlock = 1;
        first->unlockTemp = std::max(first->unlockTemp, repeat.unlockTemp);
        Console::Error("Merged a repeat of " + repeat.id);
        row = rows.erase(row);
    }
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
    std::erase_if(player.stages, [&](const StagePtr& row) {
        if (FindIgnoringCase(player.tracks, row->id)) return false;
        Console::Error("Removed " + row->id);
        return true;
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

Stage& RowOf(UserData& player, const Track& track) {
    for (const StagePtr& row : player.stages) {
        if (row->index == track.index && EqualsIgnoreCase(row->id, track.id)) return *row;
    }
    return *player.stages.emplace_back(std::make_shared<Stage>());
}

void Reopen(UserData& player, const GameConfig& config, const std::string& openSongs) {
    const std::vector<std::string> ids = Split(openSongs, '|');
    for (const StagePtr& row : player.stages) {
        if (std::ranges::find(ids, Trim(row->id), Trim) != ids.end()) row->unlock = 1;
        OpenByPreviousSong(player, config, *row);
    }
}

}  // namespace

std::optional<std::vector<TrackPtr>> LoadPackagedCatalogue(const std::string& group) {
    const auto text = Resources::LoadText("velvet-kite-" + group);
    if (!text || text->empty()) return std::nullopt;
    return UserData::FromJson(*text).tracks;
}

void MergeCatalogue(UserData& player, const std::vector<TrackPtr>& packaged) {
    for (const TrackPtr& entry : packaged) {
        const TrackPtr saved = FindIgnoringCase(player.tracks, entry->id);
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
            DebugMode::Log("UpdateTrackOrder Add " + entry->id);
        }
        if (saved && !entry->isPublished) {
            std::erase(player.tracks, saved);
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
    for (const TrackPtr& track : tracks) {
        if (const StagePtr row = FindIgnoringCase(player.stages, track->id)) row->index = track->index;
    }
    AssignLevels(tracks, config);
    for (int position = 0; position < std::ssize(tracks); ++position) {
        const Track& track = *tracks[position];
        Stage& row = RowOf(player, track);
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
