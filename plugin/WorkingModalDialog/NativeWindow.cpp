/*
 * Shows an image in a parentless, frameless label and blocks the caller in a nested event loop.
 * The destructor ends that loop through a guarded pointer, so the window may be destroyed from
 * inside its own modal run.
 */
#include "plugin/WorkingModalDialog/NativeWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace {

qreal screenPixelRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace

NativeWindow::NativeWindow(const QString& /*title*/, const QImage& image)
{
    const qreal ratio = screenPixelRatio();
    QPixmap pixmap = QPixmap::fromImage(image);
    // One image pixel covers one device pixel: at ratio 2, an image 400 pixels wide takes 200
    // logical units, which the fixed size below matches.
    pixmap.setDevicePixelRatio(ratio);

    auto label = std::make_unique<QLabel>(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    label->setPixmap(pixmap);
    label->setFixedSize(image.size() / ratio);
    m_window = std::move(label);
}

NativeWindow::~NativeWindow()
{
    if (m_modalRun)
        m_modalRun->quit();
    m_window->close();
}

QWidget* NativeWindow::getHandle() const
{
    return m_window.get();
}

void NativeWindow::runModal()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_window->move(screen->availableGeometry().center() - m_window->rect().center());
    m_window->setWindowModality(Qt::ApplicationModal);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // A local, not a member: the object can be destroyed while exec is still on the stack, and the
    // loop must outlive it.
    QEventLoop modalRun;
    m_modalRun = &modalRun;
    modalRun.exec();
}
