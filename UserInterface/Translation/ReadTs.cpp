#include "UserInterface/Translation/TranslationFiles.h"

#include "toolbox/qt/model/serializer/Xml.h"

#include <QXmlStreamReader>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace utils::translate {

namespace {

[[noreturn]] void failNotXml()
{
    throw std::runtime_error("Can't parse the XML data of the translation file");
}

// Translation files are shared between users, so they are outside input: deep
// nesting is refused as the serializers refuse it, and entities can expand a
// small file to gigabytes. TS files need neither; both are refused before the
// file is read.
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

// The text of the element the reader is at and of every element inside it,
// blanks included: a translation of blanks or line breaks only is one.
QString elementText(QXmlStreamReader& reader)
{
    return withLineFeeds(reader.readElementText(QXmlStreamReader::IncludeChildElements));
}

using MessageList = std::vector<std::pair<TranslationKey, TranslationEntry>>;

// Of each part the first element counts; a message without source text or
// without translation is dropped.
void readMessage(QXmlStreamReader& reader, MessageList& messages)
{
    std::optional<QString> source;
    std::optional<QString> comment;
    std::optional<TranslationEntry> translation;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("source") && !source) {
            source = elementText(reader);
        } else if (reader.name() == QLatin1String("comment") && !comment) {
            comment = elementText(reader);
        } else if (reader.name() == QLatin1String("translation") && !translation) {
            const bool finished = reader.attributes().value(QLatin1String("type")).isEmpty();
            translation = TranslationEntry{elementText(reader), finished};
        } else {
            reader.skipCurrentElement();
        }
    }
    if (source && !source->isEmpty() && translation)
        messages.push_back({{*source, comment.value_or(QString())}, *translation});
}

// Contexts of one name are joined, later messages winning.
void readContext(QXmlStreamReader& reader, tsdata& data)
{
    std::optional<QString> name;
    MessageList messages;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("name") && !name)
            name = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else if (reader.name() == QLatin1String("message"))
            readMessage(reader, messages);
        else
            reader.skipCurrentElement();
    }
    if (!name || name->isEmpty())
        return;
    TranslationMessages joined = data.value(*name);
    for (const auto& [key, entry] : messages)
        joined.insert(key, entry);
    if (!joined.isEmpty())
        data.insert(*name, joined);
}

} // namespace

tsdata readTs(const QByteArray& bytes)
{
    QByteArray text = bytes;
    text.replace("\r\n", "\n");
    checkSafeToParse(text);
    QXmlStreamReader reader(text);
    if (!reader.readNextStartElement())
        failNotXml();
    if (reader.name().compare(QLatin1String("TS"), Qt::CaseInsensitive) != 0)
        throw std::runtime_error("The translation file has incorrect format");

    tsdata data;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("context"))
            readContext(reader, data);
        else
            reader.skipCurrentElement();
    }
    return data;
}

} // namespace utils::translate
