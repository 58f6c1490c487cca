#pragma once

#include "tests/UserInterface/Fixture/WindowTest.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace app::model {
class PreprocessorsList;
}

namespace interface_test {

// The input panel of the sample job (a booklet of 16 pages), driven as a user
// does.
class InputPanelTest : public WindowTest
{
protected:
    // Starts the program on the sample job and shows the input tab.
    void openPanel(ProgramStart options = {});

    static app::model::PreprocessorsList& preprocessors();
    // The preprocessors' labels in list order.
    static QStringList labels();

    // The entries of the popup menu recorded `index`-th since the last
    // DialogScript::clear, "; " between them: "-" for a separator, " (disabled)"
    // after the text of a disabled entry.
    static QString askedMenu(int index);
    // Chooses the entry of the add menu; true once the new last row is
    // selected and its editor shown.
    bool addFromMenu(const QString& entry);
    // The row's part ("rowSwitch", "errorDot", "rowLabel", "rowRenameField"),
    // or the row itself when no part is named.
    static QQuickItem* row(int index, const char* part = nullptr);
    static int selectedRow();
    // The object name of the editor shown; empty when none.
    static QString shownEditor();
    // The control of the shown editor; null when there is none.
    static QQuickItem* control(const QString& objectName);
    // The value of the expression on the panel, where `currentBlock` is the
    // selected item; an error fails the test.
    QVariant onPanel(const QString& expression);
};

} // namespace interface_test
