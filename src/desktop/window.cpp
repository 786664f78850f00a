/*
 * Brings up SDL's video, opens the window with a renderer synchronised to the display, and draws
 * the scene into it. Video is the first member, so SDL starts before the window and the renderer
 * are made and quits after they are destroyed. Measure hands the size in pixels to Screen, and
 * PixelsPerPoint relies on it.
 */
#include "desktop/window.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "desktop/quiet_libraries.h"
#include "desktop/startup_error.h"
#include "engine/render/draw_scene.h"
#include "engine/screen.h"

namespace {

constexpr int smallestHeight = 400;
constexpr int titleBarAllowance = 56;
constexpr int ordinaryDisplayHeight = 1080;

int WidthFor(int height) {
    return static_cast<int>(static_cast<float>(height) * Screen::canvasWidth / Screen::shortestCanvas);
}

// One point to a canvas unit, but smaller where that would not fit, and larger on a display with tiny points.
int FirstHeight() {
    const int canvasHeight = static_cast<int>(Screen::shortestCanvas);
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return canvasHeight;
    // A usable height of 2160 doubles the canvas height, capped at 2104. One of 1040 leaves it as
    // it is, capped at 984. One of 440 would allow 384, which the minimum raises to 400.
    const int wanted = std::max(canvasHeight, canvasHeight * room.h / ordinaryDisplayHeight);
    return std::max(smallestHeight, std::min(wanted, room.h - titleBarAllowance));
}

// When this throws in Window's constructor, the members already made are destroyed, SDL's video
// last.
template <class T>
T* Required(T* created) {
    if (created) return created;
    throw StartupError(std::string("The game needs OpenGL, which this display does not offer: ") + SDL_GetError());
}

SDL_Window* OpenWindow(const std::string& title) {
    const int height = FirstHeight();
    const int flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return Required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                                     height, flags));
}

// With no display SDL falls back to a driver that shows nothing, and says nothing of it.
bool ShowsNothing() {
    // SDL names no driver before its video has started, so this may be called only after SDL_Init
    // has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver chosen through the hint, or the environment variable behind it, is accepted even if
    // it shows nothing.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Video::Video() {
    // Has to be set before SDL_Init, or SDL would put its own handlers on SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Long compositions then arrive whole, as SDL_TEXTEDITING_EXT.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");

    const QuietLibraries quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || ShowsNothing()) {
        // The destructor does not run for an object whose constructor throws.
        SDL_Quit();
        throw StartupError("There is no display to open the window on. Start the game from a graphical session.");
    }
    // On a desktop SDL starts with text input switched on.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, const std::filesystem::path& iconFile)
    : window(OpenWindow(title), SDL_DestroyWindow),
      target(Required(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)),
             SDL_DestroyRenderer),
      renderer(target.get()) {
    SDL_SetWindowMinimumSize(window.get(), WidthFor(smallestHeight), smallestHeight);
    if (SDL_Surface* icon = IMG_Load(iconFile.c_str())) {
        SDL_SetWindowIcon(window.get(), icon);
        SDL_FreeSurface(icon);
    }
    Measure();
}

void Window::Measure() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target.get(), &width, &height);
    Screen::Resize(width, height);
}

float Window::PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    // 1080 pixels over 540 points give 2. The lower bound of 1 keeps a failed query from dividing
    // by zero.
    return Screen::WindowSize().x / static_cast<float>(std::max(width, 1));
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate;
}

void Window::Draw() {
    DrawScene(drawList);
    renderer.Render(drawList);
    // With vertical synchronisation this waits for the display, and so paces the frames.
    SDL_RenderPresent(target.get());
}
