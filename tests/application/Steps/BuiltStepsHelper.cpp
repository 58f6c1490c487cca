// A test executable is no steps helper: its steps go to the built program.
#include "basics/ProgramPath.h"

namespace {

const bool helperNamed = [] {
    setStepsHelperProgram(QStringLiteral(FOLVANE_PROGRAM));
    return true;
}();

} // namespace
