/*
 * Feeds small hand-written files to MidiFileReader::FromBytes and compares what comes back with
 * expected text, error messages or limits. Describe turns a track into one line for each message,
 * so a wrong type, order, gap or value shows up as a differing line. Read wraps a single track
 * body and takes the value at once, which suits well-formed input only; the tests for refused and
 * damaged files therefore call FromBytes themselves, with a HeadlessHost running.
 */
#include "smf/midi_file_reader.h"

#include <cmath>

#include <gmock/gmock.h>

#include "smf/every_message.h"
#include "support/headless_host.h"
#include "support/song_files.h"

namespace {

using namespace Smf;
using testing::ElementsAre;

// The leading number is the gap stored in the message, not its time from the start of the track.
std::vector<std::string> Describe(const MidiTrack& track) {
    std::vector<std::string> lines;
    for (const auto& message : track.messages) {
        lines.push_back(std::to_string(message->deltaTime) + " " + message->PrettyString());
    }
    return lines;
}

MidiFile Read(std::string_view trackBody) {
    return MidiFileReader::FromBytes(MakeMidiFile({Hex(trackBody)})).value();
}

TEST(MidiFileReader, ReadsEveryKindOfMessage) {
    const MidiFile file = Read(everyMessage);
    // 81 00 is a gap of 128 ticks. The message 01 3E 00 has no status byte, so it reuses 91, and
    // it stays a NoteOn although its velocity is 0. Both sysex messages state a length of 3, but
    // the one that begins with F0 is listed with one byte more.
    EXPECT_THAT(
        Describe(file.Tracks()[0]),
        ElementsAre("0 SequenceNumber: 258", "0 TextEvent: a", "0 CopyrightNotice: b", "0 TrackName: c",
                    "0 InstrumentName: d", "0 Lyric: e", "0 Marker: f", "0 CuePoint: g", "0 TrackName: h",
                    "0 ChannelPrefix: 5", "0 TempoEvent: 500000", "0 SmtpeOffset: 1:2:3::4.5",
                    "0 TimeSignature: 3/2 @ 24, 8", "0 KeySignature: 2 sharps, 1 tonality",
                    "0 SequencerSpecificEvent: 2 bytes", "0 Sysex: 4 bytes", "0 Sysex: 3 bytes", "128 NoteOn: 1 60 64",
                    "1 NoteOn: 1 62 0", "2 NoteOff: 1 60 9", "0 NotePressure: 2 60 7", "0 Controller: 3 7 100",
                    "0 ProgramChg: 4 5", "0 ChannelPressure: 5 6", "0 PitchBend: 15 513", "0 EndOfTrack"));
    // The gaps that are not zero are 128, 1 and 2.
    EXPECT_EQ(file.Tracks()[0].totalTicks, 131);
    // The track carries two names, c and then h, and the later one finds it. The lookup tells
    // upper from lower case and gives null when nothing matches.
    EXPECT_EQ(file.GetTrackByName("h"), file.Tracks().data());
    EXPECT_EQ(file.GetTrackByName("H"), nullptr);
}

TEST(MidiFileReader, RunningStatusSurvivesAMetaMessageButNotTheEndOfTheFile) {
    EXPECT_THAT(Describe(Read("00 90 3C 40  00 FF 01 01 E9  00 3E 40").Tracks()[0]),
                ElementsAre("0 NoteOn: 0 60 64", "0 TextEvent: ?", "0 NoteOn: 0 62 64"));
    // No status comes before 01 here. Had the 90 of the previous read been kept, this would not
    // come out as a sysex.
    EXPECT_THAT(Describe(Read("00 01 40").Tracks()[0]), ElementsAre("0 Sysex: 1 bytes"));
}

TEST(MidiFileReader, ASkippedMetaMessagePassesItsTimeOnWithinItsTrack) {
    const auto file = MidiFileReader::FromBytes(
        MakeMidiFile({Hex("0A FF 21 01 00  14 FF 60 00  05 90 3C 40  7F FF 21 00"), Hex("01 90 3C 40")}));
    // The 10 and 20 ticks of the skipped events and the note's own 5 make 35. The 127 ticks
    // skipped at the end of this track must not reach the next one, whose note stays at 1.
    EXPECT_THAT(Describe(file.value().Tracks()[0]), ElementsAre("35 NoteOn: 0 60 64"));
    EXPECT_THAT(Describe(file.value().Tracks()[1]), ElementsAre("1 NoteOn: 0 60 64"));
}

TEST(MidiFileReader, RefusesMalformedFilesAndSaysWhy) {
    const Bytes note = Hex("00 90 3C 40");
    const std::string header = "4D 54 68 64 00 00 00 06 00 01 00 01 01 E0 ";
    // In the row with 0xE728 the top bit of the division is set, which marks SMPTE time instead of
    // ticks per quarter note.
    const std::pair<Bytes, const char*> cases[] = {
        {{}, "MIDI file did not begin with proper MIDI header."},
        {Hex("4D 54 68 64 00 00 00 07"), "MIDI file did not begin with proper MIDI header."},
        {MakeMidiFile({note}, 480, 2), "MIDI format 2 is not supported by this library."},
        {MakeMidiFile({note}, 0xE728), "SMPTE delta time format is not supported by this library."},
        {MakeMidiFile({note}, 0), "A quarter note must last at least one tick"},
        {MakeMidiFile({}), "No tracks provided to Midi File"},
        {Hex(header + "58 58 58 58 00 00 00 00"), "MIDI track not recognized."},
        {Hex(header + "4D 54 72 6B FF FF FF FF 00 FF 7F FF FF FF 7F 01"), "Variable-length MIDI number > 4 bytes"},
        {MakeMidiFile({Hex("FF FF FF FF 00 90 3C 40")}), "Variable-length MIDI number > 4 bytes"},
        {MakeMidiFile({Hex("00 FF 51 03 00 00 00")}), "A quarter note must last at least one microsecond"},
        {MakeMidiFile({Hex("00 FF 51 04 00 07 A1 20")}), "Tempo events must have 3 bytes of data; this one has 4"},
        {MakeMidiFile({Hex("00 FF 20 00")}), "Channel prefix events must have 1 byte of data; this one has 0"},
    };
    for (const auto& [bytes, reason] : cases) {
        // A new host for each case limits the error list to that case, so the match also proves
        // that the reason is reported just once.
        HeadlessHost host;
        host.Launch();
        EXPECT_FALSE(MidiFileReader::FromBytes(bytes)) << reason;
        EXPECT_THAT(host.errors, ElementsAre(reason));
    }
}

TEST(MidiFileReader, DamagedFilesFailCleanlyOrHoldNoMoreThanTheirBytes) {
    HeadlessHost host;
    host.Launch();
    const Bytes whole = MakeMidiFile({Hex(everyMessage), MakeNoteTrack({{0}, {480}, {960}})});
    ForEachDamagedCopy(whole, 5000, [&](const Bytes& damaged) {
        const auto file = MidiFileReader::FromBytes(damaged);
        if (!file) return;
        // A copy that is still accepted must have its full length; only changed bytes may go
        // unnoticed.
        EXPECT_EQ(damaged.size(), whole.size()) << "a truncated file was accepted";
        EXPECT_TRUE(std::isfinite(file->Duration()));
        for (const MidiTrack& track : file->Tracks()) {
            // A damaged length can claim far more data than there is, so no payload may reach the
            // size of the file.
            for (const auto& message : track.messages) EXPECT_LT(message->Payload().size(), damaged.size());
        }
    });
}

}  // namespace
