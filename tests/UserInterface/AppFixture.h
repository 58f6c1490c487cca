#pragma once

#include "tests/application/Shell/ControllerFixture.h"

#include "UserInterface/QMLController.h"

#include <QList>
#include <QQmlEngine>
#include <QQmlError>
#include <QString>
#include <QVariant>

namespace interface_test {

// `app` published to a QML engine over the application controller as an
// interface run starts it, the engine and its services running.
class AppTest : public shell_test::ControllerTest
{
protected:
    void SetUp() override;

    static declarative::QMLController& app() { return declarative::QMLController::instance(); }
    // The expression's value in the engine's root context, where `held` keeps
    // what it is given alive; an exception fails the test.
    QVariant js(const QString& expression);
    // The message of the exception the expression throws; empty when none.
    QString jsError(const QString& expression);

    QQmlEngine engine;
    // Warnings of the engine, in order.
    QList<QQmlError> warnings;

private:
    QObject* m_scope = nullptr;
};

// A PDF of plain pages in the test's temporary folder, opened through `app`.
QString openSource(const char* name, int pages = 1);

} // namespace interface_test
