#pragma once

#include "application/Jobs/ImpositionProcess.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>

class QDataStream;

// What the step of every unattended job carries between the program and its
// steps helper, whatever the kind of job.

// The reports of the job as its step goes, as JobReport has them.
struct LogAppended
{
    QString text;
};

struct StatusSet
{
    qint32 status = 0;
};

struct LogCleared
{ };

using JobReports = std::variant<LogAppended, StatusSet, LogCleared>;

// What the job's step ends with: what came of its child, nothing when the
// job ended before a child ran.
struct JobEnd
{
    std::optional<ImpositionProcessResult> child;
};

QDataStream& operator<<(QDataStream& stream, const LogAppended& report);
QDataStream& operator>>(QDataStream& stream, LogAppended& report);
QDataStream& operator<<(QDataStream& stream, const StatusSet& report);
QDataStream& operator>>(QDataStream& stream, StatusSet& report);
QDataStream& operator<<(QDataStream& stream, const LogCleared& report);
QDataStream& operator>>(QDataStream& stream, LogCleared& report);
QDataStream& operator<<(QDataStream& stream, const JobEnd& end);
QDataStream& operator>>(QDataStream& stream, JobEnd& end);
QDataStream& operator<<(QDataStream& stream, const ChildProgram& child);
QDataStream& operator>>(QDataStream& stream, ChildProgram& child);
