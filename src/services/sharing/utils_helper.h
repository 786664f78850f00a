// Passes a text, or a file with a text, to the system's share sheet.
#pragma once

#include <string>

namespace UtilsHelper {

// An empty `filePath` shares the text alone.
void Share(const std::string& title, const std::string& shareSubject, const std::string& shareMessage,
           const std::string& filePath, const std::string& fileType);

}  // namespace UtilsHelper
