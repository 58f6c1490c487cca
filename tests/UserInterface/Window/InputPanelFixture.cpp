/*
 * Drives the input tab of the running program and reads back what it shows. openPanel comes first,
 * as the lookups go through the panel and list that it brings up. Actions go in as clicks, while
 * results are read from the document's model, the properties of the QML items and the calls that
 * DialogScript recorded. DialogScript works in both directions: an answer is pushed before the
 * click that opens a menu, and the recorded menu is read afterwards.
 */
#include "tests/UserInterface/Window/InputPanelFixture.h"
#include "tests/UserInterface/Window/SampleJob.h"

#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "application/Shell/AppController.h"
#include "application/TestServer/ItemInput.h"
#include "basics/DialogScript.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QTest>
#include <QUndoStack>

namespace interface_test {

namespace {

QQuickItem* panel()
{
    return findItem(QStringLiteral("inputPanel"));
}

QQuickItem* list()
{
    return findItem(QStringLiteral("preprocessorsList"));
}

} // namespace

void InputPanelTest::openPanel(ProgramStart options)
{
    // The sample's PDF and preset replace whatever the caller set; the other options, such as
    // taggedTexts, pass through.
    options.pdf = sampleBooklet().pdf;
    options.preset = sampleBooklet().preset;
    start(options);
    spix::clickItem(findItem(QStringLiteral("tabInput")));
    ASSERT_TRUE(QTest::qWaitFor([] { return panel() != nullptr; }));
    // Drops the undo steps and dialog calls left from starting up, so a test counts from zero and
    // askedMenu(0) is the first menu it opens.
    AppController::undoStack()->clear();
    DialogScript::instance().clear();
}

app::model::PreprocessorsList& InputPanelTest::preprocessors()
{
    return *app::model::getDocumentModel(AppController::document().get())->preprocessorsList();
}

QStringList InputPanelTest::labels()
{
    QStringList shown;
    for (const auto& item : preprocessors().preprocessors())
        shown.append(item->label());
    return shown;
}

// Other kinds of dialog are skipped and do not count towards the index. Toggle, a separator and a
// disabled Move Up give "Toggle; -; Move Up (disabled)". An index past the last menu gives an
// empty string.
QString InputPanelTest::askedMenu(int index)
{
    QStringList menus;
    for (const QVariant& call : DialogScript::instance().calls()) {
        const QVariantMap record = call.toMap();
        if (record["kind"] != "popupMenu")
            continue;
        QStringList entries;
        for (const QVariant& entry : record["entries"].toList()) {
            const QVariantMap shown = entry.toMap();
            if (shown["separator"].toBool())
                entries.append("-");
            else
                entries.append(shown["text"].toString() + (shown["enabled"].toBool() ? "" : " (disabled)"));
        }
        menus.append(entries.join("; "));
    }
    return menus.value(index);
}

bool InputPanelTest::addFromMenu(const QString& entry)
{
    // The old count is also the new row's index: with 2 rows before, the wait is for 3 rows with
    // row 2 selected.
    const int count = preprocessors().count();
    DialogScript::instance().push(entry);
    spix::clickItem(findItem(QStringLiteral("buttonAddMark")));
    // The panel is asked last, once the model is known to hold the new item. An editor being shown
    // is not enough, as it could still be the previous row's; currentBlock has to be the very same
    // object. An entry that adds nothing ends in false when the wait runs out.
    return QTest::qWaitFor([&] {
        return preprocessors().count() == count + 1 && selectedRow() == count && !shownEditor().isEmpty() &&
               onPanel(QStringLiteral("currentBlock === preprocessors.items[%1]").arg(count)).toBool();
    });
}

// Parts carry the same names in different rows, so a part is searched below its own row. A missing
// row or part is recorded as a failure and null is returned, which a caller must not dereference.
QQuickItem* InputPanelTest::row(int index, const char* part)
{
    QQuickItem* found = findItem("preprocessor" + QString::number(index));
    if (found && part)
        found = findItemBelow(found, QString::fromLatin1(part));
    if (!found)
        ADD_FAILURE() << "row " << index << " " << (part ? part : "");
    return found;
}

int InputPanelTest::selectedRow()
{
    return list()->property("currentIndex").toInt();
}

QString InputPanelTest::shownEditor()
{
    const auto* editor = panel()->property("currentPanel").value<QObject*>();
    return editor ? editor->objectName() : QString();
}

// Unlike row, a missing control is returned as null without failing the test.
QQuickItem* InputPanelTest::control(const QString& objectName)
{
    auto* editor = panel()->property("currentPanel").value<QQuickItem*>();
    return editor ? findItemBelow(editor, objectName) : nullptr;
}

// Runs with the panel as scope, so bare names such as currentBlock resolve there. Assignments work
// as well as queries.
QVariant InputPanelTest::onPanel(const QString& expression)
{
    QQmlExpression script(qmlContext(panel()), panel(), expression);
    const QVariant value = script.evaluate();
    EXPECT_FALSE(script.hasError()) << script.error().toString().toStdString();
    return value;
}

} // namespace interface_test
