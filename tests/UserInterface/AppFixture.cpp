/*
 * Sets up the application with a QML engine on top and lets tests evaluate expressions against
 * `app` as a view would. SetUp has to run first, since it publishes `app` and creates the scope
 * object that both evaluation helpers use. Warnings of the engine are gathered separately from
 * exceptions thrown by an expression.
 */
#include "tests/UserInterface/AppFixture.h"

#include "UserInterface/InterfaceStartup.h"
#include "application/Shell/InterfaceHooks.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>

namespace interface_test {

void AppTest::SetUp()
{
    registerUserInterface();
    // `app` alone: a window would outlive the application object here.
    InterfaceHooks::instance().createMainWindow = nullptr;
    ControllerTest::SetUp();
    startEngine();
    engine.rootContext()->setContextProperty("app", &app());
    QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& more) { warnings += more; });
    QQmlComponent scope(&engine);
    // As the scope object of every expression, it lets a script assign to `held` by its bare name
    // and keep the value for later expressions.
    scope.setData("import QtQml 2.15\nQtObject { property var held }", QUrl());
    m_scope = scope.create();
    ASSERT_NE(m_scope, nullptr) << scope.errorString().toStdString();
    // create() leaves ownership with the caller; the engine takes it over here and deletes the
    // object with itself.
    m_scope->setParent(&engine);
}

QVariant AppTest::js(const QString& expression)
{
    QQmlExpression script(engine.rootContext(), m_scope, expression);
    const QVariant value = script.evaluate();
    EXPECT_FALSE(script.hasError()) << script.error().toString().toStdString();
    return value;
}

QString AppTest::jsError(const QString& expression)
{
    QQmlExpression script(engine.rootContext(), m_scope, expression);
    script.evaluate();
    return script.hasError() ? script.error().description() : QString();
}

QString openSource(const char* name, int pages)
{
    const QString path = shell_test::writeSourcePdf(name, pages);
    EXPECT_TRUE(declarative::QMLController::instance().loadFile(path));
    return path;
}

} // namespace interface_test
