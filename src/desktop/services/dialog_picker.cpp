/*
 * Runs zenity as a child process and turns its output into one answer to the listener. Show starts
 * the process and gives it to a Dialog, which waits without blocking; when the process ends, the
 * path is reported as it is or copied first on a background thread. Callbacks are posted to the
 * main thread, failures included, so a listener is not called from inside Show. The last Dialog is
 * kept after it has concluded, and its isOpen tells whether another may start.
 */
#include "desktop/services/dialog_picker.h"

#include <vector>

#include <gio/gio.h>

#include "base/console.h"
#include "desktop/services/imported_files.h"
#include "engine/app.h"
#include "engine/tasks/background_job.h"
#include "engine/tasks/main_thread.h"

namespace {

using Listener = FilePicker::Listener;
using Request = FilePicker::Request;

// None when the program cannot be started.
GSubprocess* StartZenity(const Request& request) {
    const std::string title = "--title=" + request.title;
    std::vector<const char*> command{"zenity", "--file-selection", title.c_str()};
    if (request.mimeType.starts_with("audio/")) {
        command.insert(command.end(), {"--file-filter=MP3 | *.[Mm][Pp]3", "--file-filter=All files | *"});
    }
    // The argument array must end in a null, which is how GLib finds its length.
    command.push_back(nullptr);
    const auto flags =
        static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_SILENCE);
    return g_subprocess_newv(command.data(), flags, nullptr);
}

// A file's name may end in blanks or line breaks of its own; only the last line break is zenity's.
std::string PathIn(GBytes* output) {
    // For the seven bytes "/a.mp3\n" this returns the six of "/a.mp3". Empty output gives an empty
    // path, which Conclude takes as nothing selected.
    gsize size = 0;
    const auto* text = static_cast<const char*>(g_bytes_get_data(output, &size));
    return size > 0 ? std::string(text, size - 1) : "";
}

void Report(const std::function<void(const std::string&)>& callback, const std::string& text) {
    MainThread::Post([callback, text] { Call(callback, text); });
}

void CopyInBackground(const std::string& path, const std::string& name, const Listener& listener) {
    // The poster and the data folder are fetched here, on the calling thread, before the work
    // begins. Everything is captured by value, because the dialog may be gone before the copy is
    // done.
    BackgroundWork::Start([=, post = MainThread::MakePoster(), folder = App::DataFolder()](const std::stop_token&) {
        try {
            const std::string copy = ImportFile(path, name, folder);
            post([listener, copy] { Call(listener.onComplete, copy); });
        } catch (...) {
            // The text is taken inside the handler, while the exception is still current, and
            // travels to the main thread as a string of its own.
            post([listener, message = std::string(CurrentFailureText())] { Call(listener.onFailure, message); });
        }
    });
}

}  // namespace

class DialogPicker::Dialog {
public:
    // Takes over the caller's reference to the process. The wait holds a bare pointer to this
    // object, so the object must neither be copied nor moved.
    Dialog(GSubprocess* process, Request request, Listener listener)
        : process(process), request(std::move(request)), listener(std::move(listener)) {
        g_subprocess_communicate_async(process, nullptr, cancellation, OnClosed, this);
    }
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    ~Dialog() {
        // Cancelling comes before the references are dropped: the pending callback then arrives
        // with the cancelled error and leaves without touching the deleted dialog.
        g_cancellable_cancel(cancellation);
        g_subprocess_force_exit(process);
        g_object_unref(cancellation);
        g_object_unref(process);
    }

    bool isOpen = true;

private:
    static void OnClosed(GObject* process, GAsyncResult* result, void* dialog) {
        g_autoptr(GBytes) output = nullptr;
        g_autoptr(GError) error = nullptr;
        g_subprocess_communicate_finish(G_SUBPROCESS(process), result, &output, nullptr, &error);
        // A cancelled wait belongs to a dialog that is gone.
        if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
        // Closing the dialog without a choice makes zenity exit with a failure status, so that
        // counts as no pick.
        const bool hasPicked = !error && g_subprocess_get_successful(G_SUBPROCESS(process));
        static_cast<Dialog*>(dialog)->Conclude(hasPicked ? PathIn(output) : "");
    }

    void Conclude(const std::string& path) {
        // Cleared before anything is reported, so that a listener may call Show again from its
        // callback.
        isOpen = false;
        if (path.empty()) return Report(listener.onFailure, "No file was selected.");
        request.copyToLocal ? CopyInBackground(path, request.localName, listener) : Report(listener.onComplete, path);
    }

    GSubprocess* process;
    GCancellable* cancellation = g_cancellable_new();
    Request request;
    Listener listener;
};

DialogPicker::DialogPicker() = default;
DialogPicker::~DialogPicker() = default;

void DialogPicker::Show(const Request& request, const Listener& listener) {
    if (dialog && dialog->isOpen) return;
    if (GSubprocess* process = StartZenity(request)) {
        dialog = std::make_unique<Dialog>(process, request, listener);
    } else {
        Report(listener.onFailure, "There is no file dialog. Install zenity, or type the file's path.");
    }
}
