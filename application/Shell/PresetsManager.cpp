/*
 * Keeps a list of preset descriptors in step with the files of one folder, and saves, renames and
 * removes those files. Construction settles the folder, fills a missing one from an earlier
 * location and scans it. After that an operation changes the disk first and the list second, so a
 * failed one leaves the list as it was. Outside command-line runs a watcher also triggers the
 * rescan, which replaces the descriptors only when the paths differ. Failures of these operations
 * end in one function that raises either a script error or a C++ exception.
 */
#include "application/Shell/PresetsManager.h"

#include "app/model/FVDocument.h"
#include "application/Presets/DocumentXml.h"
#include "application/Presets/PresetDescriptor.h"
#include "application/Shell/AppController.h"
#include "application/Shell/StartupOptions.h"
#include "basics/FileNames.h"
#include "basics/SafeFileWriter.h"
#include "basics/Settings.h"
#include "basics/StandardFolders.h"
#include "basics/Translate.h"
#include "basics/WholeFile.h"
#include "toolbox/logger/log.h"

#include <QBuffer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QJSEngine>
#include <QQmlEngine>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>

namespace {

// The non-hidden preset files of the folder, the suffix in any letter case.
QFileInfoList presetFiles(const QString& folder)
{
    // A fresh QDir each time: a QDir may answer from an earlier listing.
    return QDir(folder).entryInfoList({QStringLiteral("*") + PresetsManager::presetSuffix}, QDir::Files, QDir::Name);
}

// Both the rescan's sort and the insertion of a saved preset use this order; if they differed, a
// new preset would land in the wrong place.
bool lowerIgnoringCase(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive) < 0;
}

// Two names of one file, as a change of letter case alone gives on a file
// system that ignores case.
bool sameFile(const QString& left, const QString& right)
{
    // A failed query, as for a path that has vanished, gives false instead of an exception, so the
    // two names then count as different files.
    std::error_code ignored;
    return std::filesystem::equivalent(left.toStdString(), right.toStdString(), ignored);
}

QString chosenFolder()
{
    QString custom = Settings::instance().presetsFolderPath().trimmed();
    // A relative path would lead to a different folder with each working folder, so it is refused
    // and the default taken.
    if (!custom.isEmpty() && QDir::isRelativePath(custom)) {
        toolbox::logger::error() << "Custom presets folder path is not absolute: " << custom;
        toolbox::logger::error() << "Reverting to the default one";
        custom.clear();
    }
    return custom.isEmpty() ? PresetsManager::defaultFolder() : custom;
}

} // namespace

QString PresetsManager::defaultFolder()
{
    return appDataLocation() + QStringLiteral("/presets_v3");
}

PresetsManager& PresetsManager::instance()
{
    static PresetsManager manager;
    return manager;
}

PresetsManager::PresetsManager()
    : m_folder(chosenFolder())
{
    // Its owner deletes it, never a script engine that was handed it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // Comes before the scan and the watcher: imported presets must be there to be listed, and a
    // watcher cannot follow a folder that does not exist.
    prepareFolder();
    // What a run killed while saving the working document left behind.
    aux::SafeFileWriter::removeLeftovers(mainPresetPath());
    rescan();
    // A command-line run has no event loop to follow the folder with, and the
    // kernel makes the end of a process that watches wait.
    if (StartupOptions::instance().mode() != eApplicationMode::CommandLine) {
        auto* watcher = new QFileSystemWatcher(this);
        watcher->addPath(m_folder.absolutePath());
        connect(watcher, &QFileSystemWatcher::directoryChanged, this, &PresetsManager::rescan);
    }
}

QString PresetsManager::rootFolder() const
{
    return QDir::toNativeSeparators(m_folder.absolutePath());
}

QList<QObject*> PresetsManager::list() const
{
    QList<QObject*> shown;
    for (PresetDescriptor* descriptor : m_list) {
        // An empty filter is contained in every name, so it shows the whole list.
        if (descriptor->name().contains(m_filter, Qt::CaseInsensitive))
            shown.append(descriptor);
    }
    return shown;
}

void PresetsManager::setFilter(const QString& filter)
{
    if (filter == m_filter)
        return;
    // Only the view changes: the full list stays as it is, and the signal makes readers ask for
    // the filtered one again.
    m_filter = filter;
    emit listChanged();
}

QString PresetsManager::mainPresetPath() const
{
    // The name carries no preset suffix, so the folder listing passes the working document by.
    return QDir::toNativeSeparators(m_folder.absoluteFilePath(QStringLiteral("_current")));
}

QString PresetsManager::presetPath(const QString& name) const
{
    return QDir::toNativeSeparators(m_folder.absoluteFilePath(name + presetSuffix));
}

QString PresetsManager::sanitizeName(const QString& name) const
{
    return aux::safeFileName(name, QStringLiteral("_"));
}

