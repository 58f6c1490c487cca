// Reports error events through the application's couriers, then runs the event
// loop until the interface has dealt with them, and prints the reports.
//
//   error_probe main|pool|busy <types> [program arguments...]
//
// The types, separated by commas, are reported in order as "Event 1",
// "Event 2"..., on the main thread or together from one pool thread; "busy"
// reports from a pool thread while four other threads keep logging "busy". The log
// goes to probe.log in the temporary folder.
#include "application/Shell/ErrorCouriers.h"
#include "application/Shell/EventReport.h"
#include "application/Shell/QtErrorHandling.h"
#include "application/Shell/StartupOptions.h"
#include "toolbox/error/event.h"
#include "toolbox/logger/log.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent>

#include <atomic>
#include <iostream>
#include <thread>
#include <vector>

// Alerts go over the program's main window.
class MainWindow : public QWidget
{
    Q_OBJECT
};

namespace {

void reportEvents(const QStringList& types)
{
    for (int i = 0; i < types.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        toolbox::error::report("Event " + number, "Details of event " + number, TOOLBOX_CALLER, types[i].toInt());
    }
}

// A few turns of the event loop, so that queued reports and alerts come first.
void quitAfterTurns(int turns)
{
    QTimer::singleShot(0, [turns] { turns > 1 ? quitAfterTurns(turns - 1) : QCoreApplication::exit(0); });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    const QString thread = arguments.takeAt(1);
    const bool fromPool = thread != "main";
    const QStringList types = arguments.takeAt(1).split(',');
    StartupOptions::instance().parse(arguments);
    toolbox::logger::log::instance().initialize(QDir::temp().filePath("probe.log").toStdString());
    registerErrorCouriers();
    qInstallMessageHandler(qtMessageHandler);
    MainWindow window;

    std::atomic<bool> stop{false};
    std::vector<std::thread> busy;
    for (int i = 0; thread == "busy" && i < 4; ++i)
        busy.emplace_back([&stop] {
            while (!stop)
                toolbox::logger::info() << "busy";
        });
    if (fromPool)
        QtConcurrent::run([&types] { reportEvents(types); }).waitForFinished();
    else
        reportEvents(types);
    stop = true;
    for (std::thread& logging : busy)
        logging.join();
    quitAfterTurns(3);
    const int result = QApplication::exec();

    for (QObject* report : QtErrorHandling::instance().reports()) {
        const auto* eventReport = static_cast<EventReport*>(report);
        std::cout << "report " << eventReport->type().toStdString() << ": " << eventReport->message().toStdString()
                  << std::endl;
    }
    return result;
}

#include "main.moc"
