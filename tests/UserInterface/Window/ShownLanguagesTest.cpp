// A user who chose a shipped language meets it in Qt's own dialogs and in the
// texts the program puts together itself: the names of undo steps, the units,
// the failed update check, the version it names and the preflight's details.
#include "tests/UserInterface/Fixture/WindowTest.h"
#include "tests/UserInterface/Window/PreflightChecks.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/application/Updates/LocalUpdateService.h"

#include "UserInterface/QMLController.h"
#include "application/Updates/UpdateCheckerPresenter.h"
#include "basics/DialogScript.h"
#include "basics/Translate.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace interface_test {
namespace {

// Runs one test for each shipped language, with a row of this struct holding the texts expected in
// it. The language is handed to the program at its start, and menu items are then reached through
// their translated titles, so a row lists only the texts under check. The test walks through the
// file dialog, the undo step, the units, the preflight and the update check in one run. Each stage
// closes its menu or popup before the next one opens, which the following menu choice relies on.
struct ShownLanguage
{
    // As the Language menu lists it.
    const char* language;
    // Becomes part of the test's name, where googletest accepts only ASCII letters, digits and
    // underscores, and it must be unique among the rows. The language's own name, such as Русский,
    // would not do.
    const char* testName;
    // Qt's own: the Open dialog's labels.
    QStringList dialogLabels;
    // The Edit menu's first item after the job was reset to its defaults.
    const char* undoReset;
    // The settings' unit names, and the title of inches in the panels.
    QStringList unitNames;
    // Kept apart from the last unit name because the two can differ: Spanish has "pulg." here and
    // "pulgadas" in the settings.
    const char* inches;
    // The first line of the failed update check and of the strict-standard warning.
    const char* updateFailed;
    // Like updateFailed, compared only with the beginning of the text, so what follows it may
    // vary.
    const char* strictStandard;
    // How the update check marks the running version as one in test.
    const char* betaMark;
};

class ShownLanguages : public WindowTest, public ::testing::WithParamInterface<ShownLanguage>
{
protected:
    // Gives the title in the running language, so it has to be called after the program has
    // started.
    static QString menuTitle(const char* text) { return translate("Main Menu", text); }

    // The labels of the file dialog that the menu item opens, which is then cancelled.
    static QStringList openDialogLabels(const MenuPath& item)
    {
        // Scripting is off only while the real QFileDialog is wanted. Nothing below returns early,
        // and the menu choice is checked with EXPECT rather than ASSERT, so the line that turns it
        // on again is reached.
        DialogScript::instance().setScripted(false);
        QStringList labels;
        QTimer poll;
        // The timer has to be running before the menu item is chosen: the dialog is read and
        // closed from here while that choice is still in progress, and the labels are returned
        // right after it.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The cast gives null while no modal widget or a different one is active, and the next
            // tick tries again.
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before the labels are read, so a later tick cannot append them a second
            // time.
            poll.stop();
            for (QFileDialog::DialogLabel label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType})
                labels.append(dialog->labelText(label));
            // Cancelling leaves the job as it was, with the strict PDF still loaded for the
            // preflight.
            dialog->reject();
        });
        poll.start(50);
        EXPECT_TRUE(chooseMenuItem(item));
        DialogScript::instance().setScripted(true);
        return labels;
    }
};

// A one-page PDF declaring PDF/X-1a.
QString strictPdf()
{
    // The references count the objects from 1 in the order listed: the catalog is 1, the page tree
    // 2 and the page 3. The fourth holds the PDF/X declaration, and /Info 4 0 R makes it the
    // document's information dictionary.
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] >>", "<< /GTS_PDFXVersion (PDF/X-1a:2001) >>"};
    return QString::fromStdString(
        mupdf::test::writeTempFile("strict.pdf", mupdf::test::buildPdf(objects, "/Info 4 0 R")));
}

