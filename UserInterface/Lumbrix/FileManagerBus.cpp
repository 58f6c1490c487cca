#include "UserInterface/Lumbrix/FileManagerBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QUrl>

namespace lumbrix {

namespace {

// A file manager started by the bus needs a moment; a hung one must not
// freeze the interface for the bus's default of 25 seconds.
constexpr int replyTimeoutMs = 5000;

} // namespace

bool selectInFileManager(const QString& path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // The path travels as a URL, never through a shell.
    request << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    return bus.call(request, QDBus::Block, replyTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

} // namespace lumbrix