QString PresetsManager::nameProblem(const QString& name) const
{
    switch (aux::listedNameProblem(name)) {
    case aux::ListedNameProblem::None:
        return QString();
    case aux::ListedNameProblem::Empty:
        return translate("Main Window", "A preset name cannot be empty");
    case aux::ListedNameProblem::OnlyDots:
        return translate("Main Window", "A preset name cannot be only dots");
    case aux::ListedNameProblem::RefusedCharacter:
        return translate("Main Window", "A preset name cannot hold \"/\" or a null character: no file name can");
    case aux::ListedNameProblem::LeadingDot:
        return translate("Main Window", "A preset name cannot begin with a dot: its file would be hidden");
    }
    // Reached only by a value outside the cases above; without a default case the compiler can
    // warn when a new problem is added and not handled.
    return QString();
}

QString PresetsManager::firstUnusedName() const
{
    // The counter is wider than its limit, so stepping past the largest int ends the loop instead
    // of overflowing. With files for 1 and 3 present, the result is number 2. The name is not
    // reserved: no file is made here.
    for (qint64 n = 1; n <= std::numeric_limits<int>::max(); ++n) {
        const QString name = translate("Main Window", "Untitled %1").arg(n);
        if (!QFile::exists(presetPath(name)))
            return name;
    }
    return QString();
}

void PresetsManager::renamePreset(const QString& oldName, const QString& newName)
{
    // The return after each failure is needed, because under a script engine the failure function
    // comes back instead of throwing.
    if (const QString problem = nameProblem(newName); !problem.isEmpty()) {
        fail(problem);
        return;
    }
    const QString oldPath = presetPath(oldName);
    const QString newPath = presetPath(newName);
    if (!QFile::exists(oldPath)) {
        failWith(QT_TRANSLATE_NOOP("Main Window", "Can't find preset file"));
        return;
    }
    // An existing target is accepted when it is the preset itself: changing "cards" to "Cards" on
    // a file system that ignores case finds the old file under the new name.
    if (QFile::exists(newPath) && !sameFile(oldPath, newPath)) {
        failWith(QT_TRANSLATE_NOOP("Main Window", "Target preset already exists"));
        return;
    }
    QFile file(oldPath);
    if (!file.rename(newPath)) {
        failWith(QT_TRANSLATE_NOOP("Main Window", "Unable to rename preset"), file.errorString());
        return;
    }
    // The list keeps its order; the watcher's rescan sorts it again when needed.
    const int index = indexOfPath(oldPath);
    // The file can be on disk without being listed yet, for instance when another program has just
    // added it; the next rescan picks it up.
    if (index >= 0)
        m_list[index]->rename(newPath);
}

void PresetsManager::removePreset(const QString& name)
{
    const QString path = presetPath(name);
    if (!QFile::exists(path)) {
        failWith(QT_TRANSLATE_NOOP("Main Window", "Can't find preset file"));
        return;
    }
    QFile file(path);
    if (!file.remove()) {
        failWith(QT_TRANSLATE_NOOP("Main Window", "Unable to remove preset file"), file.errorString());
        return;
    }
    const int index = indexOfPath(path);
    // Taken out of the list first, so that no later listing returns it; the deletion waits for the
    // event loop, since the interface may still be using the descriptor.
    if (index >= 0)
        m_list.takeAt(index)->deleteLater();
    emit listChanged();
}

void PresetsManager::saveCurrentPreset(const QString& name)
{
    if (const QString problem = nameProblem(name); !problem.isEmpty()) {
        fail(problem);
        return;
    }
    // The XML is built in memory first, so an existing preset is not touched until the whole
    // content is ready.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    serializeDocumentXml(*AppController::document(), &buffer);
    const QString path = presetPath(name);
    try {
        aux::writeWholeFile(path, buffer.data());
    } catch (const std::exception& failure) {
        fail(QString::fromUtf8(failure.what()));
        return;
    }

    const int index = indexOfPath(path);
    // An overwritten preset keeps its descriptor and its place; only the details read from the old
    // content are dropped, and the list itself has not changed.
    if (index >= 0) {
        m_list[index]->resetDetails();
        return;
    }
    // Compares full paths, which share the folder part, so the file names decide: "beta" saved
    // beside "Alpha" and "Gamma" goes to index 1.
    const auto place = std::lower_bound(m_list.begin(), m_list.end(), path,
                                        [](const PresetDescriptor* descriptor, const QString& newPath) {
                                            return lowerIgnoringCase(descriptor->path(), newPath);
                                        });
    m_list.insert(place, new PresetDescriptor(path, this));
    emit listChanged();
}

