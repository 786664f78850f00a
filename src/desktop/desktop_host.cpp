/*
 * Carries out the engine's requests to the desktop: network state through GIO, the clipboard, text
 * input and screen saver through SDL, and screen capture through the window's painter. Most
 * methods pass straight through; the work lies in converting units and freeing what SDL hands out.
 */
#include "desktop/desktop_host.h"

#include <SDL.h>
#include <gio/gio.h>

#include "desktop/open_url.h"
#include "desktop/this_computer.h"
#include "desktop/window.h"

DesktopHost::DesktopHost(Window& window, std::string deviceId)
    : window(window), device(DescribeThisComputer(std::move(deviceId))) {
    // Making the monitor takes a moment, which is better spent now than in the middle of a frame.
    g_network_monitor_get_default();
}

Reachability DesktopHost::Network() const {
    // GIO owns this shared monitor, so it must not be released here.
    GNetworkMonitor* monitor = g_network_monitor_get_default();
    if (!g_network_monitor_get_network_available(monitor)) return Reachability::NotReachable;
    // Metering decides, not the kind of link: a metered Wi-Fi connection also counts as a carrier
    // network.
    return g_network_monitor_get_network_metered(monitor) ? Reachability::ReachableViaCarrierDataNetwork
                                                          : Reachability::ReachableViaLocalAreaNetwork;
}

Picture DesktopHost::CaptureScreen() {
    return window.Painter().Capture();
}

void DesktopHost::OpenUrl(const std::string& url) {
    OpenUrlOnDesktop(url);
}

void DesktopHost::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

std::string DesktopHost::Clipboard() {
    // SDL allocates the text and wants it back through SDL_free, which happens after the return
    // value has been copied.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopHost::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

// The caret comes in pixels and SDL wants points. At 2 pixels per point, a corner at (300, 200)
// becomes (150, 100). Calling this again during input just moves the rectangle.
void DesktopHost::BeginTextInput(Rect caret) {
    const glm::ivec2 corner(caret.min / window.PixelsPerPoint());
    const glm::ivec2 size(caret.size / window.PixelsPerPoint());
    const SDL_Rect points{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&points);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void DesktopHost::EndTextInput() {
    SDL_StopTextInput();
}
