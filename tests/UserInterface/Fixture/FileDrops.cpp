/*
 * Acts out a file manager's drag by sending drag events straight to the main window's QWindow.
 * dropFiles wraps the paths as local file URLs and hands them to dropData, which sends the
 * sequence and reports whether the drop was accepted.
 */
#include "tests/UserInterface/Fixture/FileDrops.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/MainWindow.h"
#include "application/Shell/AppController.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>
#include <QWindow>

namespace interface_test {

bool dropFiles(const QStringList& paths, QPoint at)
{
    // sendEvent returns only after delivery, so this object on the stack outlives the events that
    // point to it.
    QMimeData files;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    files.setUrls(urls);
    return dropData(files, at);
}

bool dropData(const QMimeData& data, QPoint at)
{
    auto* window = qobject_cast<MainWindow*>(AppController::mainWindow());
    if (!window || !window->windowHandle())
        return false;
    // QPoint(0, 0) counts as null too, so the window's very corner cannot be asked for.
    if (at.isNull())
        at = window->qmlWidget()->geometry().center();

    QWindow* target = window->windowHandle();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(target, &leave);
        return false;
    }
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace interface_test
