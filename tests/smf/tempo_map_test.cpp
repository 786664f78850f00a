/*
 * Checks how ticks become seconds for notes, for the whole song and for the list of tempo changes.
 * Notes are timed in one track only and at a single tempo, whereas the song's length and the list
 * follow the changes. Without a tempo event a quarter note lasts half a second.
 */
#include <gmock/gmock.h>

#include "smf/channel_events.h"
#include "smf/midi_file_reader.h"
#include "support/song_files.h"

namespace {

using namespace Smf;
using Events::NoteOnEvent;
using testing::ElementsAre;

MidiFile Read(const std::vector<Bytes>& tracks) {
    return MidiFileReader::FromBytes(MakeMidiFile(tracks)).value();
}

TEST(TempoMap, TimesEveryNoteAtTheLastTempoAndTheSongAtEachTempo) {
    // 120 beats a minute, and 150 from tick 960.
    const MidiFile file = Read({Hex("00 FF 51 03 07 A1 20  87 40 FF 51 03 06 1A 80"), MakeNoteTrack({{480}, {1872}})});
    // At 480 ticks and 0.4 s a quarter note, the notes fall at 0.4 and 3.9 x 0.4 = 1.56, even the
    // first, which stands before the change. The duration counts 960 ticks at the old tempo and
    // 960 at the new one.
    const auto notes = file.NoteTrack().MessagesOf<NoteOnEvent>();
    EXPECT_FLOAT_EQ(file.NoteTrack().bpm, 150);
    EXPECT_FLOAT_EQ(notes.at(0)->atTime, 0.4f);
    EXPECT_FLOAT_EQ(notes.at(1)->atTime, 1.56f);
    EXPECT_DOUBLE_EQ(file.Duration(), 1.0 + 0.8);
    EXPECT_TRUE(file.TempoTimeSigMap().empty());

    // 8F 00 is 1920 ticks, so the end of a track without notes sets the length: 4 x 0.5 s.
    EXPECT_DOUBLE_EQ(Read({Hex("8F 00 FF 2F 00"), MakeNoteTrack({{480}})}).Duration(), 2);
}

TEST(TempoMap, OnlyANoteOffOfTheSameKeyAndChannelClosesANote) {
    const MidiFile file =
        Read({Hex("00 90 3C 40  00 91 3C 40  00 90 3E 40  81 70 90 3E 00  00 80 3C 00  10 80 3C 00")});
    std::vector<double> durations;
    for (const auto* note : file.NoteTrack().MessagesOf<NoteOnEvent>()) durations.push_back(note->duration);
    // The first note ends at its first NoteOff, 240 ticks or 0.25 s on, not at the second. The
    // NoteOn of velocity 0 closes nothing and is listed as a note itself.
    EXPECT_THAT(durations, ElementsAre(0.25, 0, 0, 0));
}

TEST(TempoMap, TimesOnlyTheFirstOfTheBusiestTracks) {
    const Bytes busy = MakeNoteTrack({{480}, {960}});
    const MidiFile file = Read({MakeNoteTrack({{480}}), busy, busy});
    std::vector<float> firstTimes;
    for (const MidiTrack& track : file.Tracks()) firstTimes.push_back(track.MessagesOf<NoteOnEvent>().at(0)->atTime);
    // The last two tracks tie at two notes each and the earlier one wins; the tracks that are not
    // chosen keep a time of 0.
    EXPECT_THAT(firstTimes, ElementsAre(0, 0.5f, 0));
    EXPECT_EQ(&file.NoteTrack(), &file.Tracks()[1]);
}

TEST(TempoMap, ListsTheChangesFromTheFirstTimeSignatureOn) {
    const MidiFile file =
        Read({Hex("00 FF 51 03 0F 42 40"                                   // 60 a minute
                  " 83 60 FF 58 04 03 02 18 08"                            // 3/4
                  " 83 60 FF 51 03 07 A1 20"                               // 120 a minute
                  " 83 60 FF 51 03 03 D0 90  00 FF 58 04 06 08 18 08")});  // 240 a minute, 6/256
    // Each 83 60 is 480 ticks. The tempo at tick 0 gets no entry of its own but gives the first
    // one its 60 and its time of 1 s. Changes on the same tick share an entry.
    EXPECT_THAT(file.TempoTimeSigMap(), ElementsAre(TimeSigTempoEvent{1, 60, true, false, 3, 4, 480},
                                                    TimeSigTempoEvent{2, 120, false, true, 3, 4, 960},
                                                    TimeSigTempoEvent{2.5, 240, true, true, 6, 0, 1440}));
}

}  // namespace
