/*
 * Treats the two parts of a request separately: an empty message leaves the clipboard as it was,
 * and an empty path opens nothing.
 */
#include "desktop/services/desktop_share_sheet.h"

#include <glib.h>

#include "engine/app.h"

void DesktopShareSheet::Share(const Request& request) {
    Host& host = App::CurrentHost();
    if (!request.message.empty()) host.SetClipboard(request.message);
    if (request.filePath.empty()) return;
    // GLib makes a URI of an absolute path only, and returns null when it cannot.
    g_autofree char* address = g_filename_to_uri(std::filesystem::absolute(request.filePath).c_str(), nullptr, nullptr);
    if (address) host.OpenUrl(address);
}
