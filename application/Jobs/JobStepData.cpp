/*
 * Streams a job's reports and its child program through QDataStream, each reader taking the fields
 * in the order its writer put them. A cleared log puts nothing in the stream. Writer and reader
 * must change together, or whatever follows is misread.
 */
#include "application/Jobs/JobStepData.h"

#include "application/Steps/StepData.h"

QDataStream& operator<<(QDataStream& stream, const LogAppended& report)
{
    return stream << report.text;
}

QDataStream& operator>>(QDataStream& stream, LogAppended& report)
{
    return stream >> report.text;
}

QDataStream& operator<<(QDataStream& stream, const StatusSet& report)
{
    return stream << report.status;
}

QDataStream& operator>>(QDataStream& stream, StatusSet& report)
{
    return stream >> report.status;
}

QDataStream& operator<<(QDataStream& stream, const LogCleared&)
{
    return stream;
}

QDataStream& operator>>(QDataStream& stream, LogCleared&)
{
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const ChildProgram& child)
{
    return stream << child.path << qint64(child.timeLimit.count());
}

QDataStream& operator>>(QDataStream& stream, ChildProgram& child)
{
    // The limit travels as a qint64 count of milliseconds, a width that both ends share.
    qint64 limit = 0;
    stream >> child.path >> limit;
    child.timeLimit = std::chrono::milliseconds(limit);
    return stream;
}
