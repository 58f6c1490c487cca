// A test executable is no steps helper: its steps go to the built program.
#include "application/Batch/StepHelper.h"

namespace {

const bool helperNamed = [] {
    setStepsHelperProgram(QStringLiteral(FOLVANE_PROGRAM));
    return true;
}();

} // namespace
