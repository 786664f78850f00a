/*
 * Renders one card of the song list and answers its clicks. FillData stores the row, track and
 * index it is given, then draws the card as a placeholder, an open song or a locked one, each
 * built from the same disc, badge and text helpers. A click on a card that is not centred scrolls
 * to it, while a click on the centred one plays the song, offers to unlock it or carries out the
 * placeholder's action. SetFocus and CheckStageToPlay both record the card as the current song in
 * the manager, which other screens share.
 */
#include "flow/song_list/stage_view_snap.h"

#include "base/number_format.h"
#include "base/text.h"
#include "data/debug_mode.h"
#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "flow/game_ui_manager.h"
#include "flow/notices.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/progress/catalogue.h"
#include "flow/progress/unlock_rules.h"
#include "flow/song_list/stage_list_view.h"
#include "flow/texts.h"
#include "gameplay/level/stars.h"
#include "services/device/connection_helper.h"
#include "services/sharing/game_helper.h"
#include "ui/accent/color_helper.h"
#include "ui/localization/localization_helper.h"
#include "ui/messages/ui_toast.h"

namespace {

constexpr const char* openGlyph = "\uE1F7";
constexpr const char* lockGlyph = "\uE1F6";
constexpr const char* videoGlyph = "\uE8B2";
constexpr const char* rateGlyph = "\uE00A";
constexpr const char* moreSongsGlyph = "\uE109";
constexpr const char* comingSoonGlyph = "\uE006";

constexpr Color faded = Color::White(50 / 255.0f);
constexpr Color dark = Color::Black(240 / 255.0f);

enum class Placeholder { Rate, MoreSongs, ComingSoon };

// The index of the track decides first, then the number of the row. At the foot index, number 12
// still gives MoreSongs and 13 gives ComingSoon, as does an index that is neither head nor foot.
Placeholder PlaceholderKind(const Track& track, const Stage& stage) {
    // The foot of a list that is this short offers to fetch more.
    constexpr int shortList = 12;
    if (track.index == headPlaceholderIndex) return Placeholder::Rate;
    return track.index == footPlaceholderIndex && stage.numb <= shortList ? Placeholder::MoreSongs
                                                                          : Placeholder::ComingSoon;
}

// Unlock types other than Video and TotalStar have no hint, so the status line stays empty.
std::string HowToUnlock(const Stage& stage) {
    if (stage.unlockType == UnlockType::Video) return Localized("WatchAVideo");
    if (stage.unlockType != UnlockType::TotalStar) return "";
    return Localized("Collect") + " " + ToText(stage.unlockCost) + " * " + LowerCaseText("toUnlockIt");
}

// An invisible word keeps a short name in its place.
std::string PaddingFor(const std::string& name) {
    // A name of 9 UTF-16 units gets the long word, one of 10 to 19 the short word, and one of 20
    // or more none. The colour's last two digits are its alpha, and 00 hides the word while it
    // still takes up room.
    const std::size_t length = Utf16Length(name);
    if (length >= 20) return "";
    return length < 10 ? "<color=#FFFFFF00>BankBank</color>" : "<color=#FFFFFF00>Bank</color>";
}

}  // namespace

bool StageViewSnap::FillData(StagePtr newStage, TrackPtr newTrack, int newIndex) {
    if (newStage) stage = std::move(newStage);
    if (newTrack) track = std::move(newTrack);
    if (newIndex != -1) index = newIndex;
    // A card that still lacks its row or track draws nothing, and this does not count as a
    // failure.
    if (!stage || !track) return true;

    try {
        // This writes to the row itself, and must come before IsPlayable is asked below. With an
        // `unlockDefault` of 3, row 3 is unlocked here and row 4 keeps its state.
        if (stage->numb <= GameState::Config().unlockDefault) stage->unlock = 1;
        ShowSide();
        numbText->text = ToText(stage->numb);
        // An empty track id is what marks a placeholder; CheckStageToPlay uses the same test.
        if (track->id.empty()) {
            ShowPlaceholder();
        } else {
            IsPlayable(*stage) ? ShowOpenSong() : ShowLockedSong();
        }
        // Raised inside the try block, so listeners run only after a complete rendering, and a
        // standard exception from one of them also makes this return false.
        onRendered.Raise();
        return true;
    } catch (const std::exception& failure) {
        DebugMode::LogError(std::string("[StageView] FillData: ") + failure.what());
        return false;
    }
}

