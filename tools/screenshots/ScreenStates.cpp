#include "tools/screenshots/ScreenStates.h"
#include "tools/screenshots/ModeStates.h"
#include "tools/screenshots/SampleHome.h"
#include "tools/screenshots/StillWindow.h"

#include "tests/UserInterface/Fixture/MenuDriving.h"
#include "tests/UserInterface/Fixture/PopupDriving.h"
#include "tests/UserInterface/Fixture/ProgramRun.h"

#include "tests/UserInterface/Fixture/SceneItems.h"
#include "tests/UserInterface/Fixture/WindowPictures.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Jobs/RequiredService.h"
#include "PDF/Objects/Info.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/Preflight/Dashboard.h"
#include "PDF/Preview/Preflight/Indicator.h"
#include "PDF/Preview/Preflight/IndicatorPDFStandard.h"
#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/MainMenu.h"
#include "UserInterface/MainWindow.h"
#include "UserInterface/QMLController.h"
#include "UserInterface/ToolbarPresenter.h"
#include "UserInterface/Translation/TranslationManager.h"
#include "UserInterface/Translation/TranslationsPresenter.h"
#include "app/model/FVDocument.h"
#include "app/model/marks/MarksList.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "application/Shell/AppController.h"
#include "application/Shell/Application.h"
#include "application/Shell/PresetsManager.h"
#include "application/TestServer/ItemInput.h"
#include "application/Updates/UpdateCheckerPresenter.h"
#include "basics/DialogScript.h"
#include "basics/Translate.h"
#include "toolbox/qt/ui/LongOperation.h"
#include "toolbox/units/multi_unit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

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

void clickItem(const char* objectName)
{
    QQuickItem* item = interface_test::findItem(QString::fromLatin1(objectName));
    if (!item)
        throw std::runtime_error(std::string("the view shows no ") + objectName);
    click(item);
}

void showSheets(bool twoPerRow)
{
    clickItem(twoPerRow ? "twoPagesButton" : "onePageButton");
    drawSheetsAfresh();
}

// Until the preflight checks of the job are done, which "Generate PDF" waits for.
void waitForPreflightChecks()
{
    const QList<QObject*> checks = QMLController::instance().preflightDashboard()->indicators();
    const bool checked = QTest::qWaitFor(
        [&] {
            return std::all_of(checks.begin(), checks.end(), [](QObject* check) {
                return qobject_cast<pdf::preflight::Indicator*>(check)->pendingUpdates() <= 0;
            });
        },
        20000);
    if (!checked)
        throw std::runtime_error("the preflight checks do not finish");
}

// The export held halfway until its popup closes, then cancelled.
void showExportHalfway()
{
    using toolbox::qt::ui::LongOperation;
    drawSheetsAfresh();
    waitForPreflightChecks();
    DialogScript::instance().push(QDir(sampleDocuments()).filePath("Paper Ink and Fold_Imposed.pdf"));
    // The job's lock, taken on a thread of its own, keeps the export at its
    // first sheet until it is watched.
    std::promise<void> locked;
    std::promise<void> watched;
    std::thread holder([&] {
        pdf::required(pdf::Services::impositionManager())->queryGenerator([&](const auto&) {
            locked.set_value();
            watched.get_future().wait();
            return 0;
        });
    });
    locked.get_future().wait();
    clickItem("generatePDFButton");
    QObject* popup = nullptr;
    LongOperation* operation = nullptr;
    const bool started = QTest::qWaitFor([&] {
        popup = interface_test::shownPopup();
        operation = popup ? popup->property("operation").value<LongOperation*>() : nullptr;
        return operation != nullptr;
    });
    if (!started) {
        watched.set_value();
        holder.join();
        throw std::runtime_error("the export does not start");
    }
    auto resume = std::make_shared<std::promise<void>>();
    QObject::connect(
        operation, &LongOperation::progressChanged, operation,
        [operation, resume, paused = false]() mutable {
            if (!paused && operation->progress() >= 0.4) {
                paused = true;
                resume->get_future().wait();
            }
        },
        Qt::DirectConnection);
    QObject::connect(popup, SIGNAL(closed()), operation, SLOT(cancel()));
    QObject::connect(operation, &LongOperation::canceledChanged, [resume, released = false]() mutable {
        if (!std::exchange(released, true))
            resume->set_value();
    });
    watched.set_value();
    holder.join();
    const bool halfway = QTest::qWaitFor([popup] {
        QObject* bar = interface_test::findItem(QStringLiteral("exportProgress"));
        return bar && bar->property("value").toDouble() >= 0.4 && popup->property("opacity").toDouble() == 1.0;
    });
    if (!halfway)
        throw std::runtime_error("the export does not get halfway");
}

