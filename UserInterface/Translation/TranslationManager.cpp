#include "UserInterface/Translation/TranslationManager.h"

#include "UserInterface/Translation/QtCatalogue.h"
#include "UserInterface/Translation/TranslationFiles.h"
#include "UserInterface/Translation/Translator.h"
#include "basics/FileNames.h"
#include "basics/StandardFolders.h"
#include "basics/WholeFile.h"
#include "toolbox/logger/log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

#include <algorithm>
#include <exception>

// Resources of a static library are registered by name before first use.
static void registerBuiltInTranslations()
{
    Q_INIT_RESOURCE(translations);
}

namespace {

using utils::translate::tsdata;

const QString referenceName = QStringLiteral("English");

QString builtInPath(const QString& name)
{
    return QStringLiteral(":/lang/%1.ts").arg(aux::safeFileName(name, QStringLiteral("_")));
}

tsdata readTranslationFile(const QString& path)
{
    return utils::translate::readTs(aux::readWholeFile(path));
}

// Base names of the "*.ts" files of the folder, in code-unit order.
QStringList translationNames(const QDir& folder, QDir::Filters filters)
{
    // Case-sensitive, so that every name listed leads back to its file.
    QStringList names;
    for (const QString& file : folder.entryList({QStringLiteral("*.ts")}, filters | QDir::CaseSensitive))
        names.append(QFileInfo(file).completeBaseName());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TranslationManager::TranslationManager()
{
    registerBuiltInTranslations();
    for (const QString& name : translationNames(QDir(QStringLiteral(":/lang/")), QDir::Files)) {
        if (isReference(name))
            m_referenceNames.append(name);
        else
            m_embeddedNames.append(name);
    }
}

bool TranslationManager::isReference(const QString& name)
{
    return name.compare(referenceName, Qt::CaseInsensitive) == 0;
}

QStringList TranslationManager::referenceTranslations() const
{
    return m_referenceNames;
}

QStringList TranslationManager::embeddedTranslations() const
{
    return m_embeddedNames;
}

QStringList TranslationManager::userTranslations() const
{
    return translationNames(userTranslationsFolder(), QDir::Files | QDir::Readable);
}

QString TranslationManager::translationPath(const QString& name) const
{
    return userTranslations().contains(name) ? userTranslationPath(name) : builtInPath(name);
}

tsdata TranslationManager::translation(const QString& name) const
{
    return readTranslationFile(translationPath(name));
}

tsdata TranslationManager::referenceTranslation() const
{
    const QString path = translationPath(referenceName);
    const QString builtIn = builtInPath(referenceName);
    if (path != builtIn) {
        try {
            return readTranslationFile(path);
        } catch (const std::exception& failure) {
            // A damaged user copy must not end the program: the built-in one stands in.
            toolbox::logger::warn() << "The user translation " << path << " can't be read (" << failure.what()
                                    << "), the built-in reference translation is used instead.";
        }
    }
    try {
        return readTranslationFile(builtIn);
    } catch (const std::exception&) {
        QMessageLogger("UserInterface/Translation", __LINE__,
                       "utils::translate::tsdata TranslationManager::referenceTranslation() const")
            .fatal("Fatal error reading the reference translation");
    }
}

void TranslationManager::installTranslation(const QString& name)
{
    if (name.trimmed().isEmpty())
        return;
    std::unique_ptr<QTranslator> translator = utils::translate::makeTranslator(translation(name));
    // Installed first, so that the program's own texts win where both have one.
    utils::translate::installQtCatalogue(name, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    // Owned by the application, so it serves every text until the process ends.
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

QDir TranslationManager::userTranslationsFolder() const
{
    return QDir(QDir::toNativeSeparators(appDataLocation() + QStringLiteral("/lang/")));
}

QString TranslationManager::userTranslationPath(const QString& name) const
{
    return userTranslationsFolder().absoluteFilePath(name + QStringLiteral(".ts"));
}

void TranslationManager::saveUserTranslation(const QString& name, const utils::translate::tsdata& data) const
{
    // A folder that cannot be made shows as the write's failure.
    QDir().mkpath(userTranslationsFolder().absolutePath());
    aux::writeWholeFile(userTranslationPath(name), utils::translate::writeTs(data));
}
