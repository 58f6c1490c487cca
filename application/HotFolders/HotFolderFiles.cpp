// Where the output of a source folder's file goes.
#include "application/HotFolders/HotFolder.h"

#include "application/Jobs/TargetNames.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString pdfSuffix = QStringLiteral(".pdf");

} // namespace

QString withPdfSuffix(const QString& name)
{
    return name.endsWith(pdfSuffix, Qt::CaseInsensitive) ? name : name + pdfSuffix;
}

QString HotFolder::targetPath(const QString& sourceFileName) const
{
    QString name = m_settings.targetTemplate.isEmpty() ? defaultNameTemplate : m_settings.targetTemplate;
    // Only the last suffix of the source's name goes: "plan.v2.pdf" puts "plan.v2" wherever the
    // placeholder stands.
    name.replace(namePlaceholder, QFileInfo(sourceFileName).completeBaseName(), Qt::CaseInsensitive);
    // Comes after the replacement, since the inserted name may be what the result ends with.
    name = withPdfSuffix(name);
    const QDir targetFolder(QDir(m_settings.targetFolder).absolutePath());
    return QDir::toNativeSeparators(targetFolder.absoluteFilePath(name));
}
