/*
 * Puts the desktop's implementations into the global table of platform services in one assignment,
 * made while this object is being constructed. The notifications are also kept here, because they
 * need one more call after the game has quit; the other services are handed to the table and not
 * held on to.
 */
#include "desktop/services/desktop_services.h"

#include "desktop/game_folders.h"
#include "desktop/services/analytics_journal.h"
#include "desktop/services/desktop_share_sheet.h"
#include "desktop/services/dialog_picker.h"
#include "desktop/services/house_ads.h"
#include "desktop/services/notifications/desktop_notifications.h"
#include "desktop/services/web_remote_config.h"
#include "services/platform/platform_services.h"

// The desktop has no store, so the review stays the one that is never ready.
DesktopServices::DesktopServices(const std::filesystem::path& dataFolder)
    : notifications(std::make_shared<DesktopNotifications>(dataFolder, ExecutablePath())) {
    PlatformServices::Get() = {.analytics = std::make_shared<AnalyticsJournal>(dataFolder),
                               .remoteConfig = std::make_shared<WebRemoteConfig>(),
                               .ads = std::make_shared<HouseAds>(),
                               .notifications = notifications,
                               .picker = std::make_shared<DialogPicker>(),
                               .shareSheet = std::make_shared<DesktopShareSheet>()};
}

// The table shares this same object, so the schedule handed over is the one the game has filled.
void DesktopServices::AfterQuit() {
    notifications->HandOver();
}
