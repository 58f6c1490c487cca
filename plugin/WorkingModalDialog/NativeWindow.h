#pragma once

#include <QEventLoop>
#include <QImage>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

// A frameless window that shows one image, sized to the image in the screen's
// device pixels, with a modal run of its own.
class NativeWindow
{
public:
    // The title stays off the window, which has no frame to show it in.
    NativeWindow(const QString& title, const QImage& image);
    // Stops the modal run, if any, and closes the window.
    virtual ~NativeWindow();

    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    virtual QWidget* getHandle() const;

    // Centres the window on the screen, shows it in front of the host's
    // windows, blocks them, and serves the event loop until the window is
    // destroyed. Touches nothing of the window after that.
    void runModal();

private:
    std::unique_ptr<QWidget> m_window;
    // Empty also when something else ended the run, such as the application quitting.
    QPointer<QEventLoop> m_modalRun;
};
