/*
 * Shows file dialogs, message boxes and popup menus, and opens the file manager. Each request is
 * first described as a DialogCall and offered to DialogScript; only when that gives no answer is a
 * widget built or the desktop asked. The three path dialogs share askForPath(), and both kinds of
 * message go through askMessageBox(). Dialogs and menus run their own event loop, so these calls
 * return only after the user has finished.
 */
#include "UserInterface/Lumbrix/QmlUserInterface.h"

#include "UserInterface/Lumbrix/FileManagerBus.h"
#include "UserInterface/Lumbrix/MessageBoxes.h"
#include "basics/Translate.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace {

QStringList nameFilters(const FileFilters& filters)
{
    // A filter with the name "Images" and the extension "png" becomes "Images (*.png)";
    // QFileDialog takes the pattern from the brackets.
    QStringList names;
    for (const FileFilter& filter : filters)
        names.append(QString("%1 (*.%2)").arg(filter.name, filter.extension));
    return names;
}

DialogCall pathCall(const QString& kind, const QString& title, const QString& startPath, const FileFilters& filters)
{
    DialogCall call(kind, title);
    call.path = startPath;
    call.filters = filters;
    return call;
}

QString askForPath(const DialogCall& call, QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode,
                   QWidget* parent)
{
    // A scripted path is returned before any dialog exists, so neither the filters nor the default
    // suffix apply to it.
    if (auto answer = DialogScript::instance().answer(call))
        return *answer;

    QFileDialog dialog(parent, call.title, call.path);
    dialog.setAcceptMode(acceptMode);
    dialog.setFileMode(fileMode);
    if (fileMode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!call.filters.isEmpty())
        dialog.setNameFilters(nameFilters(call.filters));
    // With "pdf" as the first filter's extension, the typed name "sheet" comes back as
    // "sheet.pdf".
    if (acceptMode == QFileDialog::AcceptSave && !call.filters.isEmpty())
        dialog.setDefaultSuffix(call.filters.first().extension);
    dialog.setLabelText(QFileDialog::Reject, translate("LumbrixUI", "Cancel"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string for an empty list, which callers read like a cancelled
    // dialog.
    return dialog.selectedFiles().value(0);
}

} // namespace

QmlUserInterface::QmlUserInterface(QWidget* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

QWidget* QmlUserInterface::dialogParent() const
{
    // Looked up at each call, because the host can move to another window; the QPointer turns null
    // when the host is destroyed.
    return m_host ? m_host->window() : nullptr;
}

QString QmlUserInterface::openFileDialog(const QString& title, const QString& startFolder, const FileFilters& filters)
{
    return askForPath(pathCall("openFile", title, startFolder, filters), QFileDialog::AcceptOpen,
                      QFileDialog::ExistingFile, dialogParent());
}

QString QmlUserInterface::saveFileDialog(const QString& title, const QString& startPath, const FileFilters& filters)
{
    return askForPath(pathCall("saveFile", title, startPath, filters), QFileDialog::AcceptSave, QFileDialog::AnyFile,
                      dialogParent());
}

QString QmlUserInterface::openFolderDialog(const QString& title, const QString& startFolder)
{
    return askForPath(pathCall("openFolder", title, startFolder, {}), QFileDialog::AcceptOpen, QFileDialog::Directory,
                      dialogParent());
}

void QmlUserInterface::errorMessage(const QString& title, const QString& text)
{
    lumbrix::askMessageBox({"error", title, text}, QMessageBox::Critical, lumbrix::MessageButtons::Ok, dialogParent());
}

bool QmlUserInterface::yesNoMessage(const QString& title, const QString& text)
{
    // Any answer but exactly "yes" counts as no, a scripted one included.
    return lumbrix::askMessageBox({"yesNo", title, text}, QMessageBox::Question, lumbrix::MessageButtons::YesNo,
                                  dialogParent()) == "yes";
}

void QmlUserInterface::popupMenu(const QList<PopupMenuEntry>& entries, const QPoint& screenPos)
{
    DialogCall call("popupMenu", {});
    for (const PopupMenuEntry& entry : entries)
        call.entries.append({entry.text, entry.shortcut, entry.enabled, entry.separator});

    // A scripted answer names an entry by its text, without the shortcut. The first entry with
    // that text decides: if it is disabled, nothing runs, as with a real click.
    if (auto answer = DialogScript::instance().answer(call)) {
        const auto chosen = std::find_if(entries.begin(), entries.end(), [&](const PopupMenuEntry& entry) {
            return !entry.separator && entry.text == *answer;
        });
        if (chosen != entries.end() && chosen->enabled)
            run(*chosen);
        return;
    }

    QMenu menu(dialogParent());
    // The pointers lead into the caller's list, which stays unchanged while exec() blocks, so they
    // hold until the choice is made.
    QHash<QAction*, const PopupMenuEntry*> actions;
    for (const PopupMenuEntry& entry : entries) {
        if (entry.separator) {
            menu.addSeparator();
            continue;
        }
        // The text after a tab is shown as the shortcut, without binding a key.
        QAction* action = menu.addAction(entry.shortcut.isEmpty() ? entry.text : entry.text + '\t' + entry.shortcut);
        action->setEnabled(entry.enabled);
        actions.insert(action, &entry);
    }
    // exec() gives null when the menu is closed without a choice; the lookup then gives null as
    // well and nothing runs.
    if (const PopupMenuEntry* chosen = actions.value(menu.exec(screenPos)))
        run(*chosen);
}

void QmlUserInterface::run(const PopupMenuEntry& entry)
{
    if (!entry.action)
        return;
    // The timer keeps its own copy of the action, so the entry may be gone by then. With this
    // object as context, the action is dropped if the object is destroyed first.
    if (entry.runAfterClose)
        QTimer::singleShot(0, this, entry.action);
    else
        entry.action();
}

bool QmlUserInterface::revealFile(const QString& path)
{
    DialogCall call("reveal", {});
    call.path = path;
    // Every scripted answer except the noFileManager one counts as a success.
    if (auto answer = DialogScript::instance().answer(call))
        return *answer != QLatin1String(DialogScript::noFileManager);
    if (lumbrix::selectInFileManager(path))
        return true;
    const QFileInfo item(path);
    // For a file "/jobs/a.pdf" this opens "/jobs"; for the folder "/jobs" it opens that folder
    // itself.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(item.isDir() ? item.absoluteFilePath() : item.absolutePath()));
}

void QmlUserInterface::reveal(const QString& path)
{
    if (revealFile(path))
        return;
    const QString text = QFileInfo(path).isDir()
                             ? translate("LumbrixUI", "No file manager is installed; the folder is %1")
                             : translate("LumbrixUI", "No file manager is installed; the file is %1");
    // The finished text is copied into the lambda, since path may no longer exist when it runs.
    // The message is dropped if this object is destroyed before then.
    QTimer::singleShot(0, this, [this, text = text.arg(QDir::toNativeSeparators(path))] {
        errorMessage(translate("LumbrixUI", "Reveal in File Manager"), text);
    });
}
