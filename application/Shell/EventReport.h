#pragma once

#include <QObject>
#include <QString>

// One reported error as the interface lists it: its type ("Error", "Warning"
// or "Fatal Error") and its message.
class EventReport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)

public:
    EventReport(const QString& type, const QString& message, QObject* parent);

    const QString& type() const { return m_type; }
    void setType(const QString& type);
    const QString& message() const { return m_message; }
    void setMessage(const QString& message);

signals:
    void typeChanged();
    void messageChanged();

private:
    QString m_type;
    QString m_message;
};
