// The desktop's file dialog, which zenity shows while the game runs on.
#pragma once

#include <memory>

#include "services/platform/system_dialogs.h"

class DialogPicker : public FilePicker {
public:
    DialogPicker();
    // Closes a dialog that is still open.
    ~DialogPicker() override;

    // Always usable, so that a missing zenity reaches the player as a failed pick.
    std::string Validate() override { return ""; }
    // Does nothing while a dialog is open.
    void Show(const Request& request, const Listener& listener) override;

private:
    class Dialog;

    std::unique_ptr<Dialog> dialog;
};
