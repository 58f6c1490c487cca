#include "tools/screenshots/StillWindow.h"

#include "tests/UserInterface/Fixture/WindowPictures.h"

#include "UserInterface/QMLController.h"
#include "application/TestServer/ItemInput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace screenshots {

void click(QQuickItem* item)
{
    spix::clickItem(item);
    QQuickWindow* scene = item->window();
    if (!scene)
        return;
    // The press marks the item hovered without the window knowing: the
    // pointer is moved onto it, then off the scene, over no item.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (const QPointF& at : {centre, QPointF(-10, -10)}) {
        QMouseEvent move(QEvent::MouseMove, at, at, scene->mapToGlobal(at.toPoint()), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(scene, &move);
    }
}

void drawSheetsAfresh()
{
    // As after a change of the job: every picture is asked for again.
    declarative::QMLController::instance().preview()->onInvalidate(QStringLiteral("ImpositionInvalidated"), nullptr,
                                                                   false);
    // Three quiet ticks in a row: a change of the job can ask for the
    // pictures again just after they came.
    int quietTicks = 0;
    const bool shown = QTest::qWaitFor(
        [&quietTicks] {
            QTest::qWait(150); // a tick of the view's range report
            // Read after the wait, which may have made the list anew.
            const QList<QObject*> sheets = declarative::QMLController::instance().preview()->sheets();
            const bool loading = std::any_of(sheets.begin(), sheets.end(),
                                             [](QObject* sheet) { return sheet->property("loading").toBool(); });
            quietTicks = loading || sheets.isEmpty() ? 0 : quietTicks + 1;
            return quietTicks == 3;
        },
        20000);
    if (!shown)
        throw std::runtime_error("the sheets' pictures do not come");
}

QImage stillWindow()
{
    // Longer than the pause before a scroll bar fades out.
    constexpr int quietMilliseconds = 800;
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer unchanged;
    unchanged.start();
    QImage picture = interface_test::grabWindow();
    while (unchanged.elapsed() < quietMilliseconds) {
        if (waited.elapsed() > 30000)
            throw std::runtime_error("the window does not come to rest");
        QTest::qWait(100);
        QImage now = interface_test::grabWindow();
        if (now != picture) {
            picture = std::move(now);
            unchanged.restart();
        }
    }
    return picture;
}

} // namespace screenshots
