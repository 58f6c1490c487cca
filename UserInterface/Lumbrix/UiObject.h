#pragma once

#include "basics/DialogScript.h"

#include <QJSValue>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <functional>

class QQmlEngine;
class QmlUserInterface;

namespace lumbrix {

// `Ui` of the module LumbrixUI: the dialogs, message boxes and popup menus of
// the engine's QmlUserInterface for QML, and `script`, the dialog script that
// drives them in tests.
//
// A message box shows once the calling handler has returned. Its event loop
// runs the scene meanwhile, which may destroy the caller's own popup or view
// (a popup closing before saying why, a list rebuilt), and QML cannot have an
// object destroyed under a handler of its that is still running.
class UiObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DialogScript* script READ script CONSTANT)

public:
    UiObject(QQmlEngine& engine, QmlUserInterface* userInterface);

    DialogScript* script() const;

    // Entries: [{text, shortcut, enabled, separator, onTriggered, afterClose}];
    // `enabled` is true unless given, the others false or empty.
    Q_INVOKABLE void popupMenu(const QJSValue& entries, const QPointF& screenPos);
    Q_INVOKABLE void errorMessage(const QString& title, const QString& text);
    // Calls onYes when the user answers yes.
    Q_INVOKABLE void yesNoMessage(const QString& title, const QString& text, const QJSValue& onYes);
    // Filters: [[name, extension], …]. The chosen path, "" when cancelled.
    Q_INVOKABLE QString openFileDialog(const QString& title, const QString& startPath, const QVariantList& filters);
    Q_INVOKABLE QString saveFileDialog(const QString& title, const QString& startPath, const QVariantList& filters);
    Q_INVOKABLE QString openFolderDialog(const QString& title, const QString& startPath);
    // Says so in an error message when nothing could show the path.
    Q_INVOKABLE void revealFile(const QString& path);

private:
    QmlUserInterface& userInterface();
    void afterTheCaller(std::function<void()> show);

    QQmlEngine& m_engine;
    QPointer<QmlUserInterface> m_userInterface;
};

} // namespace lumbrix
