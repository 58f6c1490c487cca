#pragma once

#include "tests/UserInterface/Fixture/WindowTest.h"

namespace interface_test {

// An interface test whose jobs run the built program as their child, as the
// program runs itself; a test may name another child (setProgramPath).
class ChildRunTest : public WindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The program started with the preset "Booklet" saved.
    void startWithBooklet(ProgramStart options = {});
    // Where that preset was saved.
    static QString bookletPath();
};

} // namespace interface_test
