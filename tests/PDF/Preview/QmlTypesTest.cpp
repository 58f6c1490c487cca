/*
 * Checks that the preflight types are usable from QML: known to Qt by name, readable as properties
 * of a dashboard, and present as enumerations that cannot be instantiated. The fixture registers
 * the types first; make() then turns QML text into an object with the shared engine and returns
 * the errors as text, so a failing test shows their cause.
 */
#include "PDF/Preview/Preflight/Dashboard.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "PDF/Preview/PreviewServices.h"
#include "app/model/TypeRegistration.h"

#include "tests/PDF/Preview/ScriptedCheck.h"
#include "tests/support/QStringPrinting.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace pdf::preflight;

class QmlTypes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pdf::registerPreviewServices();
        app::model::registerMetaTypes();
    }

    // The component's errors, or an empty text when it was made.
    QString make(const QByteArray& qml, std::unique_ptr<QObject>& object)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/test.qml")));
        // The caller owns the created object, which is null after a failure. The errors are read
        // afterwards, so they include those that arise during creation.
        object.reset(component.create());
        QStringList errors;
        for (const QQmlError& error : component.errors())
            errors << error.description();
        return errors.join(QLatin1Char('\n'));
    }

    // Being a member, the engine outlives the objects that the tests hold in local variables.
    QQmlEngine engine;
};

TEST_F(QmlTypes, PointerTypesAreKnownByTheirNames)
{
    for (const char* name :
         {"pdf::preflight::Indicator *", "QQmlListProperty<pdf::preflight::Indicator>", "pdf::preflight::Dashboard *",
          "QQmlListProperty<pdf::preflight::Dashboard>", "pdf::preflight::eStatus"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
}

TEST_F(QmlTypes, QmlReadsTheDashboardAndTheStatuses)
{
    const auto log = std::make_shared<std::vector<QString>>();
    auto* warning = new pdf::test::ScriptedCheck(QStringLiteral("A"), pdf::test::finishWith(OK), log);
    Dashboard dashboard({warning, new pdf::test::ScriptedCheck(QStringLiteral("B"), pdf::test::finishWith(OK), log)});
    warning->setStatus(Warning, QStringLiteral("look here"));
    dashboard.refreshStatus();
    // This must come before make(): the bindings are evaluated while the object is created and
    // look the name up then. The dashboard is also declared before the object, so it outlives the
    // bindings that read it.
    engine.rootContext()->setContextProperty(QStringLiteral("dashboard"), &dashboard);

    std::unique_ptr<QObject> object;
    ASSERT_EQ(make("import QtQml 2.15\n"
                   "import preflight 1.0\n"
                   "QtObject {\n"
                   "  property int checks: dashboard.indicators.length\n"
                   "  property string first: dashboard.indicators[0].name + ': ' + dashboard.indicators[0].details\n"
                   "  property bool warned: dashboard.status === Preflight.Warning && !dashboard.isChecking\n"
                   "}\n",
                   object),
              QString());
    EXPECT_EQ(object->property("checks").toInt(), 2);
    EXPECT_EQ(object->property("first").toString(), QStringLiteral("A: look here"));
    EXPECT_TRUE(object->property("warned").toBool());
}

TEST_F(QmlTypes, PreflightHoldsOnlyEnumerations)
{
    std::unique_ptr<QObject> object;
    EXPECT_TRUE(make("import preflight 1.0\nPreflight {}\n", object).contains(QStringLiteral("Error: only enums")));
    EXPECT_EQ(object, nullptr);
}

} // namespace
