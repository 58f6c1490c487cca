/*
 * Turns error events posted on any thread into alerts and listed reports on the thread that owns
 * the handler. queueEvent adds the event to a pending batch and asks for two calls by name:
 * checkForReportedErrors, which takes the batch and prepares the alerts, and, for shown or fatal
 * events, registerEventDescriptor, which adds a report. The mutex guards the pending batch only;
 * the report list and the fatal flag have no lock and belong to the owning thread.
 */
#include "application/Shell/QtErrorHandling.h"

#include "application/Shell/EventReport.h"
#include "application/Shell/InterfaceHooks.h"
#include "basics/FileBrowser.h"
#include "basics/StandardFolders.h"
#include "basics/Translate.h"
#include "toolbox/platform/ProductIdentity.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Not "event": inside the class that names QObject::event.
using ErrorEvent = toolbox::error::event;

namespace {

QString reportType(ErrorEvent::type bits)
{
    // Bits can be combined and the gravest wins: fatal with warning gives "Fatal Error".
    if (bits & ErrorEvent::fatal)
        return QStringLiteral("Fatal Error");
    if (bits & ErrorEvent::warning)
        return QStringLiteral("Warning");
    return QStringLiteral("Error");
}

// What the event's description adds to its message, which often holds it
// already: the reason a file could not be written, say.
QString detailsOf(const ErrorEvent& e)
{
    const QString description = QString::fromStdString(e.description());
    return QString::fromStdString(e.message()).contains(description) ? QString() : description;
}

// No window is active while another program has the focus; the main window is then found by its
// meta-object class name, which must stay "MainWindow".
QWidget* alertParent()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("MainWindow"))
            return widget;
    }
    return nullptr;
}

QString fatalText(const QString& message, const QString& logsFolder)
{
    const QString description = message.isEmpty() ? QString()
                                                  : QLatin1Char('\n') + translate("Main Window", "Error description:") +
                                                        QLatin1Char('\n') + message + QLatin1Char('\n');
    // The three values go in with one arg call, so a "%3" inside the message stays as written.
    return translate("Main Window", "A fatal error has occurred, please report it to\n%1 with attached log files.\n"
                                    "We have opened system folder with logs for you.\n%2\n%3\n"
                                    "Sorry for the inconvenience.")
        .arg(QLatin1String(product::supportAddress), description, logsFolder);
}

} // namespace

QtErrorHandling& QtErrorHandling::instance()
{
    static QtErrorHandling handler;
    return handler;
}

void QtErrorHandling::queueEvent(const ErrorEvent& e)
{
    {
        QMutexLocker lock(&m_mutex);
        m_pendingEvents.push_back(e);
    }
    // The lock must be released by now: on the owning thread this call runs at once and locks the
    // mutex again.
    QMetaObject::invokeMethod(this, "checkForReportedErrors", Qt::AutoConnection);
    if (e.eventType() & (ErrorEvent::show | ErrorEvent::fatal)) {
        QMetaObject::invokeMethod(this, "registerEventDescriptor", Qt::QueuedConnection,
                                  Q_ARG(QString, reportType(e.eventType())),
                                  Q_ARG(QString, QString::fromStdString(e.message())));
    }
}

void QtErrorHandling::checkForReportedErrors()
{
    std::vector<ErrorEvent> events;
    {
        QMutexLocker lock(&m_mutex);
        // Three events posted by a worker before the owning thread wakes bring three calls; the
        // first takes all three, the others find nothing and return.
        events.swap(m_pendingEvents);
    }
    if (events.empty())
        return;
    emit error();

    // Fatal events wait until the loop is done: the fatal alert silences later showMessage calls,
    // which would include those for plain errors in the same batch.
    std::vector<const ErrorEvent*> fatalEvents;
    for (const ErrorEvent& e : events) {
        const ErrorEvent::type bits = e.eventType();
        if (bits & ErrorEvent::fatal)
            fatalEvents.push_back(&e);
        else if ((bits & ErrorEvent::show) && !(bits & ErrorEvent::warning))
            showMessage(QString::fromStdString(e.message()), detailsOf(e), false, {}, {});
    }
    if (fatalEvents.empty())
        return;
    // The first fatal event marked for showing gives the text; with none it stays empty and
    // fatalText leaves the description out.
    QString message;
    for (const ErrorEvent* e : fatalEvents) {
        if (e->eventType() & ErrorEvent::show) {
            message = QString::fromStdString(e->message());
            break;
        }
    }
    showMessage(
        message, QString(), true, [this] { m_fatalShown = true; }, [] { QCoreApplication::exit(-1); });
}

void QtErrorHandling::showMessage(const QString& message, const QString& details, bool fatal,
                                  std::function<void()> onShown, std::function<void()> onClosed)
{
    if (m_fatalShown)
        return;
    if (onShown)
        onShown();
    QWidget* window = alertParent();
    if (!window)
        return;
    QString text = message;
    if (fatal) {
        const QString logs = QDir::toNativeSeparators(QDir(appDataLocation()).absoluteFilePath(QStringLiteral("logs")));
        text = fatalText(message, logs);
        aux::openFolder(logs);
    }
    // Deferred, so queueEvent returns before the alert opens; the window may be destroyed
    // meanwhile, and the QPointer is then null.
    QTimer::singleShot(0, this, [text, details, parent = QPointer<QWidget>(window), onClosed] {
        InterfaceHooks::instance().alert(QLatin1String(product::name), text, details, parent);
        if (onClosed)
            onClosed();
    });
}

void QtErrorHandling::registerEventDescriptor(const QString& type, const QString& description)
{
    m_reports.append(new EventReport(type, description, this));
    emit reportsChanged();
}

void QtErrorHandling::clear()
{
    // deleteLater keeps the reports valid while direct receivers of reportsChanged let go of them.
    for (QObject* report : m_reports)
        report->deleteLater();
    m_reports.clear();
    m_checkedReportsCount = 0;
    emit reportsChanged();
    emit checkedReportsCountChanged();
}

void QtErrorHandling::setCheckedReportsCount(int count)
{
    if (count == m_checkedReportsCount)
        return;
    m_checkedReportsCount = count;
    emit checkedReportsCountChanged();
}