// The shuffle editor, as the layout panel opens it, on a 2 x 2 sheet with
// three pages placed, one turned, and the pattern's continuation in the last cell.
void openShuffleEditor()
{
    const std::shared_ptr<app::model::DocumentModel> job =
        app::model::getDocumentModel(AppController::document().get());
    job->setLayoutType(app::model::DocumentModel::Shuffle);
    job->setColumns(2);
    job->setRows(2);
    job->setShuffleGroupSize(4);
    job->setShuffleRules(QStringLiteral("3 1* 2"));
    // The sheets behind the editor as the new layout shows them.
    drawSheetsAfresh();
    QmlWidget* view = QMLController::instance().window()->qmlWidget();
    QQmlExpression show(view->rootContext(), view->rootObject(),
                        QStringLiteral("popups().show('ShuffleEditor/ShuffleEditor.qml',"
                                       " {presenter: app.makeShuffleEditorPresenter(app.document.model)})"));
    show.evaluate();
    if (show.hasError())
        throw std::runtime_error(show.error().toString().toStdString());
    waitForPopup();
}

app::model::DocumentModel& job()
{
    return *app::model::getDocumentModel(AppController::document().get());
}

// The right pane on the tab (0 input, 1 layout, 2 sheet, 3 marks), scrolled
// so that the control named shows at its top, beside the sheets' pictures.
void showPanel(int tab, const char* topControl = nullptr)
{
    QMLController::instance().toolbar()->setCurrentTab(tab);
    showSheets(false);
    if (!topControl)
        return;
    QQuickItem* control = interface_test::findItem(QString::fromLatin1(topControl));
    QQuickItem* panel = control ? interface_test::findItem(QStringLiteral("layoutPanel")) : nullptr;
    if (!panel)
        throw std::runtime_error(std::string("the layout panel shows no ") + topControl);
    auto* flickable = panel->property("contentItem").value<QQuickItem*>();
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    const double top = control->mapToItem(content, QPointF()).y() - 16;
    const double bottom = flickable->property("contentHeight").toDouble() - flickable->height();
    flickable->setProperty("contentY", std::max(0.0, std::min(top, bottom)));
}

toolbox::paper::universal_t millimetres(double value)
{
    toolbox::paper::universal_t length;
    length.set(toolbox::physical::units::mm, value);
    return length;
}

// The booklet's creep compensation switched on in the layout panel, with a
// shift that shows on the outer sheet: its pages move the most, the innermost
// sheet's not at all.
void showBookletCreep()
{
    job().setBookletCreep(true);
    job().setBookletShiftOutsidePages(millimetres(3));
    showPanel(1, "foldingTitle");
}

void openCreepCalculator()
{
    job().setBookletCreep(true);
    job().setPaperThickness(millimetres(0.1));
    showPanel(1, "foldingTitle");
    clickItem("creepCalculatorButton");
    waitForPopup();
}

void leaveBookletCreep()
{
    job().setBookletCreep(false);
    job().setBookletShiftOutsidePages(millimetres(0));
    QMLController::instance().toolbar()->setCurrentTab(1);
}

// The marks tab of the sample booklet, its custom text selected.
void showMarks()
{
    QMLController::instance().toolbar()->setCurrentTab(3);
    QQuickItem* list = interface_test::findItem(QStringLiteral("marksList"));
    if (!list)
        throw std::runtime_error("the marks tab does not open");
    const QList<QObject*> marks = job().marksList()->get_itemsRaw();
    const auto text = std::find_if(marks.begin(), marks.end(), [](QObject* mark) {
        return mark->metaObject()->className() == QByteArray("app::model::CustomTextParameters");
    });
    if (text == marks.end())
        throw std::runtime_error("the sample job has no custom text");
    list->setProperty("currentIndex", int(text - marks.begin()));
    showPanel(3);
}

void leaveMarks()
{
    QMLController::instance().toolbar()->setCurrentTab(1);
}

