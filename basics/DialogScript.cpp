/*
 * Stands in for the program's windows during tests. A call to `answer` takes the next queued
 * reply, stores the record and appends it to the log under one lock, then announces the change
 * and, except for a reveal, spins an event loop before returning. The mutex guards the mode, the
 * queue and the records, so calls may come from several threads, while the change signal is
 * emitted on the thread the object lives in.
 */
#include "basics/DialogScript.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <QtGlobal>

namespace {

QStringList answersFromEnvironment()
{
    const QByteArray text = qgetenv("FOLVANE_UI_ANSWERS");
    if (text.isEmpty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(text);
    QStringList answers;
    bool valid = document.isArray();
    for (const QJsonValue& value : document.array()) {
        valid = valid && value.isString();
        answers.append(value.toString());
    }
    // One bad value discards the whole queue: ["yes", 3] queues nothing, since dropping only the 3
    // would shift later answers to the wrong dialogs. Text that doesn't parse ends here too, as
    // its document is no array.
    if (!valid) {
        qWarning("FOLVANE_UI_ANSWERS is not a JSON array of strings; no answers are queued");
        return {};
    }
    return answers;
}

QJsonObject recordOf(const DialogCall& call, const QString& answer)
{
    QJsonArray filters;
    for (const FileFilter& filter : call.filters)
        filters.append(QJsonArray{filter.name, filter.extension});
    QJsonArray entries;
    for (const DialogMenuEntry& entry : call.entries) {
        entries.append(QJsonObject{{"text", entry.text},
                                   {"shortcut", entry.shortcut},
                                   {"enabled", entry.enabled},
                                   {"separator", entry.separator}});
    }
    return QJsonObject{{"kind", call.kind}, {"title", call.title}, {"text", call.text},  {"details", call.details},
                       {"path", call.path}, {"filters", filters},  {"entries", entries}, {"answer", answer}};
}

} // namespace

DialogScript& DialogScript::instance()
{
    static DialogScript script;
    return script;
}

DialogScript::DialogScript()
    : m_scripted(!qEnvironmentVariable("FOLVANE_UI_LOG").isEmpty())
    , m_logPath(qEnvironmentVariable("FOLVANE_UI_LOG"))
    , m_answers(answersFromEnvironment())
{
    // QML reads the calls on the GUI thread, wherever the first call came from.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

// Leaves the log path alone: turned on without one, the mode still records calls in memory.
void DialogScript::setScripted(bool scripted)
{
    QMutexLocker lock(&m_mutex);
    m_scripted = scripted;
}

bool DialogScript::isScripted() const
{
    QMutexLocker lock(&m_mutex);
    return m_scripted;
}

void DialogScript::push(const QString& answer)
{
    QMutexLocker lock(&m_mutex);
    m_answers.append(answer);
}

void DialogScript::clear()
{
    {
        QMutexLocker lock(&m_mutex);
        m_answers.clear();
        m_records.clear();
    }
    // Announced after the lock is released: a directly connected slot that reads `calls` would
    // otherwise deadlock on the non-recursive mutex.
    announceCalls();
}

QVariantList DialogScript::calls() const
{
    QMutexLocker lock(&m_mutex);
    QVariantList calls;
    for (const QJsonObject& record : m_records)
        calls.append(record.toVariantMap());
    return calls;
}

std::optional<QString> DialogScript::answer(const DialogCall& call)
{
    QString answer;
    {
        // Held across taking, recording and logging, so that concurrent calls appear in the same
        // order in the queue, the records and the log.
        QMutexLocker lock(&m_mutex);
        if (!m_scripted)
            return std::nullopt;
        if (!m_answers.isEmpty())
            answer = m_answers.takeFirst();
        m_records.append(recordOf(call, answer));
        appendToLog(m_records.last());
    }
    announceCalls();
    // Runs unlocked, because events delivered by the loop may open another dialog and re-enter
    // `answer`.
    if (call.kind != QLatin1String("reveal"))
        waitAsAModalWindow();
    return answer;
}

void DialogScript::waitAsAModalWindow()
{
    // The time a quick user takes to answer: long enough for the scene's
    // transitions (a popup fading out and going) to end under the caller.
    constexpr int answeringTime = 100;
    QCoreApplication* application = QCoreApplication::instance();
    // Other threads, and a process without an application object, get their answer at once.
    if (!application || QThread::currentThread() != application->thread())
        return;
    QEventLoop loop;
    QTimer::singleShot(answeringTime, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
}

void DialogScript::announceCalls()
{
    // From another thread the signal is queued to this object's thread, so it may arrive after
    // `answer` has returned.
    if (QThread::currentThread() == thread())
        emit callsChanged();
    else
        QMetaObject::invokeMethod(this, &DialogScript::callsChanged, Qt::QueuedConnection);
}

void DialogScript::appendToLog(const QJsonObject& record) const
{
    if (m_logPath.isEmpty())
        return;
    // Opened for each line in append mode, so that the lines of a test and of
    // its child processes land whole, in order, in the one file.
    QFile log(m_logPath);
    // Compact JSON holds no raw line breaks, which keeps each record on one line.
    const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append) || log.write(line) != line.size())
        qWarning("Cannot write the dialog record to %s: %s", qPrintable(m_logPath), qPrintable(log.errorString()));
}
