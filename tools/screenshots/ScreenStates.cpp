#include "tools/screenshots/ScreenStates.h"

#include "tests/UserInterface/Fixture/MenuDriving.h"
#include "tests/UserInterface/Fixture/PopupDriving.h"

#include "UserInterface/QMLController.h"
#include "application/Updates/UpdateCheckerPresenter.h"

#include <QTest>

#include <stdexcept>

namespace screenshots {

namespace {

using declarative::QMLController;

void openMenu(const interface_test::MenuPath& path)
{
    if (!interface_test::openMenu(path))
        throw std::runtime_error("the menu " + path.join(" > ").toStdString() + " does not open");
}

// Asks the root view for the popup as the menu does, and waits until it has
// faded in.
void openPopup(void (QMLController::*request)())
{
    emit(QMLController::instance().*request)();
    const bool shown = QTest::qWaitFor([] {
        QObject* popup = interface_test::shownPopup();
        return popup && popup->property("opened").toBool() && popup->property("opacity").toDouble() == 1.0;
    });
    if (!shown)
        throw std::runtime_error("a popup does not open");
}

// The update service found a newer version.
void openFoundUpdate()
{
    UpdateCheckerPresenter* updates = QMLController::instance().updates();
    if (!updates)
        throw std::runtime_error("the program has no update checker");
    updates->setVersionNew(QStringLiteral("3.7.0"));
    updates->setUrl(QStringLiteral("https://quillmoor.example/folvane/"));
    updates->setStatus(QStringLiteral("free"));
    openPopup(&QMLController::menuHelpCheckForUpdates);
}

} // namespace

const std::vector<ScreenState>& screenStates()
{
    static const std::vector<ScreenState> states{
        {"file-menu.png", [] { openMenu({"File"}); }},
        {"settings.png", [] { openPopup(&QMLController::menuFileSettings); }},
        {"update-found.png", openFoundUpdate},
        {"about.png", [] { openPopup(&QMLController::menuHelpAbout); }},
    };
    return states;
}

} // namespace screenshots
