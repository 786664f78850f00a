// The outside services of this launch. A host puts its own in before the first scene is built.
#pragma once

#include <memory>

#include "base/shared_state.h"
#include "services/platform/ad_service.h"
#include "services/platform/analytics_service.h"
#include "services/platform/notification_service.h"
#include "services/platform/remote_config_service.h"
#include "services/platform/system_dialogs.h"

// Each pointer starts with a base object, which does nothing or gives a fixed answer. The
// remote-configuration, notification and review code calls through these pointers without a null
// test, so a host must put in a real object.
struct PlatformServices {
    static PlatformServices& Get() { return Shared<PlatformServices>(); }

    std::shared_ptr<AnalyticsService> analytics = std::make_shared<AnalyticsService>();
    // The base answers with Success and no values, so reads fall through to the defaults.
    std::shared_ptr<RemoteConfigService> remoteConfig = std::make_shared<RemoteConfigService>();
    std::shared_ptr<AdService> ads = std::make_shared<AdService>();
    std::shared_ptr<NotificationService> notifications = std::make_shared<NotificationService>();
    std::shared_ptr<FilePicker> picker = std::make_shared<FilePicker>();
    std::shared_ptr<ShareSheet> shareSheet = std::make_shared<ShareSheet>();
    std::shared_ptr<StoreReview> review = std::make_shared<StoreReview>();
};
