#include "UserInterface/Translation/TranslationFiles.h"

#include "toolbox/qt/model/serializer/Xml.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include <stdexcept>

namespace utils::translate {

namespace {

[[noreturn]] void failNotXml()
{
    throw std::runtime_error("Can't parse the XML data of the translation file");
}

// Translation files are shared between users, so they are outside input: deep
// nesting would make the DOM recurse that deep, and entities can expand a
// small file to gigabytes. TS files need neither; both are refused before
// the DOM is built.
void checkSafeToParse(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > toolbox::qt::model::serializer::Xml::maximumDepth)
                failNotXml();
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            if (!reader.entityDeclarations().isEmpty())
                failNotXml();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        failNotXml();
}

// Carriage returns that survive as character references become line feeds.
QString withLineFeeds(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void readMessage(const QDomElement& message, TranslationMessages& messages)
{
    const QDomNode source = message.namedItem(QStringLiteral("source"));
    const QDomNode translation = message.namedItem(QStringLiteral("translation"));
    if (!source.isElement() || !translation.isElement())
        return;
    const QString sourceText = withLineFeeds(source.toElement().text());
    if (sourceText.isEmpty())
        return;
    // A comment node that is no element counts as no comment.
    const QString comment = withLineFeeds(message.namedItem(QStringLiteral("comment")).toElement().text());
    const QDomElement translationElement = translation.toElement();
    messages.insert({sourceText, comment}, {withLineFeeds(translationElement.text()),
                                            translationElement.attribute(QStringLiteral("type")).isEmpty()});
}

void readContext(const QDomElement& context, tsdata& data)
{
    const QDomNode nameNode = context.namedItem(QStringLiteral("name"));
    if (!nameNode.isElement())
        return;
    const QString name = nameNode.toElement().text().trimmed();
    if (name.isEmpty())
        return;
    TranslationMessages messages = data.value(name);
    for (QDomElement message = context.firstChildElement(QStringLiteral("message")); !message.isNull();
         message = message.nextSiblingElement(QStringLiteral("message")))
        readMessage(message, messages);
    if (!messages.isEmpty())
        data.insert(name, messages);
}

} // namespace

tsdata readTs(const QByteArray& bytes)
{
    QByteArray text = bytes;
    text.replace("\r\n", "\n");
    checkSafeToParse(text);
    QDomDocument document;
    if (!document.setContent(text))
        failNotXml();
    const QDomElement root = document.documentElement();
    if (root.tagName().compare(QLatin1String("TS"), Qt::CaseInsensitive) != 0)
        throw std::runtime_error("The translation file has incorrect format");

    tsdata data;
    for (QDomElement context = root.firstChildElement(QStringLiteral("context")); !context.isNull();
         context = context.nextSiblingElement(QStringLiteral("context")))
        readContext(context, data);
    return data;
}

} // namespace utils::translate
