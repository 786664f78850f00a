/*
 * Hands the content to the platform's share sheet, or does nothing when that fails its check.
 */
#include "services/sharing/utils_helper.h"

#include "services/platform/platform_services.h"
#include "services/sharing/plugin_helper.h"

void UtilsHelper::Share(const std::string& title, const std::string& shareSubject, const std::string& shareMessage,
                        const std::string& filePath, const std::string& fileType) {
    ShareSheet& sheet = *PlatformServices::Get().shareSheet;
    if (!PluginHelper::Validate(sheet)) return;
    // Without a file the type is blanked too, so text is not labelled as an image.
    sheet.Share({title, shareSubject, shareMessage, filePath, filePath.empty() ? "" : fileType});
}