// The window with the menu, which is taller than the space under its button
// and reaches out of the window on the right.
QImage windowWithMenu(QWidget* menu)
{
    const QImage window = interface_test::grabWindow();
    const QRect menuRect(menu->mapToGlobal(QPoint(0, 0)) - AppController::mainWindow()->mapToGlobal(QPoint(0, 0)),
                         menu->size());
    const QRect whole = QRect(QPoint(0, 0), window.size()).united(menuRect);
    QImage picture(whole.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawImage(-whole.topLeft(), window);
    painter.drawPixmap(menuRect.topLeft() - whole.topLeft(), menu->grab());
    return picture;
}

// The placeholders menu of the custom text, pictured while it is open.
QImage pictureOfPlaceholdersMenu()
{
    QImage picture;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        // Whatever the click set going under the menu has come to rest.
        stillWindow();
        picture = windowWithMenu(menu);
        menu->close();
    });
    poll.start(50);
    // A real menu, not the scripted answer; the click returns when it has closed.
    DialogScript::instance().setScripted(false);
    clickItem("placeholdersButton");
    DialogScript::instance().setScripted(true);
    // The offscreen platform gives the focus back to no window.
    AppController::mainWindow()->activateWindow();
    if (picture.isNull())
        throw std::runtime_error("the placeholders menu does not open");
    return picture;
}

// The input panel with three preprocessors: a splitter keeping a page the job
// does not have, which shows its problem, a rotator, and the shuffle item,
// whose editor is shown.
void showInputPanel()
{
    const std::shared_ptr<app::model::PreprocessorsList> list = job().preprocessorsList();
    for (const char* type :
         {"app::model::SplitterParameters", "app::model::RotatorParameters", "app::model::ShuffleParameters"})
        list->append(QString::fromLatin1(type));
    const QList<app::model::PreprocessorParametersPtr> items = list->preprocessors();
    items[0]->setProperty("rules", QStringLiteral("40"));
    items[2]->setProperty("groupSize", 2);
    items[2]->setProperty("rules", QStringLiteral("2 1"));
    QMLController::instance().toolbar()->setCurrentTab(0);
    const bool shown = QTest::qWaitFor(
        [&] {
            QQuickItem* panel = interface_test::findItem(QStringLiteral("inputPanel"));
            if (!panel)
                return false;
            interface_test::findItem(QStringLiteral("preprocessorsList"))->setProperty("currentIndex", 2);
            const auto* editor = panel->property("currentPanel").value<QObject*>();
            return items[0]->hasErrors() && editor && editor->objectName() == "pageShuffle";
        },
        20000);
    if (!shown)
        throw std::runtime_error("the input panel does not show the shuffle item and the splitter's problem");
    drawSheetsAfresh();
}

void leaveInputPanel()
{
    const std::shared_ptr<app::model::PreprocessorsList> list = job().preprocessorsList();
    list->erase(0, list->count());
    QMLController::instance().toolbar()->setCurrentTab(1);
}

// The check of strict PDF formats, which only ever warns.
pdf::preflight::Indicator& formatCheck()
{
    return *qobject_cast<pdf::preflight::Indicator*>(
        QMLController::instance().preflightDashboard()->indicators().at(4));
}

// "Generate PDF" stopped by the gate: the source declares a strict format.
void showPreflightGate()
{
    drawSheetsAfresh();
    waitForPreflightChecks();
    const QString job = QFileInfo(pdf::Info().documentFilename()).fileName();
    formatCheck().setStatus(
        2, pdf::preflight::IndicatorPDFStandard::warningDetails({{job.toStdString(), "PDF/X-1a:2001"}}));
    QMLController::instance().preflightDashboard()->refreshStatus();
    clickItem("generatePDFButton");
    waitForPopup();
}

void leavePreflightGate()
{
    formatCheck().setStatus(0, QString());
    QMLController::instance().preflightDashboard()->refreshStatus();
}

