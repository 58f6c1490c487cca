#include "tests/application/Jobs/StandIn.h"

#include "basics/ProgramPath.h"

#include <QFile>

#include <stdexcept>

namespace folvane::test {

void writeScript(const QString& path, const QStringList& commands)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    for (const QString& command : commands)
        file.write(command.toUtf8() + '\n');
}

QStringList standInArguments(const QString& target)
{
    QFile file(target + ".args");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // Every argument ends in a newline, so splitting "a\nb\n" gives "a", "b" and an empty piece,
    // which goes here.
    lines.removeLast();
    return lines;
}

void useStandIn()
{
    setProgramPath(IMPOSE_STAND_IN);
}

} // namespace folvane::test
