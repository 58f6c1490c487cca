#pragma once

#include <QEventLoop>
#include <QString>

class PresetDescriptor;

namespace presets_test {

// Runs the event loop until the descriptor announces a change, which its
// worker sends from another thread. Made before the read that starts it.
class ChangeWaiter
{
public:
    explicit ChangeWaiter(PresetDescriptor& descriptor);

    // False when nothing came within ten seconds.
    bool wait();

private:
    QEventLoop m_loop;
    bool m_arrived = false;
};

// The first read, which starts the worker, and the description it makes.
QString described(PresetDescriptor& descriptor);

} // namespace presets_test
