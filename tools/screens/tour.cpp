/*
 * Takes the pictures of a visit and checks the texts on each of them. Shoot and PressBack let the
 * game run on until it has settled, while ShootNow takes the screen as it is. Pictures and faults
 * are counted in the album, which outlives the Tour, so the numbers run on from one visit to the
 * next.
 */
#include "tour.h"

#include <cstdio>

#include <fmt/core.h>

#include "support/text_faults.h"
#include "ui/localization/localization_helper.h"

namespace {

constexpr double settleSeconds = 0.8;

}  // namespace

Tour::Tour(Album& album) : album(album) {
    if (!album.language.empty()) StorePreferences([&album] { LocalizationHelper::SetLocalized(album.language); });
}

void Tour::Shoot(const std::string& name) {
    // Out of the way, so that nothing shows as hovered.
    PointerMove({-269, 0});
    Run(settleSeconds);
    ShootNow(name);
}

void Tour::ShootNow(const std::string& name) {
    SavePicture(album.folder / fmt::format("{:02}_{}.png", ++album.pictures, name));
    for (const std::string& fault : FindTextFaults()) Report(fmt::format("{}: {}", name, fault));
}

void Tour::PressBack() {
    Press(Key::Escape);
    Run(settleSeconds);
}

void Tour::WaitForToastToGo() {
    // A toast still on its way has no text yet, and without this the wait could end before it
    // shows.
    Run(settleSeconds);
    RunUntil([] { return Toast().empty(); });
}

void Tour::LaunchAsReturningPlayer() {
    StoreProgress([](UserData& record) {
        for (const StagePtr& stage : record.stages) {
            if (stage->id.empty() || stage->index > 2) continue;
            stage->unlock = 1;
            stage->rank = 3 - stage->index;
            // Indexes 0, 1 and 2 get ranks 3, 2 and 1, and 96, 80 and 64 here.
            stage->perfect = 96 - 16 * stage->index;
        }
        record.lastPlayStage = 2;
    });
    LaunchToSongList();
    WaitForToastToGo();
}

void Tour::Report(const std::string& fault) {
    ++album.faults;
    std::puts(fault.c_str());
}
