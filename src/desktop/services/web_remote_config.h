// Tuning values as one JSON object, from the address in the setting "remoteConfig.address". With no address they come
// from remote-config.json in the data folder, if there is one.
#pragma once

#include "services/platform/remote_config_service.h"

class WebRemoteConfig : public RemoteConfigService {
public:
    static constexpr const char* localFileName = "remote-config.json";

    // Answers on another thread: Faulted when the server fails, Error when what it sends is no JSON object.
    void Fetch(TimeSpan cacheAge, const std::function<void(FetchResult)>& answer) override;
};
