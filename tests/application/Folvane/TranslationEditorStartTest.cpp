// The translation editor's presenter as the interface's `app` makes it inside
// the program: over the application object's own translation manager.
#include "tests/application/Folvane/ProgramArguments.h"

#include "UserInterface/InterfaceStartup.h"
#include "UserInterface/QMLController.h"
#include "application/Shell/Application.h"
#include "application/Shell/ProgramEntry.h"

#include <QJSValue>
#include <QQmlEngine>

#include <gtest/gtest.h>

namespace {

// Two evaluations of the same script call stand for two openings of the editor; the presenters
// they return are compared with each other, and the manager's use count before and after shows
// what they share.
TEST(TranslationEditorStart, EachOpeningGetsAScriptOwnedPresenterSharingTheApplicationsManager)
{
    registerUserInterface();
    program_test::ProgramArguments arguments({"--uninstall-plugins"});
    const auto application = createApplication(arguments.argc(), arguments.argv());
    // Read before any presenter exists, as the baseline for the count below.
    const long sharedBefore = application->translationManager().use_count();

    QQmlEngine engine;
    declarative::QMLController& app = declarative::QMLController::instance();
    // An object without a parent or explicit ownership becomes the engine's once wrapped by
    // newQObject, and the collector could then delete this C++ singleton.
    QQmlEngine::setObjectOwnership(&app, QQmlEngine::CppOwnership);
    engine.globalObject().setProperty("app", engine.newQObject(&app));
    const QJSValue first = engine.evaluate("app.makeTranslationsPresenter()");
    const QJSValue second = engine.evaluate("app.makeTranslationsPresenter()");
    ASSERT_FALSE(first.isError()) << first.toString().toStdString();

    auto* presenter = qobject_cast<TranslationsPresenter*>(first.toQObject());
    ASSERT_NE(presenter, nullptr);
    EXPECT_NE(second.toQObject(), presenter);
    // A parent would keep the collector from deleting the presenter.
    EXPECT_EQ(presenter->parent(), nullptr);
    EXPECT_EQ(QQmlEngine::objectOwnership(presenter), QQmlEngine::JavaScriptOwnership);
    // One reference for each presenter, both kept alive by first and second; the third, made
    // below, comes after the count.
    EXPECT_EQ(application->translationManager().use_count(), sharedBefore + 2);
    EXPECT_EQ(engine.evaluate("app.makeTranslationsPresenter().translations[0].title").toString(),
              "English (embedded)");
}

} // namespace
