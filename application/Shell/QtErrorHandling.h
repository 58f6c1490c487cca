#pragma once

#include "toolbox/error/event.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

// The interface side of error handling: takes the events of the interface
// courier from any thread, keeps the reports the interface lists, and shows
// alerts on the main thread. The first fatal event shows the fatal alert, opens
// the logs folder and ends the event loop with -1; nothing is shown after it.
//
// The interface courier calls checkForReportedErrors and
// registerEventDescriptor by name: they keep these names.
class QtErrorHandling : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> reports READ reports NOTIFY reportsChanged)
    Q_PROPERTY(
        int checkedReportsCount READ checkedReportsCount WRITE setCheckedReportsCount NOTIFY checkedReportsCountChanged)

public:
    // Made on the main thread, before the couriers are registered.
    static QtErrorHandling& instance();

    // Any thread.
    void queueEvent(const toolbox::error::event& e);

    // One alert titled with the product name, the details under the message,
    // on the next turn of the event loop, over the active or main window;
    // nothing without a window.
    void showMessage(const QString& message, const QString& details, bool fatal, std::function<void()> onShown,
                     std::function<void()> onClosed);

    // A fatal alert was prepared: the run is ending on a fatal error.
    bool fatalShown() const { return m_fatalShown; }

    const QList<QObject*>& reports() const { return m_reports; }
    int checkedReportsCount() const { return m_checkedReportsCount; }
    void setCheckedReportsCount(int count);

    // Drops every report.
    Q_INVOKABLE void clear();

signals:
    void error();
    void reportsChanged();
    void checkedReportsCountChanged();

public slots:
    void checkForReportedErrors();

private:
    QtErrorHandling() = default;

    Q_INVOKABLE void registerEventDescriptor(const QString& type, const QString& description);

    QMutex m_mutex;
    std::vector<toolbox::error::event> m_pendingEvents;
    bool m_fatalShown = false;
    QList<QObject*> m_reports;
    int m_checkedReportsCount = 0;
};
