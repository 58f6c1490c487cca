/*
 * Loads the hot-folder list from a JSON array on disk and writes it back whole. read() remembers
 * in m_unreadFile that the file had content that is no array, and write() then renames that file
 * aside before putting the new list in its place. The flag starts false and read() is what sets
 * it, so read() has to come before write() on the same object for such a file to be kept.
 */
#include "application/HotFolders/HotFolderListFile.h"

#include "application/HotFolders/HotFolder.h"
#include "application/Jobs/InterfaceObject.h"
#include "basics/StandardFolders.h"
#include "basics/Translate.h"
#include "basics/WholeFile.h"
#include "toolbox/logger/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

namespace {

const QString damagedSuffix = QStringLiteral(".damaged");

// The file's bytes; empty when it cannot be read.
QByteArray fileContent(const QString& path)
{
    try {
        return aux::readWholeFile(path);
    } catch (const std::exception&) {
        return QByteArray();
    }
}

} // namespace

QString hotFoldersFilePath()
{
    const QString folder = appDataLocation();
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(QStringLiteral("%1/hot-folders.json").arg(folder));
}

HotFolderList HotFolderListFile::read()
{
    const QString path = hotFoldersFilePath();
    const QByteArray content = fileContent(path);
    // Malformed content gives a null document, whose array() is empty, so the loop below then
    // makes no folders.
    const QJsonDocument document = QJsonDocument::fromJson(content);
    // An empty file has nothing to keep; an unreadable one may.
    m_unreadFile = !document.isArray() && QFileInfo::exists(path) && !content.trimmed().isEmpty();
    HotFolderList folders;
    for (const QJsonValue& element : document.array()) {
        const QJsonObject settings = element.toObject();
        // toObject() turns anything but an object into an empty one, so [5, {}] gives no folders.
        if (settings.isEmpty())
            continue;
        auto folder = makeInterfaceObject<HotFolder>();
        folder->fromMap(settings.toVariantMap());
        folders.push_back(std::move(folder));
    }
    return folders;
}

QString HotFolderListFile::write(const HotFolderList& folders)
{
    const QString path = hotFoldersFilePath();
    if (m_unreadFile) {
        if (const QString problem = keepUnreadFile(path); !problem.isEmpty())
            return problem;
    }
    QJsonArray list;
    for (const auto& folder : folders)
        list.append(QJsonObject::fromVariantMap(folder->toMap()));
    try {
        aux::writeWholeFile(path, QJsonDocument(list).toJson(QJsonDocument::Indented));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

QString HotFolderListFile::keepUnreadFile(const QString& path)
{
    const QString kept = path + damagedSuffix;
    if (QFileInfo::exists(path)) {
        // QFile::rename() does not overwrite, so a copy kept earlier has to go first.
        QFile::remove(kept);
        QFile unread(path);
        if (!unread.rename(kept))
            return translate("Hot Folders", "its unreadable file %1 could not be kept as %2: %3")
                .arg(path, kept, unread.errorString());
        toolbox::logger::warn() << "The hot-folder list file " << path << " held no list; it is kept as " << kept;
    }
    // Also reached when the file has vanished since the read. After a failed rename the flag stays
    // set, so the next write tries again.
    m_unreadFile = false;
    return QString();
}
