/*
 * Holds one error's type and message for the interface; the setters signal only a real change, so
 * bound views are not refreshed for equal values.
 */
#include "application/Shell/EventReport.h"

EventReport::EventReport(const QString& type, const QString& message, QObject* parent)
    : QObject(parent)
    , m_type(type)
    , m_message(message)
{
}

void EventReport::setType(const QString& type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

void EventReport::setMessage(const QString& message)
{
    if (message == m_message)
        return;
    m_message = message;
    emit messageChanged();
}
