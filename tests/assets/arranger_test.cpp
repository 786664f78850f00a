// The arranger on small sheets: which of the melody's notes the road takes, and how loud the band plays.
#include <cstdlib>
#include <map>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "base/files.h"
#include "smf/channel_events.h"
#include "smf/midi_file_reader.h"
#include "support/folders.h"

namespace {

using testing::ElementsAreArray;
using testing::IsSubsetOf;

struct Note {
    int key;
    long milliseconds;
    int velocity = 0;
};

// The road is about which notes sound when, not how hard.
bool operator==(const Note& a, const Note& b) {
    return a.key == b.key && a.milliseconds == b.milliseconds;
}

void PrintTo(const Note& note, std::ostream* out) {
    *out << note.key << " at " << note.milliseconds << " ms";
}

// Eighths of a tenth of a second, so that the road, which takes none nearer than 0.2 s, must choose.
constexpr const char* quickSheet = R"(X:1
T:Quick
M:4/4
L:1/8
Q:1/4=300
%%road gap=0.2 hold=0.5 breath=0.65
%%band lead=1 bass=33
%%groove plain bass=1
%%play plain AB
%%play plain C gap=0.4
K:C
P:A
"C"G2 GG ^F2 ^FF|g4- gf"_pass"ed|
P:B
"C"(3cde c2 ^c=c c2|^f^F f^F z2 F2|
P:C
"C"z8|G2 G/G/G G2 GG|
)";

// The sheet with the line that begins with `start` put in place of `line`.
std::string With(std::string sheet, const std::string& start, const std::string& line) {
    const std::size_t at = sheet.find(start);
    return sheet.replace(at, sheet.find('\n', at) - at, line);
}

class Arranger : public testing::Test {
protected:
    // The arranger's status; its files are then in the folder.
    int Arrange(const std::string& sheet) const {
        ReplaceFile(folder.Path() / "song.abc", AsBytes(sheet));
        return Shell("awk -v folder=. -f '" + (SourceFolder() / "tools/assets/arrange.awk").string() +
                     "' song.abc >length 2>errors");
    }

    // The notes of a part, from its sheet or its MIDI file.
    std::vector<Note> Notes(const std::string& part) const {
        if (std::filesystem::exists(folder.Path() / (part + ".abc"))) {
            EXPECT_EQ(Shell("abc2midi " + part + ".abc -o " + part + ".mid >/dev/null"), 0);
        }
        const Smf::MidiFile file = Smf::MidiFileReader::FromBytes(ReadFile(folder.Path() / (part + ".mid"))).value();
        std::vector<Note> notes;
        for (const auto* on : file.NoteTrack().MessagesOf<Smf::Events::NoteOnEvent>()) {
            notes.push_back({on->key, std::lround(on->atTime * 1000), on->velocity});
        }
        return notes;
    }

    std::string Errors() const { return AsText(ReadFile(folder.Path() / "errors")); }

    static std::vector<int> Velocities(const std::vector<Note>& notes, const std::vector<long>& milliseconds) {
        std::vector<int> velocities;
        for (const long time : milliseconds) {
            const auto note = std::ranges::find(notes, time, &Note::milliseconds);
            velocities.push_back(note == notes.end() ? -1 : note->velocity);
        }
        return velocities;
    }

private:
    int Shell(const std::string& command) const {
        return WEXITSTATUS(std::system(("cd '" + folder.Path().string() + "' && " + command).c_str()));
    }

