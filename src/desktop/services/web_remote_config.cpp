#include "desktop/services/web_remote_config.h"

#include "base/json_mapping.h"
#include "base/number_format.h"
#include "engine/app.h"
#include "engine/io/settings.h"
#include "engine/io/web_request.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/background_job.h"

namespace {

namespace fs = std::filesystem;
using Answer = std::function<void(FetchResult)>;
using Outcome = FetchResult::Outcome;

constexpr float defaultTimeOutSeconds = 4;
// A few dozen tuning values take a few kilobytes; a server that sends more is not sending them.
constexpr std::uint64_t largestAnswerBytes = 1 << 20;
// The cache holds one answer, whose every byte may take six in JSON.
constexpr std::uint64_t largestCacheBytes = 6 * largestAnswerBytes + 4096;

// The last answer of a server that made sense.
struct Cache {
    std::string address;
    std::int64_t fetchedAt = 0;
    std::string body;

    static void Fields(auto&& field) {
        field("address", &Cache::address);
        field("fetchedAt", &Cache::fetchedAt);
        field("body", &Cache::body);
    }
};

fs::path CacheFile() {
    return App::DataFolder() / "remote-config.cache";
}

std::optional<Cache> FreshCache(const std::string& address, TimeSpan cacheAge) {
    try {
        auto cache = FromJson<Cache>(AsText(ReadFile(CacheFile(), largestCacheBytes)));
        // A cache from the future was written before the clock was set back.
        const TimeSpan age = DateTime::Now() - DateTime(cache.fetchedAt);
        if (cache.address == address && age >= TimeSpan() && age < cacheAge) return cache;
    } catch (const std::runtime_error&) {
        // Absent or damaged: the server is asked.
    }
    return std::nullopt;
}

// Every value as its text, as a remote-configuration service holds them; the game says which it cannot use. Throws
// std::runtime_error.
RemoteValues Parse(std::string_view body) {
    RemoteValues values;
    const nlohmann::json object = JsonMapping::ParseObject(body);
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_boolean()) {
            values[key] = value.get<bool>() ? "1" : "0";
        } else {
            values[key] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }
    return values;
}

void AnswerInBackground(Answer answer, DateTime time, std::function<RemoteValues()> read) {
    BackgroundWork::Start([answer = std::move(answer), time, read = std::move(read)](const std::stop_token&) {
        FetchResult result{.time = time};
        try {
            result.values = read();
        } catch (...) {
            result.outcome = Outcome::Error;
        }
        answer(std::move(result));
    });
}

RemoteValues ParseAndKeep(const Cache& fetched, const fs::path& file) {
    RemoteValues values = Parse(fetched.body);
    try {
        ReplaceFile(file, AsBytes(ToJson(fetched)));
    } catch (const std::system_error&) {
        // The values hold all the same; the next launch only has to ask again.
    }
    return values;
}

// Lives for as long as its request is under way.
class Download : public Component {
public:
    Download(const std::string& address, float timeOut, Answer answer)
        : address(address), request(WebRequest::Get(address, timeOut, largestAnswerBytes)), answer(std::move(answer)) {}

private:
    void OnUpdate() override {
        if (!request.IsDone()) return;
        request.Error().empty() ? Succeed() : Fail();
        Object().Destroy();
    }

    void Succeed() {
        const DateTime now = DateTime::Now();
        const Cache fetched{address, now.Ticks(), AsText(request.TakeBody())};
        AnswerInBackground(answer, now, [fetched, file = CacheFile()] { return ParseAndKeep(fetched, file); });
    }

    void Fail() {
        Console::Warning("Remote configuration: " + request.Error());
        BackgroundWork::Start([answer = answer](const std::stop_token&) { answer({.outcome = Outcome::Faulted}); });
    }

    std::string address;
    WebRequest request;
    Answer answer;
};

}  // namespace

void WebRemoteConfig::Fetch(TimeSpan cacheAge, const Answer& answer) {
    const std::string address = Settings::Text("remoteConfig.address");
    if (address.empty()) {
        return AnswerInBackground(answer, DateTime::Now(), [file = App::DataFolder() / localFileName] {
            return FileExists(file) ? Parse(AsText(ReadFile(file, largestAnswerBytes))) : RemoteValues();
        });
    }
    if (const auto cache = FreshCache(address, cacheAge)) {
        return AnswerInBackground(answer, DateTime(cache->fetchedAt), [body = cache->body] { return Parse(body); });
    }
    const float timeOut = ParseFloat(Settings::Text("remoteConfig.timeOutSeconds")).value_or(defaultTimeOutSeconds);
    SceneObject& object = SceneObject::Create("RemoteConfigDownload");
    Scenes::KeepAcrossScenes(object);
    object.Add<Download>(address, timeOut, answer);
}
