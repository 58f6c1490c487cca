#pragma once

#include "application/Jobs/ImpositionProcess.h"

#include <QString>
#include <QtGlobal>

#include <variant>

class QDataStream;

// What the step of every unattended job carries between the program and its
// steps helper, whatever the kind of job: the child it runs in its request,
// its reports as it goes; it ends with what came of its child
// (ImpositionProcessResult).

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

QDataStream& operator<<(QDataStream& stream, const LogAppended& report);
QDataStream& operator>>(QDataStream& stream, LogAppended& report);
QDataStream& operator<<(QDataStream& stream, const StatusSet& report);
QDataStream& operator>>(QDataStream& stream, StatusSet& report);
QDataStream& operator<<(QDataStream& stream, const LogCleared& report);
QDataStream& operator>>(QDataStream& stream, LogCleared& report);
QDataStream& operator<<(QDataStream& stream, const ChildProgram& child);
QDataStream& operator>>(QDataStream& stream, ChildProgram& child);
