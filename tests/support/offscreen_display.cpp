#include "support/offscreen_display.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/render/renderer.h"
#include "engine/screen.h"

// The graphics driver and the font configuration keep memory for the life of the process, in ways that LeakSanitizer
// cannot follow.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig.so\nleak:libEGL_mesa.so\nleak:_dri.so\nleak:libLLVM\n";
}

extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

// The leak check's own record of the driver's thread-local blocks guesses at where each block begins, and now and then
// guesses wrong and faults while the process ends. Those blocks hold only the driver's memory, which is not checked.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}

namespace {

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error(std::string("No offscreen OpenGL: ") + SDL_GetError());
}

// The driver then stays loaded: starting it is slow, and once it is unloaded its memory counts as leaked.
void StartDriver() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0);
}

template <class T>
T* Made(T* result) {
    Require(result != nullptr);
    return result;
}

}  // namespace

struct OffscreenDisplay::Window {
    explicit Window(glm::ivec2 size)
        : size(size),
          handle(Made(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL)), SDL_DestroyWindow),
          target(Made(SDL_CreateRenderer(handle.get(), -1, SDL_RENDERER_ACCELERATED)), SDL_DestroyRenderer),
          renderer(target.get()) {}

    glm::ivec2 size;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> handle;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target;
    Renderer renderer;
};

OffscreenDisplay::OffscreenDisplay() = default;
OffscreenDisplay::~OffscreenDisplay() = default;

OffscreenDisplay::Window& OffscreenDisplay::Opened() {
    const glm::ivec2 size(Screen::WindowSize());
    if (!window || window->size != size) {
        window.reset();
        StartDriver();
        window = std::make_unique<Window>(size);
    }
    return *window;
}

Picture OffscreenDisplay::Capture() {
    return Opened().renderer.Capture();
}

void OffscreenDisplay::Show(const DrawList& list) {
    Opened().renderer.Render(list);
    window->renderer.Finish();
}

Picture OffscreenDisplay::LastShown() {
    return Opened().renderer.ReadPicture();
}

std::size_t OffscreenDisplay::TextureCount() {
    return Opened().renderer.TextureCount();
}
