/*
 * Builds the XML of a translation file as one string, context by context in the order of the map,
 * and returns it as UTF-8, matching the encoding declared in its first line.
 */
#include "UserInterface/Translation/TranslationFiles.h"

namespace utils::translate {

namespace {

QString escaped(const QString& text)
{
    // The apostrophe comes last: replaced earlier, the ampersand of its entity would itself be
    // escaped, giving "&amp;apos;".
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&apos;"));
}

void writeMessage(const TranslationKey& key, const TranslationEntry& entry, QString& out)
{
    out += QLatin1String("    <message>\n        <source>") + escaped(key.source) + QLatin1String("</source>\n");
    if (!key.comment.isEmpty())
        out += QLatin1String("        <comment>") + escaped(key.comment) + QLatin1String("</comment>\n");
    // An unfinished entry keeps its text and is only marked by the type attribute, so a draft is
    // not lost on writing.
    out += QLatin1String(entry.ok ? "        <translation>" : "        <translation type=\"unfinished\">") +
           escaped(entry.translation) + QLatin1String("</translation>\n    </message>\n");
}

} // namespace

QByteArray writeTs(const tsdata& data)
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n");
    for (auto context = data.cbegin(); context != data.cend(); ++context) {
        out += QLatin1String("<context>\n    <name>") + escaped(context.key()) + QLatin1String("</name>\n");
        for (auto message = context->cbegin(); message != context->cend(); ++message)
            writeMessage(message.key(), message.value(), out);
        out += QLatin1String("</context>\n");
    }
    out += QLatin1String("</TS>\n");
    return out.toUtf8();
}

} // namespace utils::translate
