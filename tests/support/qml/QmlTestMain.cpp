#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/qml/QmlTestSetup.h"

#include "UserInterface/Lumbrix/QmlModules.h"
#include "UserInterface/Lumbrix/QmlUserInterface.h"

#include <QApplication>
#include <QQmlEngine>
#include <QQmlError>
#include <QtQuickTest>

#include <cstdio>

namespace {

// Prepares the engine of each test file and keeps every warning it reports.
class QmlTestRunner : public QObject
{
    Q_OBJECT

public:
    const QStringList& warnings() const { return m_warnings; }

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        lumbrix::registerQmlModules(*engine, m_userInterface);
        connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                m_warnings.append(warning.toString());
        });
        folvane::test::setUpQmlTestEngine(*engine);
    }

private:
    QmlUserInterface m_userInterface{nullptr, nullptr};
    QStringList m_warnings;
};

} // namespace

int main(int argc, char** argv)
{
    folvane::test::IsolatedEnvironment environment;
    // Popup menus are widgets.
    QApplication application(argc, argv);
    QmlTestRunner runner;
    const int status = quick_test_main_with_setup(argc, argv, "qml", nullptr, &runner);
    if (status != 0 || runner.warnings().isEmpty())
        return status;
    // A warning means a broken binding, property or script, even where every
    // check passed.
    std::fprintf(stdout, "FAIL!  : the QML engine reported %d warning(s):\n", int(runner.warnings().size()));
    for (const QString& warning : runner.warnings())
        std::fprintf(stdout, "    %s\n", qPrintable(warning));
    return 1;
}

#include "QmlTestMain.moc"
