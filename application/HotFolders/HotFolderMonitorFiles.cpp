// Which files of the source folder count, and the jobs of those that arrive.
#include "application/HotFolders/HotFolderMonitor.h"

#include "application/HotFolders/HotFolderJob.h"
#include "application/Jobs/InterfaceObject.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// Each listing below falls back on this filter unless the mask itself has wildcards.
const QString pdfFilter = QStringLiteral("*.pdf");

} // namespace

// The mask is read in one of three ways. As a regular expression or as plain text it filters the
// names of a full PDF listing. With wildcards it becomes the name filter of the listing itself.
FolderListing HotFolderMonitor::matchingFiles(const HotFolder::Settings& settings,
                                              const std::function<void(int folder)>& opened)
{
    const auto listFiles = [&](const QString& nameFilter) {
        return listFolder(settings.sourceFolder, nameFilter, opened);
    };
    const QString mask = settings.sourceMask.trimmed();
    if (settings.sourceMaskIsRegex) {
        FolderListing pdfs = listFiles(pdfFilter);
        if (mask.isEmpty())
            return pdfs;
        // The expression is built from the untrimmed setting, so spaces at its ends count; the
        // trimmed mask only decides whether there is one. A match anywhere in the name is enough
        // unless the expression is anchored.
        const QRegularExpression expression(settings.sourceMask, QRegularExpression::CaseInsensitiveOption);
        // An invalid expression selects nothing.
        pdfs.keepNames(
            [&expression](const QString& name) { return expression.isValid() && expression.match(name).hasMatch(); });
        return pdfs;
    }
    if (mask.isEmpty() || mask == QLatin1String("*"))
        return listFiles(pdfFilter);
    if (mask.contains(QLatin1Char('*')) || mask.contains(QLatin1Char('?')))
        return listFiles(withPdfSuffix(mask));
    FolderListing pdfs = listFiles(pdfFilter);
    // Plain text selects by containment in any case: "invoice" keeps "My Invoice 3.pdf".
    pdfs.keepNames([&mask](const QString& name) { return name.contains(mask, Qt::CaseInsensitive); });
    return pdfs;
}

HotFolderJobPtr HotFolderMonitor::makeJob(const ListedEntry& file)
{
    const HotFolder::Settings& settings = m_folder.settings();
    HotFolderJobSetup setup;
    setup.hotFolderName = settings.name;
    setup.source = m_folder.sourcePath(file.name);
    setup.sourceName = file.encodedName;
    setup.sourceState = file.state;
    setup.target = m_folder.targetPath(file.name);
    setup.folderPreset = settings.preset;
    setup.localPresets = settings.localPresets;
    setup.localPresetListed = file.localPreset;
    // The delay counts from the making of the job, not from the file's own time: with delaySec 30,
    // a job made at 10:00:00 UTC is due at 10:00:30. UTC keeps the wait unaffected by changes to
    // daylight saving time.
    setup.due = QDateTime::currentDateTimeUtc().addSecs(settings.delaySec);
    setup.deleteSourceFiles = settings.deleteSourceFiles;
    setup.overwriteTargetFiles = settings.overwriteTargetFiles;
    return makeInterfaceObject<HotFolderJob>(std::move(setup), m_notes);
}
