#include "desktop/services/web_remote_config.h"

#include "base/json_mapping.h"
#include "base/number_format.h"
#include "engine/app.h"
#include "engine/io/settings.h"
#include "engine/io/web_request.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/background_job.h"
#include "engine/tasks/main_thread.h"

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
    } catch (const std::system_error& failure) {
        // Absent is as good as old: the server is asked.
        if (failure.code() != std::errc::no_such_file_or_directory) {
            Console::Warning(std::string("Remote configuration: the cache is not read: ") + failure.what());
        }
    } catch (const std::runtime_error&) {
        // Damaged: the server is asked.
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

// Console lines are written on the main thread, to which `post` hands them.
void Warn(const MainThread::Poster& post, std::string line) {
    post([line = std::move(line)] { Console::Warning(line); });
}

RemoteValues ParseAndKeep(const Cache& fetched, const fs::path& file, const MainThread::Poster& post) {
    RemoteValues values = Parse(fetched.body);
    try {
        ReplaceFile(file, AsBytes(ToJson(fetched)));
    } catch (const std::system_error& failure) {
        // The values hold all the same; the next launch only has to ask again.
        Warn(post, std::string("Remote configuration: the cache is not kept: ") + failure.what());
    }
    return values;
}

// None when no file has the name. Throws std::runtime_error when one cannot be read, having said why on the console.
RemoteValues ReadLocalValues(const fs::path& file, const MainThread::Poster& post) {
    std::string body;
    try {
        body = AsText(ReadFile(file, largestAnswerBytes));
    } catch (const std::system_error& failure) {
        if (failure.code() == std::errc::no_such_file_or_directory) return {};
        Warn(post, std::string("Remote configuration: ") + failure.what());
        if (!FileExists(file)) return {};
        throw;
    }
    return Parse(body);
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
        AnswerInBackground(answer, now, [fetched, file = CacheFile(), post = MainThread::MakePoster()] {
            return ParseAndKeep(fetched, file, post);
        });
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
        return AnswerInBackground(answer, DateTime::Now(),
                                  [file = App::DataFolder() / localFileName, post = MainThread::MakePoster()] {
                                      return ReadLocalValues(file, post);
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
