/*
 * Drives the engine frame by frame on simulated time. Launch points the console, the date and the
 * random seed at this object's members and then builds the runtime. Each step lets outside work
 * arrive, moves `clock` and the sound card on by the same amount, and runs one engine frame.
 * `clock` feeds the date and the log, while Run and RunUntil wait on Now(), which is the sound
 * card's time.
 */
#include "support/headless_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "base/shared_state.h"
#include "engine/io/web_request.h"
#include "engine/random.h"
#include "engine/scene/scene_graph.h"
#include "engine/tasks/background_job.h"

HeadlessHost::HeadlessHost()
    : device{.model = "Headless",
             .uniqueIdentifier = "headless-device",
             .language = "en_GB",
             .systemMemoryMegabytes = 8192,
             .graphicsName = "None"} {}

HeadlessHost::~HeadlessHost() {
    Kill();
}

void HeadlessHost::Launch(std::vector<SceneBuilder> scenes) {
    Kill();
    Console::Redirect([this](Console::Level level, std::string_view line) { Record(level, line); });
    DateTime::SetSource([this] { return Date(); });
    Random::Seed(seed);
    Call(beforeLaunch);
    runtime.emplace(
        *this,
        RuntimeSetup{.assetsFolder = assetsFolder, .dataFolder = dataFolder.Path(), .scenes = std::move(scenes)});
}

void HeadlessHost::Quit() {
    Engine().Quit();
    Kill();
}

void HeadlessHost::Kill() {
    // The runtime is destroyed while the shared state still exists. On a host that was not
    // launched the reset does nothing.
    runtime.reset();
    EmptySharedState();
}

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepBy(frameSeconds());
}

void HeadlessHost::StepBy(double seconds) {
    beforeFrame.Raise();
    // Simulated seconds pass so fast that a time-out could otherwise overtake an answer that is on its way.
    WebRequest::AwaitNetwork(std::chrono::milliseconds(1));
    if (finishesBackgroundWork) BackgroundWork::Finish();
    clock += seconds;
    soundCard.Advance(seconds);
    RunFrame();
}

void HeadlessHost::Run(double seconds) {
    // Sixty steps of 1/60 may add up to a hair less than 1, and without this margin Run(1) could
    // take a 61st.
    constexpr double rounding = 1e-6;
    for (const double end = Now() + seconds - rounding; Now() < end;) Step();
}

void HeadlessHost::RunUntil(const std::function<bool()>& condition, double timeout, std::string_view what) {
    // The condition is asked before the time-out, so one that already holds costs no step, and one
    // that comes true on the last step still counts.
    for (const double end = Now() + timeout; !condition(); Step()) {
        if (Now() >= end) throw std::runtime_error("Waited in vain for " + std::string(what));
    }
}

DateTime HeadlessHost::Date() const {
    return dateAtZero.AddSeconds(clock);
}

void HeadlessHost::SetDate(DateTime date) {
    // Date() adds `clock` back: with 90 seconds on the clock the base goes 90 seconds before
    // `date`, and Date() returns `date` itself.
    dateAtZero = date.AddSeconds(-clock);
}

SceneObject& HeadlessHost::Find(std::string_view path) const {
    // "A/B/C" becomes Find("A/B").Find("C"), so a name missing further up throws with the shorter
    // path in its message.
    const std::size_t slash = path.rfind('/');
    SceneObject* found = slash == std::string_view::npos ? Shared<SceneGraph>().Find(path)
                                                         : Find(path.substr(0, slash)).Find(path.substr(slash + 1));
    if (found == nullptr) throw std::runtime_error("There is no object " + std::string(path));
    return *found;
}

void HeadlessHost::PointerDown(Vec2 position) {
    Input::Push({.kind = InputEvent::Kind::PointerDown, .position = position});
}

void HeadlessHost::PointerMove(Vec2 position) {
    Input::Push({.kind = InputEvent::Kind::PointerMove, .position = position});
}

void HeadlessHost::PointerUp(Vec2 position) {
    Input::Push({.kind = InputEvent::Kind::PointerUp, .position = position});
}

void HeadlessHost::Press(Key key) {
    Input::Push({.kind = InputEvent::Kind::KeyDown, .key = key});
}

bool HeadlessHost::HasLogged(std::string_view fragment) const {
    return std::ranges::any_of(console, [&](const auto& line) { return line.find(fragment) != std::string::npos; });
}

void HeadlessHost::SavePicture(const std::filesystem::path& file) {
    ReplaceFile(file, CaptureScreen().EncodePng());
}

void HeadlessHost::Record(Console::Level level, std::string_view line) {
    console.emplace_back(line);
    if (level == Console::Level::Error) errors.emplace_back(line);
    if (std::getenv("KITE_ECHO") || line.starts_with("Unhandled failure")) {
        // The stored copy is printed, because a string_view need not end in a null character.
        std::fprintf(stderr, "%8.3f  %s\n", clock, console.back().c_str());
    }
}
