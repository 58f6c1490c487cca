#include "application/Batch/BatchJob.h"

#include "application/Basics/SameFile.h"
#include "application/Basics/Translate.h"
#include "application/Batch/ImpositionProcess.h"

#include <QFileInfo>
#include <QMutexLocker>

namespace {

QString banner(const char* title)
{
    return QStringLiteral("======================================\n%1\n======================================")
        .arg(translate("Batch", title));
}

const QString blankLines = QStringLiteral("\n\n");

} // namespace

BatchJob::BatchJob(const QString& source, const QString& target, const QString& presetPath)
    : m_source(source)
    , m_target(target)
    , m_presetPath(presetPath)
{
}

QString BatchJob::presetName() const
{
    return QFileInfo(m_presetPath).completeBaseName();
}

QString BatchJob::log() const
{
    QMutexLocker lock(&m_mutex);
    return m_log;
}

int BatchJob::status() const
{
    QMutexLocker lock(&m_mutex);
    return m_status;
}

void BatchJob::run()
{
    clearLog();
    if (!QFileInfo::exists(m_source))
        return fail(QT_TRANSLATE_NOOP("Batch", "Source file does not exist"));
    if (!QFileInfo::exists(m_presetPath))
        return fail(QT_TRANSLATE_NOOP("Batch", "Preset file does not exist"));
    if (m_target.isEmpty())
        return fail(QT_TRANSLATE_NOOP("Batch", "Target file is not configured"));
    // The imposed file would take the source's place; no child is started.
    if (aux::isSameFile(m_source, m_target))
        return fail(QT_TRANSLATE_NOOP("Batch", "Target file is the same as the source file"));

    appendLog(translate("Batch", "Source file: %1").arg(m_source));
    appendLog(translate("Batch", "Target file: %1").arg(m_target));
    appendLog(translate("Batch", "Preset file: %1").arg(m_presetPath));
    appendLog(blankLines);
    setStatus(Processing);

    const ImpositionProcessResult result = runImpositionSubprocess(m_source, m_presetPath, m_target);
    setStatus(result.ok ? Done : Failed);
    if (!result.errors.isEmpty()) {
        appendLog(banner(QT_TRANSLATE_NOOP("Batch", "WARNING!")));
        appendLog(result.errors);
        appendLog(blankLines);
    }
    appendLog(banner(QT_TRANSLATE_NOOP("Batch", "Imposition Log")));
    appendLog(result.output);
}

void BatchJob::appendLog(const QString& text)
{
    {
        QMutexLocker lock(&m_mutex);
        m_log += text + QLatin1Char('\n');
    }
    emit logChanged();
}

void BatchJob::setStatus(int status)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_status == status)
            return;
        m_status = status;
    }
    emit statusChanged();
}

void BatchJob::clearLog()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_log.isEmpty())
            return;
        m_log.clear();
    }
    emit logChanged();
}

void BatchJob::fail(const char* message)
{
    setStatus(Failed);
    appendLog(translate("Batch", message));
}