// Both sides get the same note text, and the parity of the index decides which side is visible. A
// status that is a known localization key is translated, and another is shown as it stands. An
// empty one hides both notes.
void StageViewSnap::ShowSide() {
    const bool isLeft = HasTextsOnTheLeft();
    const std::string& label = track->status;
    noteTextLeft->text = noteTextRight->text = ToUpper(LocalizationHelper::HasKey(label) ? Localized(label) : label);
    noteObjLeft->SetActive(isLeft && !label.empty());
    noteObjRight->SetActive(!isLeft && !label.empty());
    for (const auto& text : {titleTextLeft, statusTextLeft}) text->Object().SetActive(isLeft);
    for (const auto& text : {titleTextRight, statusTextRight}) text->Object().SetActive(!isLeft);
}

void StageViewSnap::ShowOpenSong() {
    ShowDisc(true, Color::White(), true);
    imageGradient->color = Color::White();
    imageUIGradient->gradient = ColorHelper::AccentGradient();
    ShowBadge(openGlyph, true);
    ShowTexts(SongTitle(), ToText(stage->perfect) + "% " + Localized("perfect"));
}

void StageViewSnap::ShowLockedSong() {
    ShowDisc(false, faded, false);
    imageGradient->color = faded;
    // A single white stop takes the place of the accent gradient that an open song has.
    imageUIGradient->gradient = {{{Color::White(), 1}}};
    ShowBadge(stage->unlockType == UnlockType::Video ? videoGlyph : lockGlyph, false);
    ShowTexts(SongTitle(), HowToUnlock(*stage));
}

void StageViewSnap::ShowPlaceholder() {
    const Placeholder kind = PlaceholderKind(*track, *stage);
    // The disc stays visible for placeholders, white for Rate and nearly black for the other two,
    // whereas a locked song has its disc switched off.
    ShowDisc(false, kind == Placeholder::Rate ? Color::White() : dark, true);
    imageRank->color = isLockedIcon->color = ColorHelper::AccentColor();
    switch (kind) {
        case Placeholder::Rate:
            ShowBadge(rateGlyph, false);
            return ShowTexts(Localized("RateMeOnMain"), Localized("ThankYou"));
        case Placeholder::MoreSongs: ShowBadge(moreSongsGlyph, false); return ShowTexts(Localized("getMore"), "");
        case Placeholder::ComingSoon:
            ShowBadge(comingSoonGlyph, false);
            return ShowTexts(Localized("toBeContinue"), "");
    }
}

void StageViewSnap::ShowDisc(bool isOpen, Color color, bool isVisible) {
    imageInSide->sprite = Ref(StageListView::instance())->statusStage.at(isOpen ? 1 : 0);
    imageInSide->color = color;
    imageInSide->SetEnabled(isVisible);
}

void StageViewSnap::ShowBadge(const std::string& lockGlyph, bool isOpen) {
    // The rank is clamped to between 0 and `allStars` before the lookup, because `at` throws on an
    // index outside the four sprites. The star image and the number show only on an open card, and
    // the glyph only on one that is not.
    imageRank->sprite = Ref(StageListView::instance())->rankStage.at(std::clamp(stage->rank, 0, allStars));
    imageRank->Object().SetActive(isOpen);
    numbText->Object().SetActive(isOpen);
    isLockedIcon->text = lockGlyph;
    isLockedIcon->Object().SetActive(!isOpen);
}

