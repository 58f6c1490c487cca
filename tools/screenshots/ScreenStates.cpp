#include "tools/screenshots/ScreenStates.h"

#include "tests/UserInterface/Fixture/MenuDriving.h"

#include <stdexcept>

namespace screenshots {

namespace {

void openMenu(const interface_test::MenuPath& path)
{
    if (!interface_test::openMenu(path))
        throw std::runtime_error("the menu " + path.join(" > ").toStdString() + " does not open");
}

} // namespace

const std::vector<ScreenState>& screenStates()
{
    static const std::vector<ScreenState> states{
        {"file-menu.png", [] { openMenu({"File"}); }},
    };
    return states;
}

} // namespace screenshots
