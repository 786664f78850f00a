// The desktop has no share sheet: the text goes to the clipboard, and the file opens in the player's program for it.
#pragma once

#include "services/platform/system_dialogs.h"

class DesktopShareSheet : public ShareSheet {
public:
    std::string Validate() override { return ""; }
    void Share(const Request& request) override;
};
