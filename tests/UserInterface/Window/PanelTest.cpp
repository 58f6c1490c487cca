#include "tests/UserInterface/Window/PanelTest.h"
#include "tests/UserInterface/Fixture/TextsInRoom.h"
#include "tests/UserInterface/Window/SampleJob.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/MainWindow.h"
#include "app/model/FVDocument.h"
#include "application/Shell/AppController.h"
#include "application/TestServer/ItemInput.h"
#include "basics/Settings.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QUndoStack>

namespace interface_test {

namespace {

// The field that takes the keys: the item itself, or the one its focus scope
// gives the focus to.
QQuickItem* editor(QQuickItem* field)
{
    field->forceActiveFocus(Qt::OtherFocusReason);
    return field->window()->activeFocusItem();
}

} // namespace

void PanelTest::startOnSample(int tab, const QString& measurement, ProgramStart options)
{
    options.pdf = sampleBooklet().pdf;
    options.preset = sampleBooklet().preset;
    start(options);
    Settings::instance().setMeasurement(measurement);
    js(QString("app.toolbar.currentTab = %1").arg(tab));
    AppController::undoStack()->clear();
}

app::model::DocumentModel& PanelTest::model()
{
    return *app::model::getDocumentModel(AppController::document().get());
}

QQuickItem* PanelTest::item(const QString& objectName)
{
    QQuickItem* found = findItem(objectName);
    EXPECT_NE(found, nullptr) << objectName.toStdString();
    return found;
}

void PanelTest::chooseLayout(app::model::DocumentModel::eLayout layout)
{
    choose(item("layoutType"), layout);
}

void PanelTest::choose(QQuickItem* comboBox, int index)
{
    // A labelled combo box passes the choice on from its own.
    QQuickItem* box = comboBox;
    for (QQuickItem* part : comboBox->findChildren<QQuickItem*>()) {
        if (part->inherits("QQuickComboBox"))
            box = part;
    }
    box->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
    // As before any input a user gives after a change.
    settleScene();
}

void PanelTest::click(QQuickItem* control)
{
    // A click into the view gives it the keyboard focus, which the offscreen
    // platform does not when a menu or popup took it.
    qobject_cast<MainWindow*>(AppController::mainWindow())->qmlWidget()->setFocus(Qt::MouseFocusReason);
    control->forceActiveFocus(Qt::OtherFocusReason);
    settleScene();
    spix::clickItem(control);
}

void PanelTest::enter(QQuickItem* field, const QString& text, Qt::Key finish)
{
    QQuickItem* keys = editor(field);
    // Taking the focus may select the text only on the next turn of the event loop.
    QCoreApplication::processEvents();
    QMetaObject::invokeMethod(keys, "selectAll");
    spix::typeText(keys, text);
    spix::pressKey(keys, finish, Qt::NoModifier);
}

QString PanelTest::shownText(QQuickItem* field)
{
    const QVariant text = field->property("text");
    if (text.isValid() && !field->property("title").isValid())
        return text.toString();
    for (QQuickItem* child : field->findChildren<QQuickItem*>()) {
        if (child->inherits("QQuickTextInput"))
            return child->property("text").toString();
    }
    return {};
}

} // namespace interface_test