void StageViewSnap::ShowTexts(const std::string& title, const std::string& status) {
    titleTextLeft->text = titleTextRight->text = title;
    statusTextLeft->text = statusTextRight->text = status;
}

// The invisible padding goes before the name on the left and after it on the right. The artist, if
// there is one, follows on a second line in size 20 and slightly transparent.
std::string StageViewSnap::SongTitle() const {
    const std::string padding = PaddingFor(track->name);
    std::string title = HasTextsOnTheLeft() ? padding + track->name : track->name + padding;
    if (track->artist.empty()) return title;
    return title + "\n<size=20><color=#FFFFFFAA>" + Trim(track->artist) + "</color></size>";
}

const SceneObject* StageViewSnap::Anchor() const {
    SceneObject& card = Object();
    // Both child counts are checked first, so a card without that structure gives null.
    return card.ChildCount() > 0 && card.Child(0).ChildCount() > 1 ? &card.Child(0).Child(1) : nullptr;
}

// The three values change together, so the manager's card, row and track belong to the same song.
void StageViewSnap::BecomeCurrent() {
    GameUIManager::Current().curStageView = this;
    GameUIManager::CurStage() = stage;
    GameUIManager::CurTrack() = track;
}

void StageViewSnap::SetFocus() {
    // A card without a button, or with a negative track index, never takes the focus.
    if (!button || track->index < 0) return;
    button->Select();
    BecomeCurrent();
    const bool isListUp = GameUIManager::Current().stagesCanvas->state == UIAnimation::State::IsShow;
    // The card is already selected and current at this point. Only the audio waits: it is not
    // loaded while the list is scrolling or out of sight, or while the game is loading.
    if (!StageListView::IsChanging() && isListUp && GameUIManager::GameStatus() != GameStatus::LOADING) {
        GameUIManager::LoadAudioClip({}, true, false);
    }
}

void StageViewSnap::Click() {
    index == StageListView::CurrentIndex() ? CheckStageToPlay() : StageListView::ScrollTo(index);
}

void StageViewSnap::CheckStageToPlay() {
    if (GameUIManager::Current().IsBusyWithASong()) return;
    // Placeholders branch off before BecomeCurrent, so a click on one leaves the current song as
    // it was.
    if (track->id.empty()) return ActAsPlaceholder();

    BecomeCurrent();
    // A temporary opening is cleared once it has run out, or when the song is unlocked for good.
    // This precedes IsPlayable, so that the decision is made on the updated row.
    if (!IsTemporarilyOpen(*stage) || stage->unlock == 1) stage->unlockTemp = 0;
    if (!IsPlayable(*stage)) return GameUIManager::Current().popupMesBox->Unlock(stage);
    GameUIManager::LoadStage(track, stage, this);
}

void StageViewSnap::ActAsPlaceholder() {
    constexpr int songsBeforeRating = 3;
    switch (PlaceholderKind(*track, *stage)) {
        case Placeholder::MoreSongs:
            // The connection is tested before the game data is reset, so an offline player sees
            // the error and keeps the list.
            if (!ConnectionHelper::IsConnected()) {
                return UIToast::ShowError(Localized("Oops") + "\n" + Localized("NoInternetNotice"));
            }
            ShowLoadingNotice();
            return GameUIManager::Current().ResetGameData(false);
        case Placeholder::Rate:
            // With three passed songs the click leads to the rating, and with two it only shows
            // thanks.
            return CountPassedSongs(GameState::Player()) >= songsBeforeRating ? Ref(GameHelper::instance())->Rate()
                                                                              : ShowThanks();
        case Placeholder::ComingSoon:
            return GameUIManager::Current().popupMesBox->Show(Localized("LoveIt"),
                                                              Localized("PleaseFeelFreeToRateAndWriteYourReview"),
                                                              Localized("ThankYou"), false, RateTheGame, {});
    }
}
