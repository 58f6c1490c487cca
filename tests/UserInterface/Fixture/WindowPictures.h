#pragma once

#include <QImage>

namespace interface_test {

// The main window as the user sees it: its content, with the popup menus that
// are open drawn where they are.
QImage grabWindow();

} // namespace interface_test
