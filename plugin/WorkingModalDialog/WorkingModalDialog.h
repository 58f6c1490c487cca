#pragma once

#include <memory>

class NativeWindow;

// The progress window that keeps the host busy while the application works.
// Host's main thread only.
class WorkingModalDialog
{
public:
    WorkingModalDialog();
    // Stops the modal run first when the window is still shown.
    ~WorkingModalDialog();

    WorkingModalDialog(const WorkingModalDialog&) = delete;
    WorkingModalDialog& operator=(const WorkingModalDialog&) = delete;

    // Shows the window and runs it modally; returns once stopModalSession has
    // stopped it. Calls queued for the main thread keep running meanwhile.
    void runModalSession();
    // Closes the window, if any, and stops its run; then brings the active
    // document's window to the front and makes it key.
    void stopModalSession();

private:
    std::unique_ptr<NativeWindow> m_window;
};
