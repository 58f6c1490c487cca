#pragma once

#include "application/Jobs/ImpositionProcess.h"

#include <QString>
#include <QtGlobal>

#include <tuple>
#include <variant>

// What the step of every unattended job carries between the program and its
// steps helper, whatever the kind of job: the child it runs in its request,
// its reports as it goes; it ends with what came of its child
// (ImpositionProcessResult).

// The reports of the job as its step goes, as JobReport has them.
struct LogAppended
{
    QString text;

    static constexpr auto fields = [](auto& s) { return std::tie(s.text); };
};

struct StatusSet
{
    qint32 status = 0;

    static constexpr auto fields = [](auto& s) { return std::tie(s.status); };
};

struct LogCleared
{
    static constexpr auto fields = [](auto&) { return std::tie(); };
};

using JobReports = std::variant<LogAppended, StatusSet, LogCleared>;
