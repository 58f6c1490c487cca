// The element writer writes what QDom writes, attribute order aside: stored
// presets keep their bytes.
#include "toolbox/qt/model/serializer/XmlElement.h"

#include <QBuffer>
#include <QDomDocument>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

using toolbox::qt::model::serializer::writeXmlElement;
using toolbox::qt::model::serializer::XmlElement;

// Both writers' bytes for the same tree of elements with one attribute each
// (QDom's order of several is not fixed).
struct Written
{
    QByteArray ours;
    QByteArray qdom;
};

Written writeBoth(const QString& value)
{
    XmlElement root(QStringLiteral("document"));
    root.attributes.emplace_back(QStringLiteral("version"), QStringLiteral("7"));
    XmlElement& store = root.appendChild(QStringLiteral("root"));
    store.appendChild(QStringLiteral("text")).attributes.emplace_back(QStringLiteral("value"), value);
    store.appendChild(QStringLiteral("empty"));
    XmlElement& list = store.appendChild(QStringLiteral("list"));
    list.appendChild(QStringLiteral("item_0")).appendChild(QStringLiteral("inner"));

    QDomDocument document;
    QDomElement domRoot = document.createElement(QStringLiteral("document"));
    domRoot.setAttribute(QStringLiteral("version"), 7);
    document.appendChild(domRoot);
    QDomElement domStore = document.createElement(QStringLiteral("root"));
    domRoot.appendChild(domStore);
    QDomElement text = document.createElement(QStringLiteral("text"));
    text.setAttribute(QStringLiteral("value"), value);
    domStore.appendChild(text);
    domStore.appendChild(document.createElement(QStringLiteral("empty")));
    QDomElement domList = document.createElement(QStringLiteral("list"));
    domStore.appendChild(domList);
    QDomElement item = document.createElement(QStringLiteral("item_0"));
    domList.appendChild(item);
    item.appendChild(document.createElement(QStringLiteral("inner")));

    Written written;
    for (QByteArray* bytes : {&written.ours, &written.qdom}) {
        QBuffer buffer(bytes);
        buffer.open(QIODevice::WriteOnly);
        QTextStream stream(&buffer);
        stream.setCodec("UTF-8");
        if (bytes == &written.ours)
            writeXmlElement(stream, root);
        else
            document.save(stream, 4);
    }
    return written;
}

TEST(XmlElementWriter, WritesTheBytesQDomWrites)
{
    QString everyAscii;
    for (ushort code = 0; code < 0x80; ++code)
        everyAscii += QChar(code);
    const QString values[] = {everyAscii, QString::fromUtf8("Büro – 東京 😀"), QStringLiteral("a\r\nb\tc"), QString()};
    for (const QString& value : values) {
        const Written written = writeBoth(value);
        EXPECT_EQ(written.ours, written.qdom) << written.ours.constData();
    }
}

TEST(XmlElementWriter, AttributesKeepTheirOrder)
{
    XmlElement element(QStringLiteral("w"));
    element.attributes = {{QStringLiteral("type"), QStringLiteral("int")},
                          {QStringLiteral("value"), QStringLiteral("3")}};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextStream stream(&buffer);
    writeXmlElement(stream, element);
    stream.flush();
    EXPECT_EQ(bytes, "<w type=\"int\" value=\"3\"/>\n");
}

} // namespace
