#pragma once

#include <QDateTime>
#include <QString>

// Tells when a file that may still be written has stopped changing: its size
// and modification time have stayed the same for the settling time. The
// watcher reports a file as soon as its copy begins.
class FileSettling
{
public:
    static constexpr int settlingSeconds = 2;

    // Looks at the file first at that time.
    FileSettling(const QString& path, const QDateTime& now);

    // Looks at the file again: the time from which it counts as settled,
    // unless it changes before then. A change restarts the wait from now.
    QDateTime settledAt(const QDateTime& now);

private:
    struct State
    {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;

        bool operator==(const State& other) const;
    };

    State currentState() const;

    QString m_path;
    State m_state;
    QDateTime m_unchangedSince;
};
