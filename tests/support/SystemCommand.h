#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace folvane::test {

// Where a program of the system is, looked for in the system's own folders
// (sbin too, which a user's PATH may leave out); empty when it is not installed.
QString systemProgram(const QString& name);

// Runs a program of the system to its end, within a minute, with `input` on
// its standard input. Empty when it ran and succeeded; otherwise what it
// said, or why it could not run.
QString runSystemCommand(const QString& program, const QStringList& arguments, QString* output = nullptr,
                         const QByteArray& input = {});

} // namespace folvane::test
