// Plays through the game without a window, writes a picture of every screen and popup, and lists the broken texts.
#include <algorithm>

#include <fmt/core.h>

#include "tour.h"
#include "ui/localization/languages.h"

namespace {

// The order sets the numbers in the picture names, because one album counts through all the
// visits.
constexpr std::array visits{VisitFirstRun, VisitMessages, VisitSettings,    VisitSelection, VisitRuns,
                            VisitAdvert,   VisitGift,     VisitTrackEditor, VisitSavedFiles};

bool IsLanguage(std::string_view code) {
    return std::ranges::count(Languages::All(), code, &LocalizationCode::code) > 0;
}

// The 2 keeps a wrong call apart from the 1 that main returns for faults.
int PrintUsage() {
    fmt::print(stderr, "usage: screens DIR [LANGUAGE]\nlanguages:");
    for (const LocalizationCode& language : Languages::All()) fmt::print(stderr, " {}", language.code);
    fmt::print(stderr, "\n");
    return 2;
}

// Each visit gets a Tour of its own, and an exception from it ends that visit alone. The reason is
// reported before the picture, so it is printed even if taking the picture throws too.
void Visit(void (*visit)(Tour&), Album& album) {
    Tour game(album);
    try {
        visit(game);
    } catch (const std::exception& failure) {
        game.Report(std::string("stuck: ") + failure.what());
        game.ShootNow("stuck");
    }
    for (const std::string& failure : game.UnhandledFailures()) game.Report(failure);
}

}  // namespace

int main(int argc, char** argv) try {
    // The count is tested before argv[1] is read. A leading dash, as in --help, brings up the
    // usage instead of making a folder of that name.
    if (argc < 2 || argc > 3 || argv[1][0] == '-' || (argc == 3 && !IsLanguage(argv[2]))) return PrintUsage();
    Album album{.folder = argv[1], .language = argc == 3 ? argv[2] : ""};
    std::filesystem::create_directories(album.folder);
    for (const auto visit : visits) Visit(visit, album);
    fmt::print("{} pictures, {} faults\n", album.pictures, album.faults);
    return album.faults == 0 ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "screens: {}\n", failure.what());
    return 1;
}
