/*
 * Opens real message boxes, file dialogs and menus, and checks what they show and what they
 * return. A call under test blocks while its window is open, so whenShown is called before it: the
 * function it queues runs in the window's event loop, finds the window and plays the user. SetUp
 * turns the dialog script off for this. TaggingTranslator puts brackets round the library's texts,
 * so a translated button reads [Yes].
 */
#include "UserInterface/Lumbrix/QmlUserInterface.h"
#include "tests/support/QStringPrinting.h"

#include "UserInterface/Lumbrix/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Shows real windows: the test plays the user from a timer.
class RealDialogs : public testing::Test
{
protected:
    void SetUp() override { DialogScript::instance().setScripted(false); }

    // The play function has to close the window, or the blocked call does not return.
    template <typename Window>
    static void whenShown(std::function<void(Window*)> play)
    {
        // The function is captured by copy, since whenShown has returned by the time the timer
        // fires.
        QTimer::singleShot(0, [play] {
            // An open menu is a popup and not a modal widget, while message boxes and file dialogs
            // are modal, so both are asked for.
            QWidget* shown = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                               : QApplication::activeModalWidget();
            auto* window = qobject_cast<Window*>(shown);
            ASSERT_NE(window, nullptr);
            play(window);
        });
    }

    static void click(QMessageBox* box, const QString& text)
    {
        for (QAbstractButton* button : box->buttons()) {
            // The whole text has to match, brackets included while the tagging translator is
            // installed.
            if (button->text() == text)
                return button->click();
        }
        ADD_FAILURE() << "no button " << text.toStdString();
    }

    static QStringList buttonTexts(QMessageBox* box)
    {
        QStringList texts;
        for (QAbstractButton* button : box->buttons())
            texts.append(button->text());
        // Sorted, so that the expectations do not depend on the order in which the box lists its
        // buttons.
        texts.sort();
        return texts;
    }
};

// Marks every text of the library's context, to show it is translated there.
class TaggingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no entry, so texts of other contexts are
        // left as they are.
        return QString(context) == "LumbrixUI" ? QString("[%1]").arg(source) : QString();
    }
};

} // namespace

TEST_F(RealDialogs, YesNoShowsTitleTextAndTranslatedButtonsOverTheHostsWindow)
{
    TaggingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QWidget window;
    // A child widget serves as host, so that the parent check below tells its top-level window
    // from the host itself.
    QWidget host(&window);
    QmlUserInterface ui(&host, nullptr);

    whenShown<QMessageBox>([&](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Deleting Preset");
        EXPECT_EQ(box->text(), "Delete 'A4'?");
        EXPECT_EQ(box->parentWidget(), &window);
        EXPECT_EQ(buttonTexts(box), QStringList({"[No]", "[Yes]"}));
        click(box, "[Yes]");
    });
    EXPECT_TRUE(ui.yesNoMessage("Deleting Preset", "Delete 'A4'?"));

    whenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_FALSE(ui.yesNoMessage("Deleting Preset", "Delete 'A4'?")) << "Escape answers no";

    whenShown<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->informativeText(), "Please restart Folvane");
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(buttonTexts(box), QStringList({"[OK]"}));
        click(box, "[OK]");
    });
    toolbox::qt::ui::message_box::info("Folvane", "Language Changed", "Please restart Folvane", nullptr);
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(RealDialogs, SaveDialogStartsAtThePathWithTheFiltersAndAddsTheExtension)
{
    TaggingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QTemporaryDir folder;
    QmlUserInterface ui(nullptr, nullptr);
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Export Preset");
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
        EXPECT_EQ(dialog->nameFilters(), QStringList({"Folvane Presets (*.fvPreset)"}));
        EXPECT_EQ(dialog->labelText(QFileDialog::Reject), "[Cancel]");
        // Chosen without an extension: Booklet has to come back as Booklet.fvPreset, completed
        // from the filter.
        dialog->selectFile(folder.filePath("Booklet"));
        // QFileDialog makes accept protected while QDialog has it public; being virtual, the call
        // still reaches the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(ui.saveFileDialog("Export Preset", folder.path(), {{"Folvane Presets", "fvPreset"}}),
              folder.filePath("Booklet.fvPreset"));

    whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(ui.openFolderDialog("Select output folder", folder.path()), "") << "cancel gives an empty path";
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(RealDialogs, PopupMenuIsARealMenuWhoseChosenEntryRuns)
{
    QmlUserInterface ui(nullptr, nullptr);
    QStringList ran;
    // Starts true, so the last check holds only if the rename action ran and found no popup open.
    bool menuWasOpen = true;
    // The last flag decides when the chosen action runs: Zoom In, without it, has run when
    // popupMenu returns; Rename, with it, waits for the event loop.
    const QList<PopupMenuEntry> entries = {
        {"Source has annotations", {}, false, false, {}, false},
        {{}, {}, true, true, {}, false},
        {"Zoom In", {}, true, false, [&] { ran << "in"; }, false},
        {"Rename", "F2", true, false,
         [&] {
             ran << "rename";
             menuWasOpen = QApplication::activePopupWidget() != nullptr;
         },
         true},
    };

    whenShown<QMenu>([](QMenu* menu) {
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), 4);
        EXPECT_FALSE(actions[0]->isEnabled());
        EXPECT_TRUE(actions[1]->isSeparator());
        // In a menu entry's text, Qt shows what follows the tab as its shortcut.
        EXPECT_EQ(actions[3]->text(), "Rename\tF2");
        // Return triggers the active entry, so no mouse position is needed.
        menu->setActiveAction(actions[2]);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    ui.popupMenu(entries, QPoint(20, 20));
    EXPECT_EQ(ran, QStringList({"in"}));

    whenShown<QMenu>([](QMenu* menu) {
        menu->setActiveAction(menu->actions()[3]);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    ui.popupMenu(entries, QPoint(20, 20));
    // Rename has been chosen but not run: the list still holds only the first call's entry until
    // processEvents delivers the queued action.
    EXPECT_EQ(ran, QStringList({"in"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, QStringList({"in", "rename"}));
    EXPECT_FALSE(menuWasOpen);
}