// The presets popup over a few presets of different layouts, "book" typed
// into its filter.
void showFilteredPresets()
{
    using app::model::DocumentModel;
    const DocumentModel::eLayout layout = job().layoutType();
    const std::pair<const char*, DocumentModel::eLayout> presets[] = {
        {"Booklet A5 saddle stitch", DocumentModel::Booklet_SaddleStitch},
        {"Booklet A6 perfect bound", DocumentModel::Booklet_SaddleStitch},
        {"Business cards 10-up", DocumentModel::StepAndRepeat},
        {"Flyers 2-up", DocumentModel::NUp},
        {"Notebook covers", DocumentModel::CutStack},
    };
    for (const auto& [name, type] : presets) {
        job().setLayoutType(type);
        PresetsManager::instance().saveCurrentPreset(QString::fromLatin1(name));
    }
    job().setLayoutType(layout);
    drawSheetsAfresh();
    emit QMLController::instance().window()->menu()->presets();
    waitForPopup();
    QQuickItem* filter = interface_test::findItem(QStringLiteral("presetsFilter"));
    if (!filter)
        throw std::runtime_error("the presets popup has no filter");
    spix::typeText(filter, QStringLiteral("book"));
    // The descriptions are made in the background; "---" until then.
    const bool described = QTest::qWaitFor([] {
        const QList<QObject*> shown = PresetsManager::instance().list();
        return std::all_of(shown.begin(), shown.end(), [](QObject* preset) {
            return preset->property("details").toString() != QLatin1String("---");
        });
    });
    if (!described)
        throw std::runtime_error("the presets are not described");
}

QQuickItem* sceneItem(const char* objectName)
{
    QQuickItem* item = interface_test::findItem(objectName);
    if (!item)
        throw std::runtime_error(std::string("the scene has no ") + objectName);
    return item;
}

// The main window at the size, its scene laid out at it: a job drawn before
// the scene has its size would draw its sheets at the size it had.
void resizeWindow(const QSize& size)
{
    auto* window = qobject_cast<MainWindow*>(AppController::mainWindow());
    window->resize(size);
    QQuickItem* scene = window->qmlWidget()->rootObject();
    const bool resized =
        QTest::qWaitFor([&] { return window->size() == size && scene->size() == QSizeF(window->qmlWidget()->size()); });
    if (!resized)
        throw std::runtime_error("the main window does not come to its size");
}

// The state at the main window's smallest size, where texts have the least
// room. The window comes back to its size before the state is left, so that a
// job opened again draws its sheets at the size the next picture shows.
ScreenState atSmallestWindow(const char* file, const std::function<void()>& show,
                             const std::function<void()>& leave = {}, const std::function<QImage()>& picture = {})
{
    return {file,
            [show] {
                resizeWindow(AppController::mainWindow()->minimumSize());
                show();
            },
            [leave] {
                resizeWindow(interface_test::windowSize);
                if (leave)
                    leave();
                QMLController::instance().toolbar()->setCurrentTab(1);
                showSheets(false);
            },
            picture};
}

// The settings scrolled to their last page, which the smallest window hides.
void openSettingsAtItsEnd()
{
    openPopup(&QMLController::menuFileSettings);
    // The pages' wrapped texts lengthen the scroll area once laid out.
    stillWindow();
    auto* flickable = sceneItem("settingsScroll")->property("contentItem").value<QQuickItem*>();
    flickable->setProperty("contentY", flickable->property("contentHeight").toDouble() - flickable->height());
}

// The settings over the welcome page, whose caption their title keeps clear of.
void openSettingsOverWelcomePage()
{
    showWelcomePage();
    openPopup(&QMLController::menuFileSettings);
}

// The right pane alone, cut from the still window.
QImage pictureOfRightPane()
{
    const QImage window = stillWindow();
    auto* mainWindow = qobject_cast<MainWindow*>(AppController::mainWindow());
    QQuickItem* pane = sceneItem("rightPane");
    const QRect inScene = pane->mapRectToScene(pane->boundingRect()).toAlignedRect();
    return window.copy(inScene.translated(mainWindow->qmlWidget()->mapTo(mainWindow, QPoint(0, 0))));
}