// Reads the folder afresh and compares the sorted paths with the list, position by position.
void PresetsManager::rescan()
{
    QStringList paths;
    for (const QFileInfo& file : presetFiles(m_folder.absolutePath()))
        paths.append(QDir::toNativeSeparators(file.absoluteFilePath()));
    std::stable_sort(paths.begin(), paths.end(), lowerIgnoringCase);

    const auto samePath = [](const QString& path, const PresetDescriptor* descriptor) {
        return descriptor->path() == path;
    };
    // With the same paths in the same order the descriptors are kept, so pointers held by the
    // interface stay valid. This is also the usual end of the watcher's call after a save or
    // removal made here, as the list is already up to date.
    if (paths.size() == m_list.size() && std::equal(paths.begin(), paths.end(), m_list.begin(), samePath))
        return;

    QList<PresetDescriptor*> fresh;
    for (const QString& path : paths)
        fresh.append(new PresetDescriptor(path, this));
    // Deleted later rather than at once, because the interface can hold the old descriptors until
    // it has handled the signal below.
    for (PresetDescriptor* old : m_list)
        old->deleteLater();
    m_list = fresh;
    emit listChanged();
}

void PresetsManager::prepareFolder()
{
    toolbox::logger::info() << "Looking for presets folder at " << m_folder.absolutePath();
    // An existing folder, even an empty one, is left alone, so the import happens only when the
    // folder is first made.
    if (m_folder.exists()) {
        toolbox::logger::info() << " - presets folder found, no initialization is required";
        return;
    }
    toolbox::logger::info() << " - presets folder not found, making one";
    // A folder that cannot be made shows as an empty list and as failing saves.
    m_folder.mkpath(m_folder.absolutePath());

    // The previous version kept its presets in "Folvane" two levels up.
    const QString previous =
        QDir::cleanPath(QFileInfo(appDataLocation() + QStringLiteral("/../../Folvane")).absoluteFilePath());
    // The older folder is tried only when the newer one does not exist; one that exists but holds
    // no presets still ends the search.
    if (!importPreviousPresets(QDir::toNativeSeparators(previous + QStringLiteral("/presets_v3"))))
        importPreviousPresets(QDir::toNativeSeparators(previous + QStringLiteral("/presets")));
}

// The result tells whether the old folder exists, not whether the copying worked: a failed copy is
// logged and the rest go on.
bool PresetsManager::importPreviousPresets(const QString& oldFolder)
{
    const QDir old(oldFolder);
    if (!old.exists())
        return false;

    const QFileInfoList files = presetFiles(oldFolder);
    toolbox::logger::info() << " - looking for old presets at: " << oldFolder;
    if (!files.isEmpty()) {
        toolbox::logger::info() << " - importing old presets";
        for (const QFileInfo& file : files) {
            // Left out of the list of presets because it becomes the working document in the last
            // step of the import.
            if (file.fileName() == QLatin1String(lastProjectName) + presetSuffix)
                continue;
            toolbox::logger::info() << " - copying preset '" << file.fileName() << "'";
            if (!QFile::copy(file.absoluteFilePath(), m_folder.absoluteFilePath(file.fileName())))
                toolbox::logger::error() << "Copying failed";
        }
    }
    importLastProject(old);
    return true;
}

// Looks first for the last project saved as a preset file of its own, then for a plain file that
// holds the name of a preset in the same folder. If that file holds "Cards", the preset "Cards" is
// copied as the working document.
void PresetsManager::importLastProject(const QDir& oldFolder)
{
    QString lastProject = oldFolder.filePath(QLatin1String(lastProjectName) + presetSuffix);
    const QString nameFile = oldFolder.filePath(QLatin1String(lastProjectName));
    if (!QFile::exists(lastProject) && QFile::exists(nameFile)) {
        QString name;
        try {
            // The name ends at the first NUL byte; blanks and line breaks belong to it.
            name = QString::fromUtf8(aux::readWholeFile(nameFile).constData());
        } catch (const std::exception& e) {
            toolbox::logger::error() << "Failed to read last project information: " << e.what();
        }
        lastProject = oldFolder.filePath(name + presetSuffix);
    }
    // Also ends the import quietly when the named preset has since been removed.
    if (!QFile::exists(lastProject))
        return;
    toolbox::logger::info() << " - importing last used project from: " << lastProject;
    if (!QFile::copy(lastProject, mainPresetPath()))
        toolbox::logger::error() << "Copying failed";
}

// Takes the untranslated text, marked for translation where it is passed, and looks it up here. A
// reason is appended after a colon.
void PresetsManager::failWith(const char* failure, const QString& reason)
{
    const QString message = translate("Main Window", failure);
    fail(reason.isEmpty() ? message : QStringLiteral("%1: %2").arg(message, reason));
}

void PresetsManager::fail(const QString& message)
{
    // An engine is found only when this object has been handed to one. The error is then left
    // pending for the script and control returns to the caller; otherwise the exception leaves the
    // calling operation.
    if (QJSEngine* engine = qjsEngine(this)) {
        engine->throwError(message);
        return;
    }
    throw std::runtime_error(message.toStdString());
}

// Compares paths exactly, letter case included, so callers must pass a path built the way the
// descriptors' paths are. Gives -1 when none matches.
int PresetsManager::indexOfPath(const QString& path) const
{
    const auto found = std::find_if(m_list.begin(), m_list.end(),
                                    [&path](const PresetDescriptor* descriptor) { return descriptor->path() == path; });
    return found == m_list.end() ? -1 : static_cast<int>(found - m_list.begin());
}
