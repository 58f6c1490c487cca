// A test executable is no steps helper: its steps go to the built program.
#include "application/Basics/ProgramPath.h"

namespace {

const bool helperNamed = [] {
    setStepsHelperProgram(QStringLiteral(FOLVANE_PROGRAM));
    return true;
}();

} // namespace
