// The bridge's remote configuration: fetching, activating and reading the values.
#include <algorithm>

#include "base/number_format.h"
#include "data/debug_mode.h"
#include "engine/frame_time.h"
#include "engine/tasks/main_thread.h"
#include "services/analytics/firebase_helper.h"
#include "services/platform/platform_services.h"

namespace {

using Outcome = FetchResult::Outcome;

const std::string tag = "[Firebase] DoFetchRemoteData";

// `defaultRemoteConfig` is the table that callers fill, `defaults` the copy that ApplyDefaults
// puts in force, and `activated` the values of the last successful fetch. Reads go through the
// last two, so an edit of the first has no effect until ApplyDefaults runs again.
struct RemoteState {
    RemoteValues defaultRemoteConfig;
    RemoteValues defaults;
    RemoteValues activated;
};

const std::string* Lookup(const RemoteValues& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

// A fetched value wins over the default even when it is an empty text. The pointer leads into the
// shared maps, so use it before the next activation replaces them.
const std::string* ValueOf(const std::string& key) {
    const std::string* fetched = Lookup(Shared<RemoteState>().activated, key);
    return fetched ? fetched : Lookup(Shared<RemoteState>().defaults, key);
}

// Cuts at the first dot, so "3.75" is read as 3. Without a dot, `find` gives npos and the whole
// text is parsed.
std::optional<std::int64_t> ReadInteger(const std::string* text) {
    if (text == nullptr) return std::nullopt;
    return ParseInt64(text->substr(0, text->find('.')));
}

// Turns the service's outcome into the answer for the caller and, on success, puts the values in
// force. NoReason yields no answer, so a waiting DoFetchRemoteData then runs on to its time-out.
std::optional<FirebaseStatus> Conclude(FetchResult result) {
    if (result.outcome != Outcome::Canceled && result.outcome != Outcome::Faulted) {
        Console::Log("Fetch completed successfully!");
    }
    switch (result.outcome) {
        case Outcome::Success:
            // This comes before the answer, so that a callback told `Completed` already reads the
            // new values. The whole map is replaced: a key absent from this fetch falls back to
            // its default.
            Shared<RemoteState>().activated = std::move(result.values);
            Console::Log(tag + " Remote data loaded and ready (last fetch time " + result.time.ToString() + ").");
            return FirebaseStatus::Completed;
        case Outcome::Canceled: Console::Error("Fetch canceled."); return FirebaseStatus::Canceled;
        case Outcome::Faulted: Console::Error("Fetch encountered an error."); return FirebaseStatus::Faulted;
        case Outcome::Throttled:
            Console::Error(tag + " Fetch throttled until " + result.time.ToString());
            return FirebaseStatus::TimeOut;
        case Outcome::Error:
            Console::Error(tag + " Fetch failed for unknown reason");
            return FirebaseStatus::UnkownError;
        case Outcome::Pending:
            Console::Error(tag + " Latest Fetch call still pending.");
            return FirebaseStatus::Getting;
        case Outcome::NoReason: break;
    }
    return std::nullopt;
}

}  // namespace

RemoteValues& FirebaseHelper::DefaultRemoteConfig() {
    return Shared<RemoteState>().defaultRemoteConfig;
}

void FirebaseHelper::ApplyDefaults() {
    // An empty table leaves the earlier `defaults` untouched.
    if (DefaultRemoteConfig().empty()) {
        return Console::Error("defaultRemoteConfig NULL or EMPTY! Please set defaultRemoteConfig befor call Init");
    }
    Shared<RemoteState>().defaults = DefaultRemoteConfig();
    Console::Log("[Firebase] RemoteConfig Initialized");
}

void FirebaseHelper::FetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut) {
    // The instance runs the task, so without one the caller is answered at once.
    if (!instance()) return Call(status, FirebaseStatus::Faulted);
    instance()->StartTask(DoFetchRemoteData(std::move(status), cacheExpirationHours, timeOut));
}

