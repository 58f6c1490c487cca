#include "tools/screenshots/ScreenStates.h"

#include "tests/UserInterface/Fixture/MenuDriving.h"
#include "tests/UserInterface/Fixture/PopupDriving.h"

#include "tests/UserInterface/Fixture/SceneItems.h"

#include "UserInterface/QMLController.h"
#include "UserInterface/Translation/TranslationManager.h"
#include "UserInterface/Translation/TranslationsPresenter.h"
#include "application/Shell/Application.h"
#include "application/TestServer/ItemInput.h"
#include "application/Updates/UpdateCheckerPresenter.h"

#include <QCoreApplication>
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

QQuickItem* sceneItem(const char* objectName)
{
    QQuickItem* item = interface_test::findItem(objectName);
    if (!item)
        throw std::runtime_error(std::string("the scene has no ") + objectName);
    return item;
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
    const std::pair<const char*, const char*> done[] = {
        {"About...", "Über..."}, {"Batch Processing...", "Stapelverarbeitung..."},
        {"Check For Updates...", "Nach Updates suchen..."}, {"Close PDF", "PDF schließen"},
        {"Copy", "Kopieren"}, {"Cut", "Ausschneiden"}, {"Edit", "Bearbeiten"}};
    for (const auto& [source, translation] : done)
        german["Main Menu"][{source, ""}] = {translation, true};
    manager.saveUserTranslation(QStringLiteral("Deutsch"), german);

    openPopup(&QMLController::menuHelpLanguageEditTranslations);
    auto* presenter = qobject_cast<TranslationsPresenter*>(
        interface_test::shownPopup()->property("presenter").value<QObject*>());
    presenter->setCurrentTranslationIndex(presenter->translations().size() - 1);
    spix::clickItem(sceneItem("translationEdit"));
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
        {"file-menu.png", [] { openMenu({"File"}); }},
        {"settings.png", [] { openPopup(&QMLController::menuFileSettings); }},
        {"update-found.png", openFoundUpdate},
        {"about.png", [] { openPopup(&QMLController::menuHelpAbout); }},
        {"translation-editor.png", editUserTranslation},
    };
    return states;
}

} // namespace screenshots
