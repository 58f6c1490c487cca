#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace folvane::test {

// The records of a scripted-dialog log (FOLVANE_UI_LOG), one a line, in order;
// none when the file does not exist.
QList<QJsonObject> dialogLogLines(const QString& path);

} // namespace folvane::test
