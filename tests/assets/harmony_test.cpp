/*
 * Checks the clash finder in both directions: sound harmony must give an empty list, and known
 * wrong chords must be named. Real songs are tested by swapping a passage for a clashing one, and
 * a two-bar sheet isolates each of the finder's rules. Every case runs the real arranger through
 * Arrange, so awk and abc2midi must be installed.
 */
#include "harmony.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/folders.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

std::string Sheet(const std::string& id) {
    return AsText(ReadFile(SourceFolder() / "assets/songs" / (id + ".abc")));
}

// Each of these wrong chords was once in a song. Put back, it must be heard.
TEST(Harmony, FindsEachChordThatOnceClashedWithATune) {
    // The untouched sheet must be free of clashes first, so that what is heard afterwards comes
    // from the swapped passage. In the first case a C chord brings a G under the melody's G#.
    struct Case {
        const char* id;
        const char* mended;
        const char* clashing;
        const char* heard;
    };
    for (const auto& [id, mended, clashing, heard] : {
             Case{"mountain_king", R"("Eaug"c'^g c'2 "E"bg b2|)", R"("C"c'^g c'2 "E"bg b2|)",
                  "the melody's G#5 against G"},
             Case{"habanera", R"("A7"E4 "_pass"d2 ^c2|"Dm"(3"_pass"c2c2c2 =B2 "_pass"_B2|)",
                  R"("Gm/D"E4 d2 ^c2|(3c2c2c2 =B2 _B2|)", "the melody's B5 against Bb"},
             Case{"blue_danube", R"("E7"B3-|B ^G "_pass"A|)", R"("A7"B3-|B ^G A|)", "the melody's G#4 against G"},
         }) {
        SCOPED_TRACE(id);
        std::string sheet = Sheet(id);
        const std::size_t at = sheet.find(mended);
        // Stops here if the song no longer contains the passage, since replacing at npos would
        // throw.
        ASSERT_NE(at, std::string::npos);
        EXPECT_THAT(Clashes(Arrange(sheet)), IsEmpty());
        sheet.replace(at, std::string_view(mended).size(), clashing);
        EXPECT_THAT(Clashes(Arrange(sheet)), Contains(HasSubstr(heard)));
    }
}

// In the second sheet, B5 on beat 2 lies a major seventh over C, which the semitone check hears.
// A5 is a whole tone from both G and B, so only the downbeat's chord check catches it.
TEST(Harmony, HearsANoteOutsideTheChordUnlessItIsMarkedAsPassing) {
    const std::string head =
        "X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\n%%band lead=0 pad=48 bass=33\n"
        "%%groove held pad=c bass=1.5.\n%%play held A\nK:C\nP:A\n";
    EXPECT_THAT(Clashes(Arrange(head + "\"C\"c d e g|\"G\"d B G2|\n")), IsEmpty());
    // A seventh over the chord's root, on the strong beat, and a ninth on the downbeat.
    EXPECT_THAT(Clashes(Arrange(head + "\"C\"c d b g|\"G\"a B G2|\n")),
                testing::ElementsAre(HasSubstr("bar 1 at 2: the melody's B5 against C"),
                                     HasSubstr("bar 2 at 0: the melody's A5 is not in the band's chord ( D G B )")));
    EXPECT_THAT(Clashes(Arrange(head + "\"C\"c d \"_pass\"b g|\"G\"\"_pass\"a B G2|\n")), IsEmpty());
}

// The unreadable chord symbol must surface as an exception, not as an arrangement with notes left
// out.
TEST(Harmony, RefusesASheetThatTheArrangerCannotPlay) {
    EXPECT_THROW(Arrange("X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\n%%band lead=0 bass=33\n%%groove g bass=1\n"
                         "%%play g A\nK:C\nP:A\n\"Cx\"c d e f|\n"),
                 std::runtime_error);
}

}  // namespace
