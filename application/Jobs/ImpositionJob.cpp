#include "application/Jobs/ImpositionJob.h"

#include <QMutexLocker>

QString ImpositionJob::log() const
{
    QMutexLocker lock(&m_mutex);
    return m_log;
}

int ImpositionJob::status() const
{
    QMutexLocker lock(&m_mutex);
    return m_status;
}

void ImpositionJob::appendLog(const QString& text)
{
    {
        QMutexLocker lock(&m_mutex);
        m_log += text + QLatin1Char('\n');
    }
    emit logChanged();
}

void ImpositionJob::setStatus(int status)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_status == status)
            return;
        m_status = status;
    }
    emit statusChanged();
}

void ImpositionJob::clearLog()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_log.isEmpty())
            return;
        m_log.clear();
    }
    emit logChanged();
}
