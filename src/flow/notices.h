// The toasts, and the rewarded-video request, that several screens share.
#pragma once

#include <string>

#include "base/event.h"

// Blocks input until UIToast::ReleaseOverlay.
void ShowLoadingNotice(const std::string& key = "LoadingPleaseWait");

// Three seconds, with the chime.
void ShowNotice(const std::string& text);
void ShowThanks();

// Sends the player to the store's review, and remembers not to ask again.
void RateTheGame();

// Blocks input while a video is fetched and shown, then runs one of the two. Offline it only says so.
void RequestRewardedVideo(const Tracked& owner, const std::string& placement, const std::string& itemId,
                          Action onReward, Action onNoReward = {});
// The notice that follows a reward.
void ShowThanksForWatching();
