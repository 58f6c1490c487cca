// Which files of the source folder count, and where their output goes.
#include "application/HotFolders/HotFolder.h"

#include "application/Batch/TargetNames.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString pdfFilter = QStringLiteral("*.pdf");
const QString pdfSuffix = QStringLiteral(".pdf");
const QString defaultTemplate = QStringLiteral("{name}_Imposed");

bool endsWithPdf(const QString& name)
{
    return name.endsWith(pdfSuffix, Qt::CaseInsensitive);
}

} // namespace

FolderListing HotFolder::matchingFiles() const
{
    return matchingFiles(m_settings);
}

FolderListing HotFolder::matchingFiles(const Settings& settings, const std::function<void(int folder)>& opened)
{
    const auto listFiles = [&](const QString& nameFilter) {
        return listFolder(settings.sourceFolder, nameFilter, opened);
    };
    const QString mask = settings.sourceMask.trimmed();
    if (settings.sourceMaskIsRegex) {
        FolderListing pdfs = listFiles(pdfFilter);
        if (mask.isEmpty())
            return pdfs;
        const QRegularExpression expression(settings.sourceMask, QRegularExpression::CaseInsensitiveOption);
        // An invalid expression selects nothing.
        pdfs.keepNames(
            [&expression](const QString& name) { return expression.isValid() && expression.match(name).hasMatch(); });
        return pdfs;
    }
    if (mask.isEmpty() || mask == QLatin1String("*"))
        return listFiles(pdfFilter);
    if (mask.contains(QLatin1Char('*')) || mask.contains(QLatin1Char('?')))
        return listFiles(endsWithPdf(mask) ? mask : mask + pdfSuffix);
    FolderListing pdfs = listFiles(pdfFilter);
    pdfs.keepNames([&mask](const QString& name) { return name.contains(mask, Qt::CaseInsensitive); });
    return pdfs;
}

QString HotFolder::targetPath(const QString& sourceFileName) const
{
    QString name = m_settings.targetTemplate.isEmpty() ? defaultTemplate : m_settings.targetTemplate;
    name.replace(namePlaceholder, QFileInfo(sourceFileName).completeBaseName(), Qt::CaseInsensitive);
    if (!endsWithPdf(name))
        name += pdfSuffix;
    const QDir targetFolder(QDir(m_settings.targetFolder).absolutePath());
    return QDir::toNativeSeparators(targetFolder.absoluteFilePath(name));
}
