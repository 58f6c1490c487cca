/*
 * Turns a queued signal into a blocking wait with a time limit. The connection is made in the
 * constructor, so a waiter must exist before the read that sets off the change.
 */
#include "tests/application/Presets/ChangeWaiter.h"

#include "application/Presets/PresetDescriptor.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace presets_test {

ChangeWaiter::ChangeWaiter(PresetDescriptor& descriptor)
{
    // Delivered on this thread, possibly while another waiter's loop runs.
    QObject::connect(
        &descriptor, &PresetDescriptor::changed, &m_loop,
        [this] {
            m_arrived = true;
            m_loop.quit();
        },
        Qt::QueuedConnection);
}

bool ChangeWaiter::wait()
{
    // The change may already have been delivered while another loop ran. Quitting a loop that is
    // not running has no effect, so entering it now would last the full ten seconds.
    if (!m_arrived) {
        QTimer::singleShot(10000, &m_loop, [this] { m_loop.exit(1); });
        m_loop.exec();
    }
    return m_arrived;
}

QString described(PresetDescriptor& descriptor)
{
    ChangeWaiter waiter(descriptor);
    EXPECT_EQ(descriptor.details(), "---");
    EXPECT_TRUE(waiter.wait());
    return descriptor.details();
}

} // namespace presets_test