TEST_P(ShownLanguages, EveryTextShowsInTheStoredLanguage)
{
    const ShownLanguage& shown = GetParam();
    ProgramStart options;
    options.language = shown.language;
    options.pdf = strictPdf();
    start(options);

    EXPECT_EQ(openDialogLabels({menuTitle("File"), menuTitle("Open PDF...")}), shown.dialogLabels);

    // The job is changed first so that the reset has something to take back and leaves an undo
    // step.
    js("app.document.model.bookletCreep = true");
    js("app.presetReset()");
    QMenu* edit = openMenu({menuTitle("Edit")});
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->actions().value(0)->text(), shown.undoReset);
    closeMenus();

    EXPECT_EQ(js("app.createProvider(app.document.model, 'gridStepAndRepeatGapH').units").toString(), shown.inches);
    ASSERT_TRUE(chooseMenuItem({menuTitle("File"), menuTitle("Settings...")}));
    ASSERT_TRUE(QTest::qWaitFor([] { return findItem("settingsMeasurement"); }));
    EXPECT_EQ(findItem("settingsMeasurement")->property("model").toStringList(), shown.unitNames);
    ASSERT_TRUE(closeShownPopup());
    ASSERT_EQ(shownPopup(), nullptr);

    // The details are read only once the checks have finished.
    waitForChecks();
    const QString details = preflightCheck(4).details();
    EXPECT_TRUE(details.startsWith(shown.strictStandard)) << details.toStdString();
    emit declarative::QMLController::instance().window()->menu()->preflight();
    // The same details must also appear in the window, which shows that the popup displays this
    // very text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return findItemShowing(details); }));
    ASSERT_TRUE(closeShownPopup());
    ASSERT_EQ(shownPopup(), nullptr);

    LocalUpdateService service;
    // The local service answers with HTTP status 500, so the check fails in a predictable way. It
    // must be in use before the menu item starts the check.
    service.answer("/updates", {500, {}, {}});
    useUpdateService(service);
    ASSERT_TRUE(chooseMenuItem({menuTitle("Help"), menuTitle("Check For Updates...")}));
    UpdateCheckerPresenter* updates = declarative::QMLController::instance().updates();
    // The answer arrives later, so the status is polled for up to ten seconds; the error text is
    // meaningful only after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return updates->status() == "error"; }, 10000));
    EXPECT_TRUE(updates->error().startsWith(shown.updateFailed)) << updates->error().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return findItemShowing(updates->error()); }));
    // The mark closes the version text and is compared with its brackets, which are full-width in
    // the Chinese rows.
    EXPECT_TRUE(updates->versionCurrent().endsWith(shown.betaMark)) << updates->versionCurrent().toStdString();
}

// The rows are filled by position, so a new field in ShownLanguage needs its value at the same
// place in each of them.
INSTANTIATE_TEST_SUITE_P(Shipped, ShownLanguages,
                         ::testing::Values(ShownLanguage{"Spanish",
                                                         "Spanish",
                                                         {"Ver en:", "&Nombre de fichero:", "Ficheros de tipo:"},
                                                         "Deshacer restablecimiento",
                                                         {"puntos", "mm", "cm", "pulgadas"},
                                                         "pulg.",
                                                         "Folvane no pudo buscar actualizaciones.",
                                                         "Los siguientes PDF se declaran",
                                                         "(beta)"},
                                           ShownLanguage{"Русский",
                                                         "Russian",
                                                         {"Перейти к:", "&Имя файла:", "Типы файлов:"},
                                                         "Отменить сброс",
                                                         {"пункты", "мм", "см", "дюймы"},
                                                         "дюйм",
                                                         "Folvane не удалось проверить наличие обновлений.",
                                                         "Следующие PDF объявлены",
                                                         "(бета)"},
                                           ShownLanguage{"简体中文",
                                                         "ChineseSimplified",
                                                         {"查找范围：", "文件名称(&N)：", "文件类型："},
                                                         "撤销 重置",
                                                         {"点", "毫米", "厘米", "英寸"},
                                                         "英寸",
                                                         "Folvane 检查更新失败。",
                                                         "以下 PDF 声明符合严格标准：",
                                                         "（测试版）"},
                                           ShownLanguage{"中文语言包",
                                                         "ChineseTraditional",
                                                         {"尋找於：", "檔名(&N)：", "檔案型態："},
                                                         "復原 重設",
                                                         {"點", "公釐", "公分", "英吋"},
                                                         "英吋",
                                                         "Folvane 檢查更新失敗。",
                                                         "以下 PDF 宣告符合嚴格標準：",
                                                         "（測試版）"}),
                         [](const ::testing::TestParamInfo<ShownLanguage>& info) {
                             // Names each run by its language, as in a test name ending in
                             // /Spanish, instead of by a bare index.
                             return std::string(info.param.testName);
                         });

} // namespace
} // namespace interface_test