Task FirebaseHelper::DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut) {
    Console::Log(tag);
    if (!instance() || !IsConnected()) {
        Call(status, instance() ? FirebaseStatus::NoInternet : FirebaseStatus::Faulted);
        Console::Warning(instance() ? "[Firebase] NoInternet" : "[Firebase] NULL");
        co_return;
    }

    // The answer may come after this coroutine has ended, so the flag is shared with the callback
    // instead of being a plain local.
    const auto isPending = std::make_shared<bool>(true);
    const StatusCallback onAnswer = [isPending, status](FirebaseStatus answer) {
        *isPending = false;
        Call(status, answer);
    };
    // FetchAsync can answer before it returns, for instance with `UnAvailable`; the loop below is
    // then skipped.
    FetchAsync(onAnswer, cacheExpirationHours);

    float elapsed = 0;
    // Time is counted in whole frames: with a `timeOut` of 1 and frames of 0.4 seconds, the wait
    // ends after the third frame, at 1.2.
    while (*isPending && elapsed < timeOut) {
        elapsed += Time::Delta();
        co_await NextFrame;
    }
    if (!*isPending) co_return;
    // A late result calls `status` again, so a caller must be able to take `TimeOut` first and
    // `Completed` afterwards.
    onAnswer(FirebaseStatus::TimeOut);
    Console::Error(tag + " TimeOut " + FormatNumber(elapsed, "0.0"));
}

void FirebaseHelper::FetchAsync(const StatusCallback& status, int cacheExpirationHours) {
    if (!AreDependenciesAvailable() || Status() != FirebaseStatus::Initialized) {
        return Call(status, FirebaseStatus::UnAvailable);
    }

    Console::Log("Fetching data...");
    // The service may answer on any thread, while Conclude writes the shared maps, so the result
    // is posted to the main thread before it is looked at.
    const auto onResult = [post = MainThread::MakePoster(), status](FetchResult result) {
        post([status, result = std::move(result)] {
            if (const auto answer = Conclude(result)) Call(status, *answer);
        });
    };
    try {
        // Debug mode asks for an age of zero, so that cached values do not hide a change on the
        // server.
        const auto cacheAge = TimeSpan::FromHours(IsDebugMode() ? 0 : cacheExpirationHours);
        PlatformServices::Get().remoteConfig->Fetch(cacheAge, onResult);
    } catch (const std::exception& failure) {
        Console::Error(tag + " Exception: " + failure.what());
        Call(status, FirebaseStatus::UnkownError);
    }
}

// True means only that the operation was neither cancelled nor faulted; Throttled and Error return
// true as well.
bool FirebaseHelper::LogTaskCompletion(Outcome outcome, const std::string& operation) {
    const bool hasCompleted = outcome != Outcome::Canceled && outcome != Outcome::Faulted;
    const char* ending = outcome == Outcome::Canceled ? " canceled." : " encounted an error.";
    Console::Log(operation + (hasCompleted ? " completed" : ending));
    return hasCompleted;
}

// A missing key and a stored empty text both give "".
std::string FirebaseHelper::RemoteGetValueString(const std::string& title) {
    const std::string* value = ValueOf(title);
    return value ? *value : "";
}

// A fetched value that is no number reads as the key's default, so that a slip on the server does not zero the tuning.
int FirebaseHelper::RemoteGetValueInt(const std::string& title) {
    const std::string* value = ValueOf(title);
    if (value == nullptr) return missingValue;
    // With a default of "5", a fetched "abc" gives 5. If the default is no number either the
    // result is 0, and `missingValue` is kept for a key found in neither map.
    const auto fallback = ReadInteger(Lookup(Shared<RemoteState>().defaults, title));
    return static_cast<int>(ReadInteger(value).value_or(fallback.value_or(0)));
}

// Unlike RemoteGetValueInt, this does not fall back to the default: a fetched "12abc" gives
// `missingValue`.
float FirebaseHelper::RemoteGetValueFloat(const std::string& title) {
    const std::string* value = ValueOf(title);
    if (value == nullptr || value->find_first_not_of("0123456789.") != std::string::npos) return missingValue;
    return ParseFloat(*value).value_or(missingValue);
}

// Copies the characters of the text as they are. An empty value gives empty bytes, a missing key
// gives nullopt.
std::optional<Bytes> FirebaseHelper::RemoteGetValueArray(const std::string& title) {
    const std::string* value = ValueOf(title);
    if (value == nullptr) return std::nullopt;
    return Bytes(value->begin(), value->end());
}

void FirebaseHelper::GetRemoteData() {
    if (!IsUsable(Console::Error)) return;
    RemoteValues values = Shared<RemoteState>().activated;
    // `insert` keeps keys that are already there, so the list shows the same precedence as
    // ValueOf: fetched a=1 with defaults a=0 and b=2 lists a: 1 and b: 2. It works on a copy,
    // which leaves `activated` unchanged.
    values.insert(Shared<RemoteState>().defaults.begin(), Shared<RemoteState>().defaults.end());
    std::string text;
    for (const auto& [key, value] : values) text.append("\n").append(key).append(": ").append(value);
    DebugMode::Log(text);
}
