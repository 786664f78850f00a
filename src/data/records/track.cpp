/*
 * Makes partial copies of catalogue entries and a placeholder entry; whatever is not named in a
 * copy keeps its default.
 */
#include "data/records/track.h"

// The list of mirrors and midiType are not taken over, so the copy has no mirrors and a midiType
// of -1.
TrackBase::TrackBase(const Track& track)
    : index(track.index),
      id(track.id),
      name(track.name),
      urlAudio(track.urlAudio),
      urlMidi(track.urlMidi),
      isPublished(track.isPublished),
      updateTime(track.updateTime) {}

// The placeholder has no addresses, is unpublished and keeps the default index of 9999.
TrackPtr TrackBase::ComingSoon() {
    auto track = std::make_shared<Track>();
    track->id = "comingSoon";
    track->name = "Get more...";
    track->artist = "realy love it!?";
    return track;
}

// The published flag is not copied, so a clone of a published song starts as unpublished.
TrackPtr Track::Clone() const {
    auto clone = std::make_shared<Track>();
    clone->id = id;
    clone->index = index;
    clone->name = name;
    clone->artist = artist;
    clone->level = level;
    clone->urlAudio = urlAudio;
    clone->urlMidi = urlMidi;
    clone->updateTime = updateTime;
    return clone;
}
