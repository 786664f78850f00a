// The one bridge to the analytics and remote-configuration services. Nothing here throws, and every callback runs on
// the main thread.
#pragma once

#include <optional>

#include "base/files.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "services/analytics/firebase_status.h"
#include "services/platform/remote_config_service.h"

class FirebaseHelper : public Component, public SingleInstance<FirebaseHelper> {
public:
    using StatusCallback = std::function<void(FirebaseStatus)>;

    // What the number getters answer for a key that the service does not have.
    static constexpr int missingValue = -9999;

    static ::DependencyStatus DependencyStatus();
    static FirebaseStatus Status();
    static bool IsDebugMode();
    static bool IsConnected();

    // Filled before the status check, which hands it to the service.
    static RemoteValues& DefaultRemoteConfig();

    // Checks the dependencies for at most `timeOut` seconds, then initialises; answers once.
    static Task DoCheckStatus(StatusCallback status, bool initRemote, float timeOut);
    static void CheckAndFixDependencies(const StatusCallback& status);
    static void InitializeFirebase(const StatusCallback& status, bool initRemote);

    static void FetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut);
    // An answer that comes after the time-out still reaches `status`.
    static Task DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut);
    // `Completed` is answered once the fetched values are in force.
    static void FetchAsync(const StatusCallback& status, int cacheExpirationHours);
    static bool LogTaskCompletion(FetchResult::Outcome outcome, const std::string& operation);

    static std::string RemoteGetValueString(const std::string& title);
    static int RemoteGetValueInt(const std::string& title);
    static float RemoteGetValueFloat(const std::string& title);
    static std::optional<Bytes> RemoteGetValueArray(const std::string& title);
    static void GetRemoteData();

    static void SetUserId();
    static void SetUser(const std::string& title, const std::string& property);
    static void LogEvent(const std::string& eventName, const AnalyticsParameters& dictionary = {});
    static void LogLevelUp(int level);
    static void LogEarnVirtualCurrency(int value, const std::string& name);
    static void LogSpendVirtualCurrency(int value, const std::string& name);

    static void Subscribe();
    static void Unsubscribe() { Subscribe(); }

    bool dontDestroyOnLoad = true;

private:
    void OnCreate() override;

    static void SetStatus(FirebaseStatus value);
    static bool AreDependenciesAvailable();
    // When the service cannot be used, says why through `report`.
    static bool IsUsable(void (*report)(std::string_view));
    static void OnDependenciesChecked(::DependencyStatus result, const StatusCallback& status);
    static void ApplyDefaults();

    ::DependencyStatus dependencyStatus = ::DependencyStatus::UnavailableOther;
    FirebaseStatus status = FirebaseStatus::UnAvailable;
};
