/*
 * Finds the popup on show through the "panel" property of the item named popupHost, and waits for
 * it or closes it. The property is read anew at each poll, because the popup may change while
 * events are processed.
 */
#include "tests/UserInterface/Fixture/PopupDriving.h"

#include "tests/UserInterface/Fixture/MenuDriving.h"
#include "tests/UserInterface/Fixture/SceneItems.h"

#include "UserInterface/MainMenu.h"
#include "UserInterface/QMLController.h"

#include <QQuickItem>
#include <QTest>

namespace interface_test {

QObject* shownPopup()
{
    QQuickItem* host = findItem(QStringLiteral("popupHost"));
    return host ? qvariant_cast<QObject*>(host->property("panel")) : nullptr;
}

bool waitForShownPopup(const QString& objectName)
{
    return QTest::qWaitFor([&objectName] {
        QObject* popup = shownPopup();
        // A popup still fading in does not count, so a caller finds it at full opacity.
        return popup && (objectName.isEmpty() || popup->objectName() == objectName) &&
               popup->property("opened").toBool() && popup->property("opacity").toDouble() == 1.0;
    });
}

bool closeShownPopup()
{
    QObject* const popup = shownPopup();
    if (!popup)
        return false;
    QMetaObject::invokeMethod(popup, "close");
    // After the close the old pointer is only compared, not followed, as the popup may be gone by
    // then. With no next popup, the wait goes on until the menu bar is enabled.
    const bool settled = QTest::qWaitFor([popup] {
        QObject* now = shownPopup();
        return now != popup && (now || declarative::QMLController::instance().window()->menu()->enabled());
    });
    reactivateMainWindow();
    return settled;
}

} // namespace interface_test
