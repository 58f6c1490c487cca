#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace folvane::test {

// The file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// The file's text, read as UTF-8.
QString fileText(const QString& path);

// The names of everything in the folder, hidden entries and folders too,
// sorted: what a job leaves behind.
QStringList everythingIn(const QString& folder);

} // namespace folvane::test
