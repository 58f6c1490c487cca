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

template <class Keep>
QStringList namesWhere(const QStringList& names, Keep keep)
{
    QStringList kept;
    for (const QString& name : names) {
        if (keep(name))
            kept.append(name);
    }
    return kept;
}

} // namespace

QStringList HotFolder::listFiles(const QString& nameFilter) const
{
    const QDir folder(m_settings.sourceFolder);
    if (m_settings.sourceFolder.isEmpty() || !folder.exists())
        return {};
    // Name filters ignore letter case; hidden files are left out.
    QStringList names = folder.entryList({nameFilter}, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    names.sort(Qt::CaseSensitive);
    return names;
}

QStringList HotFolder::matchingFiles() const
{
    const QString mask = m_settings.sourceMask.trimmed();
    if (m_settings.sourceMaskIsRegex) {
        const QStringList pdfs = listFiles(pdfFilter);
        if (mask.isEmpty())
            return pdfs;
        const QRegularExpression expression(m_settings.sourceMask, QRegularExpression::CaseInsensitiveOption);
        if (!expression.isValid())
            return {};
        return namesWhere(pdfs, [&expression](const QString& name) { return expression.match(name).hasMatch(); });
    }
    if (mask.isEmpty() || mask == QLatin1String("*"))
        return listFiles(pdfFilter);
    if (mask.contains(QLatin1Char('*')) || mask.contains(QLatin1Char('?')))
        return listFiles(endsWithPdf(mask) ? mask : mask + pdfSuffix);
    return namesWhere(listFiles(pdfFilter),
                      [&mask](const QString& name) { return name.contains(mask, Qt::CaseInsensitive); });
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
