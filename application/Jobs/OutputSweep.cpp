#include "application/Jobs/OutputSweep.h"

#include "application/Jobs/StagedOutput.h"
#include "application/Steps/ServedStep.h"

QDataStream& operator<<(QDataStream& stream, const SweepOutputFolder::Request& request)
{
    return stream << request.folder;
}

QDataStream& operator>>(QDataStream& stream, SweepOutputFolder::Request& request)
{
    return stream >> request.folder;
}

SweepOutputFolder::Result SweepOutputFolder::serve(ServedStep<SweepOutputFolder>&, const Request& request)
{
    StagedOutput::removeAbandoned(request.folder);
    return {};
}
