#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// What the shell asks of the interface layer above it. Filled on the main
// thread at start-up by that layer, only read afterwards. Unset members mean
// that this build has no interface: no main window, nothing to load or release.
struct InterfaceHooks
{
    // A modal alert with a title, a text, an informative text and a parent
    // window (none for a window of its own); returns when it is closed. The
    // interface library's alert unless the interface layer brings its own.
    std::function<void(const QString& title, const QString& text, const QString& informative, QWidget* parent)> alert;
    // Makes the main window, not yet built.
    std::function<std::shared_ptr<QWidget>()> createMainWindow;
    // Builds the main window once, before it is first shown.
    std::function<void(QWidget& mainWindow)> initializeMainWindow;
    // Opens a path or "file://" URL the system asks the program to open: a
    // preset by its suffix, otherwise as the working PDF.
    std::function<void(const QString& pathOrUrl)> loadFile;
    // Releases the QML application object's presenters and update checker;
    // called once at shutdown in the interface modes.
    std::function<void()> releaseObjects;

    static InterfaceHooks& instance();
};
