// The song catalogue's entries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"

enum class TrackDataType { Source = 0, Note = 1 };

struct Track;
using TrackPtr = std::shared_ptr<Track>;

// A mirror of a song's two files.
struct TrackData {
    std::string urlAudio;
    std::string urlMidi;

    static constexpr const char* recordName = "TrackData";
    static void Fields(auto&& field) {
        field("urlAudio", &TrackData::urlAudio);
        field("urlMidi", &TrackData::urlMidi);
    }
};

struct TrackBase {
    int index = 9999;
    std::string id;
    std::string name = "coming soon...";
    std::string urlAudio;  // a download address, a local path, or empty for a packaged song
    std::string urlMidi;
    std::vector<TrackData> urlAudioList;
    int midiType = -1;  // -1 for a plain MIDI file, else the difficulty at which a content file is read
    bool isPublished = false;
    float speed = 0.125f;  // world units a frame, at 60 frames a second
    int level = 0;
    int smoothCam = 5;
    Array<float> zoomCam = {8, 5, 6, 9, 10};
    std::string updateTime = DateTime().ToString();

    TrackBase() = default;
    // Takes the track's identity and addresses; its tuning stays at the defaults.
    explicit TrackBase(const Track& track);

    static TrackPtr ComingSoon();

    static constexpr const char* recordName = "TrackBase";
    static void Fields(auto&& field) {
        field("index", &TrackBase::index);
        field("id", &TrackBase::id);
        field("name", &TrackBase::name);
        field("urlAudio", &TrackBase::urlAudio);
        field("urlMidi", &TrackBase::urlMidi);
        field("urlAudioList", &TrackBase::urlAudioList);
        field("midiType", &TrackBase::midiType);
        field("isPublished", &TrackBase::isPublished);
        field("speed", &TrackBase::speed);
        field("level", &TrackBase::level);
        field("smoothCam", &TrackBase::smoothCam);
        field("zoomCam", &TrackBase::zoomCam);
        field("updateTime", &TrackBase::updateTime);
    }
};

struct Track : TrackBase {
    std::string artist;
    std::string status;  // the localisation key of a label on the song's card
    std::string source;
    std::string note;
    std::string sourceUrl;

    // A working copy with only what the track editor shows.
    TrackPtr Clone() const;

    static constexpr const char* recordName = "Track";
    static void Fields(auto&& field) {
        TrackBase::Fields(field);
        field("artist", &Track::artist);
        field("status", &Track::status);
        field("source", &Track::source);
        field("note", &Track::note);
        field("sourceUrl", &Track::sourceUrl);
    }
};

struct GameContentData {
    std::vector<TrackPtr> tracks;

    static constexpr const char* recordName = "GameContentData";
    static void Fields(auto&& field) { field("tracks", &GameContentData::tracks); }
};
