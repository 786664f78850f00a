#include "desktop/open_url.h"

#include <glib.h>

#include "base/console.h"

bool OpenUrlOnDesktop(const std::string& url) {
    // Without a scheme the text could be taken for an option, or for the path of a file to run.
    if (!g_uri_peek_scheme(url.c_str())) {
        Console::Error("Not an address: " + url);
        return false;
    }

    const char* arguments[] = {"xdg-open", url.c_str(), nullptr};
    g_autoptr(GError) error = nullptr;
    if (!g_spawn_async(nullptr, const_cast<char**>(arguments), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                       &error)) {
        Console::Error(std::string("Cannot open the address: ") + error->message);
        return false;
    }
    return true;
}
