/*
 * Tracks which songs have given an egg in one preference string, and derives the number of eggs
 * taken from it at start-up.
 */
#include "gameplay/extras/eggs_event_helper.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "engine/io/preferences.h"

namespace {

constexpr const char* stagesKey = "EATER_STAGE";
constexpr std::string_view eventContent = "EASTER";
constexpr std::array eggsProgress{25, 40, 55, 70, 85, 100};
constexpr int allTaken = 1000;

}  // namespace

void EggsEventHelper::OnCreate() {
    BecomeInstance();
    eggsStage = Preferences::GetString(stagesKey);
    // Empty pieces are skipped, because each id ends with a separator: "a|b|" counts as two eggs.
    for (const std::string& id : Split(eggsStage, '|')) currentProgressIndex += !id.empty();
}

std::string EggsEventHelper::GetEventContent(int index) {
    // An index outside the word is clamped, so 9 gives the last letter.
    return {eventContent[std::clamp(index, 0, static_cast<int>(eventContent.size()) - 1)]};
}

int EggsEventHelper::CurrentProgress() const {
    // After six eggs the index is 6, past the table, and the result is 1000.
    return currentProgressIndex < std::ssize(eggsProgress) ? eggsProgress[currentProgressIndex] : allTaken;
}

bool EggsEventHelper::IsStageValid(const std::string& currStageId) const {
    return !Contains(eggsStage, currStageId);
}

int EggsEventHelper::TakeEgg(const std::string& currStageId) {
    eggsStage += currStageId + "|";
    Preferences::SetString(stagesKey, eggsStage);
    Preferences::Save();
    return currentProgressIndex++;
}

void EggsEventHelper::Reset() {
    eggsStage.clear();
    currentProgressIndex = 0;
    Preferences::DeleteAll();
}
