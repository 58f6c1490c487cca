/*
 * Runs the removal of abandoned output folders as a helper step that answers with no data.
 */
#include "application/Jobs/OutputSweep.h"

#include "application/Jobs/StagedOutput.h"
#include "application/Steps/ServedStep.h"

SweepOutputFolder::Result SweepOutputFolder::serve(ServedStep<SweepOutputFolder>&, const Request& request)
{
    StagedOutput::removeAbandoned(request.folder);
    return {};
}
