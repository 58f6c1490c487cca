#pragma once

#include "tests/UserInterface/Fixture/ProgramRun.h"

#include <QString>

namespace interface_test {

// The bundled sample job: examples/sample.pdf imposed with examples/booklet.fvPreset.
inline const QString examples = QStringLiteral(WINDOW_TEST_FOLDER "/../../../examples/");

inline ProgramStart sampleBooklet()
{
    return {examples + "sample.pdf", examples + "booklet.fvPreset"};
}

} // namespace interface_test
