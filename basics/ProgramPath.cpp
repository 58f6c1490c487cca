/*
 * Keeps two process-wide paths in function-local statics, which the setters overwrite and the
 * getters read without a lock; while one is empty, its getter asks QCoreApplication for the
 * running executable's path at each call.
 */
#include "basics/ProgramPath.h"

#include <QCoreApplication>

namespace {

QString& programPathOverride()
{
    static QString path;
    return path;
}

QString& stepsHelperOverride()
{
    static QString path;
    return path;
}

} // namespace

QString programPath()
{
    const QString& path = programPathOverride();
    return path.isEmpty() ? QCoreApplication::applicationFilePath() : path;
}

void setProgramPath(const QString& path)
{
    programPathOverride() = path;
}

QString stepsHelperProgram()
{
    const QString& path = stepsHelperOverride();
    return path.isEmpty() ? QCoreApplication::applicationFilePath() : path;
}

void setStepsHelperProgram(const QString& path)
{
    stepsHelperOverride() = path;
}
