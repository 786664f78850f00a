/*
 * Brings the analytics service up in two stages and keeps the state that the logging calls depend
 * on. DoCheckStatus starts the dependency check, waits frame by frame for the outcome or the time
 * limit, and then calls InitializeFirebase, which goes ahead only if the dependencies are
 * available. Two values on the single instance carry the progress: dependencyStatus holds the
 * result of the check and opens the way for events, while status follows the whole start-up.
 * Repeated calls are answered with the current status and start nothing again.
 */
#include "services/analytics/firebase_helper.h"

#include "base/number_format.h"
#include "data/debug_mode.h"
#include "engine/app.h"
#include "engine/frame_time.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/main_thread.h"
#include "services/platform/platform_services.h"
#include "ui/messages/ui_toast.h"

namespace {

// Answers the callback with Faulted itself, so a caller that gets false just has to leave.
bool HasInstanceOrFaults(const FirebaseHelper::StatusCallback& status) {
    if (FirebaseHelper::instance()) return true;
    Call(status, FirebaseStatus::Faulted);
    Console::Error("[Firebase] NULL");
    return false;
}

void StartAnalytics() {
    // The exception is caught here and not passed on, so InitializeFirebase still reaches
    // Initialized when analytics fails to start.
    try {
        AnalyticsService& analytics = *PlatformServices::Get().analytics;
        analytics.EnableCollection();
        analytics.LogEvent("initialize", {{"status", "ok"}});
        Console::Log("[Firebase] Analytics Initialized");
    } catch (const std::exception& failure) {
        Console::Error(std::string("[Firebase] Analytics Initialized ") + failure.what());
    }
}

}  // namespace

void FirebaseHelper::OnCreate() {
    // The first component wins. A later one neither takes its place nor is kept across scenes.
    if (instance()) return;
    BecomeInstance();
    if (dontDestroyOnLoad) Scenes::KeepAcrossScenes(Object());
}

DependencyStatus FirebaseHelper::DependencyStatus() {
    // The leading colons are needed because inside the class this name means the method, not the
    // enum.
    return instance() ? instance()->dependencyStatus : ::DependencyStatus::UnavailableOther;
}

FirebaseStatus FirebaseHelper::Status() {
    return instance() ? instance()->status : FirebaseStatus::Faulted;
}

void FirebaseHelper::SetStatus(FirebaseStatus value) {
    if (instance()) instance()->status = value;
}

bool FirebaseHelper::IsDebugMode() {
    return DebugMode::IsOn();
}

bool FirebaseHelper::IsConnected() {
    return App::IsOnline();
}

bool FirebaseHelper::AreDependenciesAvailable() {
    return DependencyStatus() == ::DependencyStatus::Available;
}

// The caller picks how loud a refusal is by passing the console function that writes it. A missing
// instance is told apart from dependencies that are not available.
bool FirebaseHelper::IsUsable(void (*report)(std::string_view)) {
    if (AreDependenciesAvailable()) return true;
    report(instance() ? "[Firebase] " + NameOf(DependencyStatus()) : "[Firebase] NULL");
    return false;
}

// The callback is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
Task FirebaseHelper::DoCheckStatus(StatusCallback status, bool initRemote, float timeOut) {
    Console::Log("[Firebase] DoCheckStatus");
    if (!HasInstanceOrFaults(status)) co_return;

    if (AreDependenciesAvailable() || Status() == FirebaseStatus::Checking) {
        Console::Log("[Firebase] DoCheckStatus: " + NameOf(Status()));
    } else {
        // SetStatus is the callback because the check hands its outcome to the callback alone.
        // Without it the status would stay at Checking and the loop would run to its time limit.
        CheckAndFixDependencies(SetStatus);
        float elapsed = 0;
        while (Status() == FirebaseStatus::Checking && elapsed < timeOut) {
            if (IsDebugMode()) {
                Console::Warning("[Firebase] DoCheckStatus: " + NameOf(Status()) + " " + FormatNumber(elapsed, "0.0"));
            }
            // Time is summed from frame deltas, so a limit of 5 at 0.02 a frame gives up after
            // about 250 frames.
            elapsed += Time::Delta();
            co_await NextFrame;
        }
    }
    // Reached after a timeout too. The dependencies are then still unavailable, so the callback
    // receives Checking, and a later call can initialize once the result has come in.
    InitializeFirebase(status, initRemote);
}

void FirebaseHelper::CheckAndFixDependencies(const StatusCallback& status) {
    Console::Log("[Firebase] CheckAndFixDependencies");
    if (!HasInstanceOrFaults(status)) return;
    if (AreDependenciesAvailable() || Status() == FirebaseStatus::Checking) {
        Call(status, Status());
        return Console::Log("[Firebase] CheckDependencies again: " + NameOf(DependencyStatus()));
    }

    // Set before the service is asked, so that a second call in the meantime is turned away above.
    SetStatus(FirebaseStatus::Checking);
    Console::Log("[Firebase] CheckDependencies Start: " + NameOf(DependencyStatus()));
    try {
        PlatformServices::Get().analytics->CheckDependencies(
            [post = MainThread::MakePoster(), status](::DependencyStatus result) {
                post([result, status] { OnDependenciesChecked(result, status); });
            });
    } catch (const std::exception& failure) {
        Console::Error(std::string("[Firebase] CheckDependencies: ") + failure.what());
        Call(status, FirebaseStatus::Faulted);
    }
}

void FirebaseHelper::OnDependenciesChecked(::DependencyStatus result, const StatusCallback& status) {
    // The instance may have gone while the check was running, so it is tested again.
    if (instance()) instance()->dependencyStatus = result;
    const std::string line = "[Firebase] CheckDependencies: " + NameOf(result);
    if (result == ::DependencyStatus::Available) {
        Console::Log(line);
        return Call(status, FirebaseStatus::Available);
    }
    Console::Error(line);
    UIToast::ShowError("Could not resolve all Firebase dependencies: " + NameOf(result));
    Call(status, FirebaseStatus::Faulted);
}

void FirebaseHelper::InitializeFirebase(const StatusCallback& status, bool initRemote) {
    Console::Log("[Firebase] Init");
    if (!HasInstanceOrFaults(status)) return;
    // UnkownError is not among these states, so a failed initialization can be tried again.
    const bool hasBegun = Status() == FirebaseStatus::Initialized || Status() == FirebaseStatus::Initialing;
    if (!AreDependenciesAvailable() || hasBegun) {
        Console::Log("[Firebase] Initialize again " + NameOf(Status()));
        return Call(status, Status());
    }

    try {
        // Marks the start before any work is done, so that a call made in the middle of it returns
        // at the test above.
        SetStatus(FirebaseStatus::Initialing);
        Console::Log("[Firebase] Initialize " + NameOf(Status()));
        StartAnalytics();
        if (initRemote) ApplyDefaults();
        SetStatus(FirebaseStatus::Initialized);
        Console::Log("[Firebase] Status " + NameOf(Status()));
        Call(status, FirebaseStatus::Initialized);
    } catch (const std::exception& failure) {
        SetStatus(FirebaseStatus::UnkownError);
        Console::Error("[Firebase] Initialize " + NameOf(Status()) + "\n" + failure.what());
        Call(status, FirebaseStatus::UnkownError);
    }
}

void FirebaseHelper::Subscribe() {
    if (!instance() || !IsConnected()) Console::Error("[Firebase] NULL");
}
