#pragma once

#include "basics/DialogScript.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// One entry of a popup menu. A separator shows only a line. The shortcut text
// is shown beside the entry's text; it does not trigger anything by itself.
struct PopupMenuEntry
{
    QString text;
    QString shortcut;
    bool enabled = true;
    bool separator = false;
    std::function<void()> action;
    // Runs the action on the next turn of the event loop, after the menu has
    // gone and popupMenu has returned: for actions that open a window or move
    // the keyboard focus.
    bool runAfterClose = false;
};

// The dialogs, message boxes and popup menus of a QML scene, on Qt Widgets and
// modal to the host widget's window (window-less without a host). In scripted
// mode (DialogScript) each call answers from the queue instead.
class QmlUserInterface : public QObject
{
    Q_OBJECT

public:
    QmlUserInterface(QWidget* host, QObject* parent);

    // The chosen path, "" when cancelled.
    QString openFileDialog(const QString& title, const QString& startFolder, const FileFilters& filters);
    // Asks before replacing a file; a name typed without extension gets the
    // first filter's.
    QString saveFileDialog(const QString& title, const QString& startPath, const FileFilters& filters);
    QString openFolderDialog(const QString& title, const QString& startFolder);

    void errorMessage(const QString& title, const QString& text);
    // True when the user answers yes.
    bool yesNoMessage(const QString& title, const QString& text);

    // Shows the menu at the screen position and returns when it closed; the
    // chosen entry's action runs, or is queued when it runs after the close.
    void popupMenu(const QList<PopupMenuEntry>& entries, const QPoint& screenPos);

    // Shows the file or folder selected in the desktop's file manager; without
    // one answering, opens the folder itself or the one holding the file. False
    // when nothing could open it.
    static bool revealFile(const QString& path);
    // revealFile, and when nothing could open the path, an error message that
    // names it, once the caller has returned.
    void reveal(const QString& path);

private:
    QWidget* dialogParent() const;
    void run(const PopupMenuEntry& entry);

    QPointer<QWidget> m_host;
};
