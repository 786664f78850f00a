/*
 * Feeds handmade MIDI bytes to the parser and checks the header, tracks and events that come out.
 * Events keep their place in their own track and are also merged into one combined track by tick.
 * A malformed file throws one general error with the precise cause nested in it, and
 * CauseOfFailure unwraps that cause for comparison.
 */
#include "content/binary_content_file.h"

#include <gmock/gmock.h>

#include "support/song_files.h"

namespace {

using namespace Velmora::Synth::BinaryContent;
using testing::ElementsAre;
using Parameter = BinaryContentEvent::Parameter;

// rethrow_if_nested throws the inner exception, which the inner handler catches for its text.
// "none" is returned when the file loads, and also when the failure has no cause nested in it.
std::string CauseOfFailure(const Bytes& bytes) {
    try {
        const BinaryContentFile file(bytes);
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Midi Failed to Load!");
        try {
            std::rethrow_if_nested(failure);
        } catch (const std::runtime_error& cause) {
            return cause.what();
        }
    }
    return "none";
}

TEST(BinaryContentFile, ReadsItsOwnDialectOfMidi) {
    // The division 0x8060 has its top bit set, which selects frames per second, and the remaining
    // bits give 0x60.
    const BinaryContentFile file(
        MakeMidiFile({Hex("00 FF 03 02 68 69"
                          " 00 51 09 07 A1 20"  // Running status, and a length that is ignored.
                          " 00 FF 58 04 03 02 18 08"
                          " 00 F0 7F 01 F7"
                          " 00 C1 05  00 05  00 C9 07  00 D0 01  00 E0 01 02"
                          " 0A 92 3C 40  81 00 3C 00")},
                     0x8060, 7));
    EXPECT_EQ(file.MidiHeader().deltaTicksPerQuarterNote, 0x60);
    EXPECT_EQ(file.MidiHeader().timeFormat, BinaryContentHelper::MidiTimeFormat::FamesPerSecond);
    EXPECT_EQ(file.MidiHeader().midiFormat, BinaryContentHelper::MidiFormat::SingleTrack);

    const BinaryContentTrack& track = file.Tracks().at(0);
    EXPECT_EQ(track.trackName, "hi");
    // Program 5 is set twice and listed once, after the 0 that both lists begin with.
    EXPECT_THAT(track.programs, ElementsAre(0, 5));
    EXPECT_THAT(track.drumPrograms, ElementsAre(0, 7));
    // The second note message counts too, although its velocity is 0.
    EXPECT_EQ(track.notesPlayed, 2u);
    ASSERT_EQ(track.midiEvents.size(), 11u);
    // The three tempo bytes 07 A1 20 are read as 0x07A120, or 500,000, though the length before
    // them claims 9.
    EXPECT_EQ(track.midiEvents[1]->parameters[0], Parameter(500'000));
    EXPECT_THAT(track.midiEvents[2]->parameters,
                ElementsAre(Parameter(3), Parameter(2), Parameter(24), Parameter(8), Parameter()));

    const BinaryContentEvent& silent = *track.midiEvents.back();
    // A Note_On with velocity 0 becomes a Note_Off. Its gap 81 00 is 1 * 128 + 0, and with the 10
    // ticks before it the event lies at tick 138.
    EXPECT_EQ(silent.midiChannelEvent, MidiChannelEvent::Note_Off);
    EXPECT_EQ(std::tuple(silent.channel, silent.parameter1, silent.deltaTimeFromStart), std::tuple(2, 60, 138u));
}

TEST(BinaryContentFile, CombinesTracksByTickAndThenByTrack) {
    // 83 60 is 3 * 128 + 96 = 480 ticks and 81 70 is 240. So keys 1 and 2 lie at ticks 0 and 480
    // of the first track, and keys 3 and 4 at 240 and 480 of the second; at 480 the first track
    // goes first.
    BinaryContentFile file(MakeMidiFile({Hex("00 90 01 40  83 60 02 40"), Hex("81 70 90 03 40  81 70 04 40")}));
    const auto keysAndGaps = [&](bool original) {
        std::vector<std::pair<int, int>> found;
        for (const auto& event :
             file.GetAllMidiEventsofType(MidiChannelEvent::Note_On, MidiMetaEvent::None, original)) {
            found.emplace_back(event->parameter1, event->sampleTime);
        }
        return found;
    };
    EXPECT_EQ(file.CombinedTrack()->totalTime, 480u);
    using testing::Pair;
    EXPECT_THAT(keysAndGaps(false), ElementsAre(Pair(1, 0), Pair(3, 240), Pair(2, 240), Pair(4, 0)));
    // The original order goes track by track but carries the gaps of the combined one: key 2 shows
    // 240, the distance from key 3, not the 480 of its own track.
    EXPECT_THAT(keysAndGaps(true), ElementsAre(Pair(1, 0), Pair(2, 240), Pair(3, 240), Pair(4, 0)));
}

TEST(BinaryContentFile, RefusesMalformedFilesAndKeepsTheCause) {
    // A file with no tracks is valid. 7F FF promises 32,767 tracks of which none follows, while 80
    // 00 is negative as a signed 16-bit number. Four bytes 80 in a row are a variable-length
    // number that does not end in time.
    const std::pair<Bytes, const char*> cases[] = {
        {MakeMidiFile({}), "none"},
        {Hex("52 49 46 46"), "Not a valid midi file!"},
        {Hex("4D 54 68 64 00 00 00 06 00 01 7F FF 01 E0"), "Invalid track!"},
        {Hex("4D 54 68 64 00 00 00 06 00 01 80 00 01 E0"), "A negative number of tracks"},
        {MakeMidiFile({Hex("00 90 3C 40")}, 0), "A division of 0"},
        {MakeMidiFile({Hex("00 FF 51 03 00 00 00")}), "A tempo of 0"},
        {MakeMidiFile({Hex("80 80 80 80 00 90 3C 40")}), "Invalid Var Int"},
        {MakeMidiFile({Hex("00 3C 40")}), "A track begins without a status"},
        {MakeMidiFile({Hex("00 90 3C")}), "An event runs past the end of its track"},
        {MakeMidiFile({Hex("00 F0 01 02")}), "An event runs past the end of its track"},
    };
    for (const auto& [bytes, cause] : cases) EXPECT_EQ(CauseOfFailure(bytes), cause);
}

TEST(BinaryContentFile, ReadsOnlyTheBytesPresentOfATrackThatClaimsFourGigabytes) {
    const BinaryContentFile file(
        Hex("4D 54 68 64 00 00 00 06 00 00 00 01 01 E0  4D 54 72 6B FF FF FF FF  00 90 3C 40  05 3C"));
    // The last event lacks its velocity byte and comes out as if it were 0. Where the track's
    // stated length ends at that point, the same gap is an error.
    ASSERT_EQ(file.Tracks().at(0).midiEvents.size(), 2u);
    EXPECT_EQ(file.Tracks()[0].midiEvents[1]->midiChannelEvent, MidiChannelEvent::Note_Off);
}

}  // namespace