    TemporaryFolder folder;
};

TEST_F(Arranger, TheRoadTakesTheBeatsAndTheFirstOfEachQuickPairAndBreathesAfterAHeldNote) {
    ASSERT_EQ(Arrange(quickSheet), 0);
    const std::vector<Note> melody = Notes("lead");
    const std::vector<Note> road = Notes("road");

    // A dropped sharp or natural still colours the next note of its pitch in the bar.
    const std::vector<Note> chosen = {
        {67, 0},    {67, 200},  {66, 400},  {66, 600},   // dum da-da: the beats
        {79, 800},                                       // held, then a breath
        {72, 1600}, {72, 1800}, {73, 2000}, {72, 2200},  // a triplet's first note
        {78, 2400}, {78, 2600}, {66, 3000},              // accidentals carried on
        {67, 4000}, {67, 4400},                          // a line's wider gap
    };
    EXPECT_THAT(road, ElementsAreArray(chosen));
    EXPECT_THAT(road, IsSubsetOf(melody));
    EXPECT_EQ(melody.size(), 29u);
}

TEST_F(Arranger, KeepsTheWiderGapWhereTwoLinesOfTheRoadMeet) {
    // One line ends with a note at 0.6 s, and the next begins with notes at 0.8 s and 1.2 s.
    const auto sheet = [](const std::string& first, const std::string& second) {
        return "X:1\nT:Gaps\nM:4/4\nL:1/8\nQ:1/4=300\n%%band lead=1 bass=33\n%%groove plain bass=1\n%%play plain A " +
               first + "\n%%play plain B " + second + "\nK:C\nP:A\n\"C\"z6 c2|\nP:B\n\"C\"e2 z2 e2 z2|\n";
    };
    for (const auto& [first, second] : {std::pair("gap=0.5", "gap=0.2"), std::pair("gap=0.2", "gap=0.5")}) {
        SCOPED_TRACE(testing::Message() << first << " then " << second);
        ASSERT_EQ(Arrange(sheet(first, second)), 0);
        EXPECT_THAT(Notes("road"), ElementsAreArray(std::vector<Note>{{72, 600}, {76, 1200}}));
    }
}

TEST_F(Arranger, TheRoadTakesEveryNoteOfASheetThatSetsNoRoad) {
    ASSERT_EQ(Arrange(With(With(quickSheet, "%%road", ""), "%%play plain C", "%%play plain C")), 0);
    EXPECT_EQ(Notes("road"), Notes("lead"));
}

TEST_F(Arranger, PlaysALineAtAMarkingOrRisesThroughItBarByBar) {
    ASSERT_EQ(Arrange(With(quickSheet, "%%play plain AB", "%%play plain AB loud=pp-ff")), 0);

    // The downbeats of the four rising bars, and then of the line that sets no marking.
    for (const auto& [part, downbeats, plain] : {std::tuple("lead", std::vector<long>{0, 800, 1600, 2400, 4000}, 108),
                                                 std::tuple("bass", std::vector<long>{0, 800, 1600, 2400, 3200}, 92)}) {
        SCOPED_TRACE(part);
        const std::vector<int> velocities = Velocities(Notes(part), downbeats);
        EXPECT_LT(velocities[0], plain * 0.4) << "pianissimo";
        EXPECT_TRUE(velocities[0] < velocities[1] && velocities[1] < velocities[2] && velocities[2] < velocities[3])
            << testing::PrintToString(velocities);
        EXPECT_GT(velocities[3], plain * 1.1) << "fortissimo";
        EXPECT_EQ(velocities[4], plain);
    }
}

TEST_F(Arranger, ChangesChordWhereTheSymbolStandsAfterDottedAndHalvedNotes) {
    ASSERT_EQ(Arrange(With(With(quickSheet, "%%groove", "%%groove plain bass=11111111"), "\"C\"z8|",
                           "\"C\"z8|G3/2 \"G\"G/ G2 G4|")),
              0);
    std::map<long, int> bass;
    for (const Note& note : Notes("bass")) bass[note.milliseconds] = note.key;

    // The bar starts at 4 s in eighths of 0.1 s; its G comes after a dotted eighth and a sixteenth.
    EXPECT_EQ(bass.at(4100), bass.at(4000));
    EXPECT_EQ(bass.at(4200) - bass.at(4100), 7) << "the G chord comes in on the bar's third eighth";
    EXPECT_EQ(bass.at(4700), bass.at(4200));
}

TEST_F(Arranger, RefusesWhatItCannotPlay) {
    for (const auto& [start, line] : std::initializer_list<std::pair<const char*, const char*>>{
             {"%%road", "%%road gap=soon"},
             {"%%road", "%%road gap=0.2 pace=1"},
             {"%%play plain AB", "%%play plain AB loud=loudest"},
             {"%%play plain AB", "%%play plain AB loud=p-mf-f"},
             {"\"C\"z8|", "\"C\"z8|G2 GG G2 G|"},
             {"\"C\"z8|", "\"C\"z8|G2 G/G/ G2 GG|"},
         }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Arrange(With(quickSheet, start, line)), 1);
        EXPECT_THAT(Errors(), testing::StartsWith("song.abc: "));
    }
}

}  // namespace
