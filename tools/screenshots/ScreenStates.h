#pragma once

#include <QImage>

#include <functional>
#include <vector>

namespace screenshots {

// One picture of the interface: its file name in docs/screenshots and how the
// running program is brought there. Whatever it opens is closed after the
// picture, and `leave`, when given, undoes the rest, so each state starts from
// the window as the job left it. `picture`, when given, takes the picture
// itself: a popup menu runs its own event loop until it closes, so it can only
// be pictured from inside.
struct ScreenState
{
    const char* file;
    std::function<void()> show;
    std::function<void()> leave = {};
    std::function<QImage()> picture = {};
};

// In the order the pictures are taken.
const std::vector<ScreenState>& screenStates();

} // namespace screenshots
