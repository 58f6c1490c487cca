#pragma once

#include <QString>
#include <QStringList>

namespace folvane::test {

// Writes the script that the stand-in imposition program runs when the file
// is its source, one command a line (see stand-in/main.cpp).
void writeScript(const QString& path, const QStringList& commands);

// The arguments the stand-in was started with, as it wrote them beside its target.
QStringList standInArguments(const QString& target);

// Makes the runner start the stand-in.
void useStandIn();

} // namespace folvane::test
