#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the shell asks of the interface layer above it. Filled on the main
// thread at start-up by that layer, only read afterwards.
struct InterfaceHooks
{
    // A modal alert with a title, a text, an informative text and a parent
    // window (none for a window of its own); returns when it is closed. The
    // interface library's alert unless the interface layer brings its own.
    std::function<void(const QString& title, const QString& text, const QString& informative, QWidget* parent)>
        alert;

    static InterfaceHooks& instance();
};