// A user translation of the main menu, partly done, with the next message
// being typed.
void editUserTranslation()
{
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    if (!application)
        throw std::runtime_error("the program has no application object");
    const TranslationManager& manager = *application->translationManager();
    utils::translate::tsdata german = manager.referenceTranslation();
    const std::pair<const char*, const char*> done[] = {{"About...", "Über..."},
                                                        {"Batch Processing...", "Stapelverarbeitung..."},
                                                        {"Check For Updates...", "Nach Updates suchen..."},
                                                        {"Close PDF", "PDF schließen"},
                                                        {"Copy", "Kopieren"},
                                                        {"Cut", "Ausschneiden"},
                                                        {"Edit", "Bearbeiten"}};
    for (const auto& [source, translation] : done)
        german["Main Menu"][{source, ""}] = {translation, true};
    manager.saveUserTranslation(QStringLiteral("Deutsch"), german);

    openPopup(&QMLController::menuHelpLanguageEditTranslations);
    auto* presenter =
        qobject_cast<TranslationsPresenter*>(interface_test::shownPopup()->property("presenter").value<QObject*>());
    presenter->setCurrentTranslationIndex(presenter->translations().size() - 1);
    click(sceneItem("translationEdit"));
    spix::typeText(sceneItem("translationFilter"), QStringLiteral("Main Menu"));
    QQuickItem* grid = sceneItem("translationGrid");
    QAbstractItemModel* messages = presenter->currentTranslation();
    for (int row = 0; row < messages->rowCount(); ++row) {
        if (messages->index(row, 0).data(TranslationModel::SourceRole) == "Edit Translations...")
            grid->setProperty("currentIndex", row);
    }
    spix::pressKey(grid, Qt::Key_Return, Qt::NoModifier);
    spix::typeText(sceneItem("translationTextFieldArea"), QStringLiteral("Übersetzungen bearbeiten..."));
}

} // namespace

const std::vector<ScreenState>& screenStates()
{
    static const std::vector<ScreenState> states{
        {"file-menu.png",
         [] {
             showSheets(false);
             openMenu({translate("Main Menu", "File")});
         }},
        {"settings.png",
         [] {
             showSheets(false);
             openPopup(&QMLController::menuFileSettings);
         }},
        {"update-found.png",
         [] {
             showSheets(false);
             openFoundUpdate();
         }},
        {"about.png",
         [] {
             showSheets(false);
             openPopup(&QMLController::menuHelpAbout);
         }},
        {"working-document.png", [] { showSheets(false); }},
        {"working-document-two-per-row.png", [] { showSheets(true); }, [] { showSheets(false); }},
        {"export-progress.png", showExportHalfway},
        {"welcome.png", showWelcomePage, reopenTheJob},
        {"plugin-installer.png", showPluginInstaller, reopenTheJob},
        {"batch-finished.png", showFinishedBatch, leaveBatch},
        {"hot-folders.png", showHotFolders, leaveHotFolders},
        {"booklet-creep.png", showBookletCreep, leaveBookletCreep},
        {"creep-calculator.png", openCreepCalculator, leaveBookletCreep},
        {"sheet-panel.png", [] { showPanel(2); }, [] { QMLController::instance().toolbar()->setCurrentTab(1); }},
        // Before the pictures at the smallest window: after them, the big page
        // numbers came out with either of two edge smoothings, run by run.
        {"preflight-gate.png", showPreflightGate, leavePreflightGate},
        {"presets-filtered.png", showFilteredPresets},
        {"input-panel.png", showInputPanel, leaveInputPanel},
        {"marks-panel.png", showMarks, leaveMarks},
        {"marks-text-placeholders.png", showMarks, leaveMarks, pictureOfPlaceholdersMenu},
        atSmallestWindow("right-pane-input.png", showInputPanel, leaveInputPanel, pictureOfRightPane),
        atSmallestWindow(
            "right-pane-layout.png", [] { showPanel(1); }, {}, pictureOfRightPane),
        atSmallestWindow(
            "right-pane-sheet.png", [] { showPanel(2); }, {}, pictureOfRightPane),
        atSmallestWindow("right-pane-marks.png", showMarks, {}, pictureOfRightPane),
        atSmallestWindow("smallest-settings.png", [] { openPopup(&QMLController::menuFileSettings); }),
        atSmallestWindow("smallest-settings-end.png", openSettingsAtItsEnd),
        atSmallestWindow("smallest-presets.png", showFilteredPresets),
        atSmallestWindow("smallest-preflight.png", showPreflightGate, leavePreflightGate),
        atSmallestWindow("smallest-update.png", openFoundUpdate),
        atSmallestWindow("smallest-about.png", [] { openPopup(&QMLController::menuHelpAbout); }),
        atSmallestWindow("smallest-welcome-settings.png", openSettingsOverWelcomePage, reopenTheJob),
        atSmallestWindow("smallest-batch.png", showBatchForm, leaveBatch),
        atSmallestWindow("smallest-hot-folders.png", showHotFolders, leaveHotFolders),
        {"shuffle-editor.png", openShuffleEditor},
        {"translation-editor.png", editUserTranslation},
    };
    return states;
}

} // namespace screenshots
