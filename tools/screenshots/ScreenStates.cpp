#include "tools/screenshots/ScreenStates.h"
#include "tools/screenshots/ModeStates.h"

#include "tests/UserInterface/Fixture/MenuDriving.h"
#include "tests/UserInterface/Fixture/PopupDriving.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/QMLController.h"
#include "app/model/FVDocument.h"
#include "application/Shell/AppController.h"
#include "application/Updates/UpdateCheckerPresenter.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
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

// Waits until the popup asked for has faded in.
void waitForPopup()
{
    const bool shown = QTest::qWaitFor([] {
        QObject* popup = interface_test::shownPopup();
        return popup && popup->property("opened").toBool() && popup->property("opacity").toDouble() == 1.0;
    });
    if (!shown)
        throw std::runtime_error("a popup does not open");
}

// Asks the root view for the popup as the menu does.
void openPopup(void (QMLController::*request)())
{
    emit(QMLController::instance().*request)();
    waitForPopup();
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

// The shuffle editor, as the layout panel opens it, on a 2 x 2 sheet with
// three pages placed, one turned, and the pattern's continuation in the last cell.
void openShuffleEditor()
{
    const std::shared_ptr<app::model::DocumentModel> job = app::model::getDocumentModel(AppController::document().get());
    job->setLayoutType(app::model::DocumentModel::Shuffle);
    job->setColumns(2);
    job->setRows(2);
    job->setShuffleGroupSize(4);
    job->setShuffleRules(QStringLiteral("3 1* 2"));
    QmlWidget* view = QMLController::instance().window()->qmlWidget();
    QQmlExpression show(view->rootContext(), view->rootObject(),
                        QStringLiteral("popups().show('ShuffleEditor/ShuffleEditor.qml',"
                                       " {presenter: app.makeShuffleEditorPresenter(app.document.model)})"));
    show.evaluate();
    if (show.hasError())
        throw std::runtime_error(show.error().toString().toStdString());
    waitForPopup();
}

} // namespace

const std::vector<ScreenState>& screenStates()
{
    static const std::vector<ScreenState> states{
        {"file-menu.png", [] { openMenu({"File"}); }},
        {"settings.png", [] { openPopup(&QMLController::menuFileSettings); }},
        {"update-found.png", openFoundUpdate},
        {"about.png", [] { openPopup(&QMLController::menuHelpAbout); }},
        {"welcome.png", showWelcomePage, reopenTheJob},
        {"plugin-installer.png", showPluginInstaller, reopenTheJob},
        {"batch-finished.png", showFinishedBatch, leaveFinishedBatch},
        {"hot-folders.png", showHotFolders, leaveHotFolders},
        {"shuffle-editor.png", openShuffleEditor},
    };
    return states;
}

} // namespace screenshots
