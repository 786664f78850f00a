// The catalogue of analytics events. Callers fire and forget; an event whose facts are missing is not sent.
#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "services/platform/analytics_service.h"

// The component also reports what the advert hub, the diagnostic log and the downloads announce.
class AnalyticsHelper : public Component, public SingleInstance<AnalyticsHelper> {
public:
    // The values index a table of event names in the source file. Adding or reordering one means
    // changing that table in step.
    enum class LevelProcess { level_start = 0, level_complete = 1, level_end = 2, level_fail = 3 };

    // Returns without a word when the name is empty, debug mode is on or no component has been
    // created, so callers need no checks of their own.
    static void LogEvent(const std::string& eventName, const AnalyticsParameters& eventData = {});

    // Play.
    static void LevelProgression(LevelProcess process);
    // Needs a current track and stage. The argument named event becomes a parameter, while the
    // track's id names the event.
    static void LogTrack(const std::string& event, int rank, int process, int perfect);
    static void FirstUnlock(int stars);
    // A positive count becomes part of the event's name.
    static void MostHardTrack(int count);
    static void MostPopulatedTrack();
    static void Start(int count);
    static void Unlock(int count);
    static void SuggestUnlock(const std::string& action);

    // Adverts.
    static void LogAds(const std::string& eventName, const std::string& action);
    // Called for each Success that the advert hub announces for an interstitial.
    static void ShowAdInterstitial_Success(const std::string& placementName);
    // Sends the placement both as a parameter and as part of a second event's name, so placements
    // should be short and few.
    static void ShowAdRewarded_Success(const std::string& placementName);
    static void ShowAdBanner_Success(const std::string& placementName);
    static void Interstitial_Click(const std::string& placementName);
    static void Rewarded_Click(const std::string& placementName);

    // The app's life.
    static void LogUser(const std::string& action);
    static void ComeBack(const std::string& from);
    // The duration picks the event's name as well as being sent, in steps from 5 to 30 seconds.
    static void Timer(const std::string& actionName, double seconds, const std::string& internet);
    static void ContentVersion(const std::string& version);

    // Lives.
    static void LivesEmpty(const std::string& screen);
    static void LivesEmptyThenQuit(const std::string& screen);
    static void LivesEmptyThenComeBack(const std::string& screen);
    // To be called before the life is granted, since it reports only players who have none left.
    static void LivesByAds(const std::string& screen);

    // The player's choices.
    static void CharacterSelect(const std::string& id, const std::string& unlockType);
    // The event goes out as "MapSelect", not under the method's name.
    static void MapClick(const std::string& id);
    static void Rate(const std::string& event);
    static void Clamp(const std::string& type, int value, DateTime timeClamp);
    // The button's name is the event's name, and nothing is sent outside a track.
    static void ButtonClick(const std::string& name);

    // Downloads and failures.
    static void DownloadFile(bool success, const std::string& message, const std::string& url);
    static void DownloadContentFail(const std::string& url, const std::string& mes, double size);
    static void LogException(const std::string& message);

private:
    void OnCreate() override;
};
