/*
 * Gathers the computer's details from the kernel, GLib, SDL and the graphics driver, with a
 * fallback for what the kernel or the driver does not tell. OpenGL's functions are looked up at
 * run time and answer for the context current on the calling thread.
 */
#include "desktop/this_computer.h"

#include <fstream>

#include <SDL.h>
#include <SDL_opengl.h>
#include <glib.h>

namespace {

std::string FirstLineOf(const char* path, const char* fallback) {
    std::string line;
    // A file that cannot be opened leaves the line empty, and so gives the fallback.
    std::getline(std::ifstream(path), line);
    return line.empty() ? fallback : line;
}

// "de_DE" of "de_DE.UTF-8@euro".
std::string SystemLanguage() {
    // GLib's list ends with "C" at the latest, so there is a first entry.
    const std::string locale = g_get_language_names()[0];
    return locale.substr(0, locale.find_first_of(".@"));
}

std::string GraphicsText(GLenum name) {
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = getString ? getString(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

int GraphicsMegabytes() {
    const auto getInteger = reinterpret_cast<decltype(&glGetIntegerv)>(SDL_GL_GetProcAddress("glGetIntegerv"));
    if (!getInteger || !SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) return 0;
    GLint kilobytes = 0;
    getInteger(GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX, &kilobytes);
    // The driver counts in kilobytes: 8388608 become 8192. A failed query leaves 0.
    return std::max(kilobytes / 1024, 0);
}

}  // namespace

DeviceInfo DescribeThisComputer(std::string deviceId) {
    return {.model = FirstLineOf("/sys/class/dmi/id/product_name", "PC"),
            .uniqueIdentifier = std::move(deviceId),
            .language = SystemLanguage(),
            .systemMemoryMegabytes = SDL_GetSystemRAM(),
            .graphicsMemoryMegabytes = GraphicsMegabytes(),
            .graphicsName = GraphicsText(GL_RENDERER),
            .graphicsVendor = GraphicsText(GL_VENDOR),
            .graphicsVersion = GraphicsText(GL_VERSION)};
}
