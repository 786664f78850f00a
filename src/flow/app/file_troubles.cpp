#include "flow/app/file_troubles.h"

#include <cstdlib>
#include <utility>

#include "base/date_time.h"
#include "base/text.h"
#include "data/storage_helper.h"
#include "engine/io/disk_writer.h"
#include "engine/io/preferences.h"
#include "flow/game_ui_manager.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/texts.h"
#include "ui/messages/ui_toast.h"

namespace {

using Outcome = KeptFile::Outcome;

// Long enough to read it twice.
constexpr float failureSeconds = 8;

std::string WithValue(std::string_view key, const std::string& value) {
    return Replace(Localized(key), "{0}", value);
}

std::string SavedOn(std::filesystem::file_time_type time) {
    const auto sinceEpoch = std::chrono::file_clock::to_sys(time).time_since_epoch();
    return DateTime::FromSystemTime(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count())
        .ToString("yyyy-MM-dd HH:mm");
}

// As a player would type it. A line may break after any slash but the first, which would leave it alone at the end
// of a line, cut off from the folder it begins.
std::string Shortened(const std::filesystem::path& file) {
    constexpr std::string_view wordJoiner = "\u2060";
    const char* home = std::getenv("HOME");
    std::string text = file.string();
    if (home && *home != '\0' && text.starts_with(std::string(home) + "/"))
        text = "~" + text.substr(std::string_view(home).size());
    const std::size_t firstSlash = text.find('/');
    if (firstSlash != std::string::npos) text.insert(firstSlash + 1, wordJoiner);
    return text;
}

struct Texts {
    std::string_view restored, inMemory, lost, missing, inPlay, missingAndLost;
};

bool IsDamaged(const KeptFile::Reading& reading) {
    return reading.outcome != Outcome::Read && reading.outcome != Outcome::Missing;
}

// What became of the file, with the copy's date where it came back. A file removed by hand was not "unreadable", and
// a held one is not written back at the next save.
std::string_view OutcomeText(const KeptFile::Reading& reading, const Texts& texts) {
    if (reading.outcome == Outcome::Lost) return reading.wasMissing ? texts.missingAndLost : texts.lost;
    if (reading.wasMissing) return texts.missing;
    if (reading.outcome == Outcome::Restored) return texts.restored;
    return reading.isHeld ? texts.inPlay : texts.inMemory;
}

void Describe(const KeptFile::Reading& reading, const Texts& texts, std::vector<std::string>& lines) {
    if (!IsDamaged(reading)) return;
    lines.push_back(WithValue(OutcomeText(reading, texts), SavedOn(reading.copyTime)));
    if (!reading.damagedFile.empty()) lines.push_back(WithValue("DamagedFileKept", Shortened(reading.damagedFile)));
    if (reading.isHeld) lines.push_back(WithValue("DamagedFileHeld", Shortened(reading.file)));
}

// A copy that cannot be refreshed is told of once, and again only after it has been refreshed in between.
bool IsCopyTroubleNews(const KeptFile::Reading& reading) {
    const std::string key = "CopyTroubleTold:" + reading.file.filename().string();
    const bool isFailing = reading.outcome == Outcome::Read && !reading.copyFailure.empty();
    if (reading.outcome == Outcome::Read && reading.copyFailure.empty() && Preferences::Has(key)) {
        Preferences::SetInt(key, 0);
    }
    if (!isFailing || Preferences::GetInt(key) == 1) return false;
    Preferences::SetInt(key, 1);
    Preferences::Save();
    return true;
}

void DescribeCopyTrouble(const KeptFile::Reading& reading, std::vector<std::string>& lines) {
    if (IsCopyTroubleNews(reading)) {
        lines.push_back(WithValue("CopyNotRefreshed", Shortened(KeptFile::CopyOf(reading.file))));
    }
}

}  // namespace

std::string DamageReport(const KeptFile::Reading& save, const KeptFile::Reading& preferences) {
    std::vector<std::string> lines;
    Describe(save,
             {"ProgressRestored", "ProgressInMemory", "ProgressLost", "ProgressWasMissing", "ProgressInPlay",
              "ProgressMissingCopyLost"},
             lines);
    Describe(preferences,
             {"SettingsRestored", "SettingsInMemory", "SettingsLost", "SettingsWereMissing", "SettingsInPlay",
              "SettingsMissingCopyLost"},
             lines);
    return Join(lines, "\n\n");
}

std::string DamageHeading(const KeptFile::Reading& save, const KeptFile::Reading& preferences) {
    if (IsDamaged(save)) return Localized(save.wasMissing ? "SaveMissingTitle" : "SavedFilesDamaged");
    if (IsDamaged(preferences)) return Localized(preferences.wasMissing ? "SettingsMissingTitle" : "SettingsDamaged");
    return Localized("CopyNotRefreshedTitle");
}

std::string SaveFailureReport() {
    return Localized("SaveFailed");
}

void GameUIManager::ListenForFailedSaves() {
    DiskWriter::OnTroubleBegan().Subscribe(*this, [this](const std::string&) { StartTask(TellOfFailedSave()); });
}

// A loading toast would put its own message in the place of this one, and its end would hide it: the result blocks
// input so with an empty one just as it saves.
Task GameUIManager::TellOfFailedSave() {
    while (UIToast::IsBlockingInput()) co_await NextFrame;
    if (UIToast* toast = UIToast::instance()) {
        toast->Show(SaveFailureReport(), UIToast::ToastType::Error, failureSeconds, "", "sfx_error");
    }
}

bool GameUIManager::TellOfDamagedFiles() {
    if (std::exchange(hasResetFailed, false)) {
        popupMesBox->Show("Reset Data", Localized("ResetFailed"), "", true, {}, {});
        return true;
    }
    if (std::exchange(hasToldOfDamage, true)) return false;
    const KeptFile::Reading& save = GameState::Get().saveReading;
    const KeptFile::Reading& preferences = Preferences::Reading();
    std::vector<std::string> lines;
    if (std::string damage = DamageReport(save, preferences); !damage.empty()) lines.push_back(std::move(damage));
    DescribeCopyTrouble(save, lines);
    DescribeCopyTrouble(preferences, lines);
    if (lines.empty()) return false;
    // The greeting would cover the heading.
    UIToast::Hide(false);
    popupMesBox->Show(DamageHeading(save, preferences), Join(lines, "\n\n"), "", true, {}, {});
    return true;
}
