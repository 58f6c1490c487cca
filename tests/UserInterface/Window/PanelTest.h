#pragma once

#include "tests/UserInterface/Fixture/WindowTest.h"

#include "app/model/DocumentModel.h"

#include <QString>

class QQuickItem;

namespace interface_test {

// The setting panels of the right pane on the bundled sample job (a booklet
// of 16 pages), driven as a user drives them.
class PanelTest : public WindowTest
{
protected:
    // Starts on the sample job, measuring in the unit ("mm", "inches"…), with
    // the tab (0 input, 1 layout, 2 sheet, 3 marks) shown.
    void startOnSample(int tab, const QString& measurement = QStringLiteral("mm"), ProgramStart options = {});

    static app::model::DocumentModel& model();
    // The item by its object name; a failure of the test when there is none.
    static QQuickItem* item(const QString& objectName);
    // Shows the parameters of the layout as the layout combo box does.
    static void chooseLayout(app::model::DocumentModel::eLayout layout);
    // Chooses the entry of the combo box (or labelled combo box) as a user does.
    static void choose(QQuickItem* comboBox, int index);
    // Clicks the control as a user does, once it has scrolled into view.
    static void click(QQuickItem* control);
    // Types into the field (a text or numeric field, labelled or not) over
    // its whole text and finishes with the key: Return, or Tab to leave it.
    static void enter(QQuickItem* field, const QString& text, Qt::Key finish = Qt::Key_Return);
    // The text the field shows now.
    static QString shownText(QQuickItem* field);
};

} // namespace interface_test
