/*
 * Finds sprites by path, keeps one shared image for each, and has their pixels decoded on a single
 * background thread. Load looks in the library's map first; on a miss, Open reads the file and its
 * size, and the new image queues its first decoding. Only the queue of jobs is shared between the
 * threads, under the decoder's mutex, and the result travels back through a future.
 */
#include <condition_variable>
#include <deque>
#include <map>
#include <thread>

#include <SDL_thread.h>

#include "base/console.h"
#include "base/shared_state.h"
#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_image.h"
#include "engine/screen.h"

namespace {

using Detail = SpriteImage::Detail;

constexpr std::string_view spriteFolder = "sprites/";
// As the build renders them.
constexpr float pixelsPerSpriteUnit = 3;

// One thread takes the pictures in the order in which they were asked for.
class Decoder {
public:
    std::future<SpriteImage::Levels> Decode(std::shared_ptr<const Bytes> png, Detail detail) {
        Job job([png = std::move(png), detail] {
            // Bytes that cannot be decoded become an empty picture and so no levels, which the
            // image later reports as damage.
            return SpriteImage::Levels::Of(Picture::DecodePng(*png).value_or(Picture()), detail);
        });
        // The future has to be taken before the job moves into the queue, where the worker may
        // pick it up at once.
        auto result = job.get_future();
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
        wake.notify_one();
        return result;
    }

private:
    using Job = std::packaged_task<SpriteImage::Levels()>;

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // When a stop is requested while jobs are waiting, the wait still returns true, so the
        // second test is what ends the loop. Jobs left in the queue are not run.
        while (wake.wait(lock, stop, [&] { return !jobs.empty(); }) && !stop.stop_requested()) {
            Job job = std::move(jobs.front());
            jobs.pop_front();
            // Decoding runs without the lock, so that a caller can queue the next picture
            // meanwhile.
            lock.unlock();
            job();
            lock.lock();
        }
        // SDL keeps an error text for each thread, and frees it by itself only for threads of its own.
        SDL_TLSCleanup();
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Job> jobs;
    // Last, so that the thread starts after the members it uses exist, and is stopped and joined
    // before they go.
    std::jthread thread{[this](const std::stop_token& stop) { Work(stop); }};
};

struct SpriteLibrary {
    std::shared_ptr<SpriteImage> Open(std::string_view path) {
        auto png = Resources::LoadBytes(std::string(spriteFolder).append(path).append(".png"));
        const auto pixels = png ? Picture::SizeOfPng(*png) : std::nullopt;
        if (!pixels) {
            Console::Warning("There is no sprite " + std::string(path));
            return nullptr;
        }
        // The compressed bytes stay with the image's decoder, so that the full size can be decoded
        // later without reading the file again.
        const auto decode = [png = std::make_shared<const Bytes>(std::move(*png))](Detail detail) {
            return Shared<Decoder>().Decode(png, detail);
        };
        // The half size has 1.5 pixels to the sprite unit. Above that density a sprite drawn at
        // one unit to the unit would need the full size anyway, so it is decoded straight away.
        const bool isDenseScreen = Screen::PixelsPerUnit() > pixelsPerSpriteUnit / 2;
        // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole
        // path as the name.
        return std::make_shared<SpriteImage>(std::string(path.substr(path.rfind('/') + 1)),
                                             Vec2(pixels->width, pixels->height) / pixelsPerSpriteUnit, decode,
                                             isDenseScreen ? Detail::Full : Detail::Half);
    }

    std::map<std::string, std::shared_ptr<SpriteImage>, std::less<>> images;
};

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    auto& library = Shared<SpriteLibrary>();
    auto found = library.images.find(path);
    // A missing sprite is stored as a null image, so asking again neither searches nor warns until
    // UnloadUnused drops the entry.
    if (found == library.images.end()) found = library.images.emplace(path, library.Open(path)).first;
    return Sprite(found->second);
}

std::vector<Sprite> Sprite::LoadAll(std::string_view folder) {
    std::vector<Sprite> sprites;
    for (const std::string& name : Resources::List(std::string(spriteFolder).append(folder), ".png")) {
        if (Sprite sprite = Load(std::string(folder) + "/" + name)) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

void Sprite::UnloadUnused() {
    // The map itself holds one handle, so a count of 1 means that nobody else does. Null entries
    // count 0 and go too.
    std::erase_if(Shared<SpriteLibrary>().images, [](const auto& entry) { return entry.second.use_count() <= 1; });
}
