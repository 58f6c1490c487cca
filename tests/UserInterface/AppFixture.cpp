#include "tests/UserInterface/AppFixture.h"

#include "UserInterface/InterfaceStartup.h"

#include <QQmlContext>
#include <QQmlExpression>

namespace interface_test {

void AppTest::SetUp()
{
    registerUserInterface();
    ControllerTest::SetUp();
    startEngine();
    engine.rootContext()->setContextProperty("app", &app());
    QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& more) { warnings += more; });
}

QVariant AppTest::js(const QString& expression)
{
    QQmlExpression script(engine.rootContext(), nullptr, expression);
    const QVariant value = script.evaluate();
    EXPECT_FALSE(script.hasError()) << script.error().toString().toStdString();
    return value;
}

QString AppTest::jsError(const QString& expression)
{
    QQmlExpression script(engine.rootContext(), nullptr, expression);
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
