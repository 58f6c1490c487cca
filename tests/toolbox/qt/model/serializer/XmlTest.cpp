#include "toolbox/qt/model/serializer/Xml.h"
#include "tests/support/LogFile.h"
#include "tests/toolbox/qt/model/serializer/SerializerTestSupport.h"
#include "toolbox/error/exception.h"
#include "toolbox/units/length_types.h"
#include "toolbox/units/multi_unit.h"

#include <QXmlStreamReader>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using serializer_test::handler;
using toolbox::paper::universal_t;
using toolbox::qt::model::serializer::Xml;

QByteArray write(const QVariantMap& map, int version = 20250405)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Xml(handler(version)).serialize(map, &buffer);
    return buffer.data();
}

QVariantMap read(const QByteArray& xml)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return Xml(handler()).deserialize(&buffer);
}

std::string readError(const QByteArray& xml)
{
    try {
        read(xml);
    } catch (const toolbox::error::exception& e) {
        EXPECT_FALSE(e.isFatal());
        return e.what();
    }
    return "no error";
}

// One line per element: depth, name and the attributes in name order, since
// attribute order carries no meaning.
QStringList elementOutline(const QByteArray& xml)
{
    QStringList lines;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            --depth;
        if (!reader.isStartElement())
            continue;
        QStringList attributes;
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            attributes.append(attribute.name() + "=" + attribute.value());
        attributes.sort();
        lines.append(QString("%1 %2 %3").arg(depth).arg(reader.name()).arg(attributes.join(',')).trimmed());
        ++depth;
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return lines;
}

class XmlSerializer : public ::testing::Test
{
protected:
    void SetUp() override { toolbox::paper::registerLengthTypes(); }
};

TEST_F(XmlSerializer, WritesThePresetFormat)
{
    universal_t width;
    width.set(toolbox::physical::units::mm, 210);
    const QVariantList items{QVariantMap{{"model_type", "E"}, {"n", 1}}, QVariantMap{{"model_type", "F"}, {"n", 2}}};
    const QVariantMap root{
        {"model_type", "R"}, {"d", 12.5}, {"s", "abc"}, {"w", QVariant::fromValue(width)}, {"items", items}};
    const QByteArray xml = write({{"root", root}, {"type", "D"}, {"version", 20250405}});

    EXPECT_EQ(elementOutline(xml), (QStringList{
                                       "0 document version=20250405",
                                       "1 root type=R",
                                       "2 d type=double,value=12.5",
                                       "2 items type=QVariantList",
                                       "3 item_0 type=E",
                                       "4 n type=int,value=1",
                                       "3 item_1 type=F",
                                       "4 n type=int,value=2",
                                       "2 s type=QString,value=abc",
                                       "2 w type=toolbox::paper::universal_t,value=210_mm",
                                       "1 type type=QString,value=D",
                                       "1 version type=int,value=20250405",
                                   }));
    // No declaration, four blanks per level.
    EXPECT_TRUE(xml.startsWith("<document "));
    EXPECT_TRUE(xml.contains("\n    <root "));
    EXPECT_TRUE(xml.contains("\n            <item_0 "));

    const QVariantMap back = read(xml);
    EXPECT_EQ(back.value("version"), QVariant(20250405));
    EXPECT_EQ(back.value("type"), QVariant("D"));
    const QVariantMap rootBack = back.value("root").toMap();
    EXPECT_EQ(rootBack.value("model_type"), QVariant("R"));
    EXPECT_EQ(rootBack.value("d"), QVariant(12.5));
    EXPECT_EQ(rootBack.value("w").value<universal_t>(), width);
    EXPECT_EQ(rootBack.value("items"), QVariant(items));
}

TEST_F(XmlSerializer, WritesInUtf8)
{
    const QByteArray xml = write({{"name", QString::fromUtf8("Büro – 東京")}});
    EXPECT_TRUE(xml.contains(QString::fromUtf8("Büro – 東京").toUtf8()));
    EXPECT_EQ(read(xml).value("name").toString(), QString::fromUtf8("Büro – 東京"));
}

TEST_F(XmlSerializer, PlainValuesRoundTrip)
{
    const QByteArray bytes("\x00\x01\xff<&>\"", 7);
    const QVariantMap map{{"nothing", QVariant()},
                          {"bytes", bytes},
                          {"emptyBytes", QByteArray()},
                          {"nullText", "null"},
                          {"flag", true},
                          {"count", 7},
                          {"big", qlonglong(1) << 40},
                          {"text", "a \"quoted\" <text> & more\nsecond line"}};
    const QVariantMap back = read(write(map));
    EXPECT_FALSE(back.value("nothing").isValid());
    EXPECT_TRUE(back.contains("nothing"));
    EXPECT_EQ(back.value("bytes"), QVariant(bytes));
    EXPECT_EQ(back.value("emptyBytes").userType(), QMetaType::QByteArray);
    EXPECT_EQ(back.value("nullText"), QVariant("null"));
    EXPECT_EQ(back.value("flag"), QVariant(true));
    EXPECT_EQ(back.value("count"), QVariant(7));
    EXPECT_EQ(back.value("big"), QVariant(qlonglong(1) << 40));
    EXPECT_EQ(back.value("text"), map.value("text"));
}

TEST_F(XmlSerializer, EmptyContainersReadBackAsEmptyText)
{
    const QVariantMap back = read(write({{"list", QVariantList()}, {"store", QVariantMap{{"model_type", "E"}}}}));
    EXPECT_EQ(back.value("list"), QVariant(QString("")));
    EXPECT_EQ(back.value("store"), QVariant(QString("")));
    EXPECT_TRUE(back.value("list").toList().isEmpty());
    EXPECT_TRUE(back.value("store").toMap().isEmpty());
}

TEST_F(XmlSerializer, ListOfPlainValuesReadsBackAsTypelessItems)
{
    const QVariantMap back = read(write({{"list", QVariantList{1, "two"}}}));
    const QVariantMap typeless{{"model_type", ""}};
    EXPECT_EQ(back.value("list"), QVariant(QVariantList{typeless, typeless}));
}

TEST_F(XmlSerializer, ReadsHandWrittenFiles)
{
    const QByteArray xml = R"(<document version="7">
        <!-- a comment -->
        <version type="int" value="9"/>
        <list type="QVariantList">
            <anything><n type="int" value="1"/></anything>
            <!-- between items -->
            <item_0 type="E"><n type="int" value="2"/></item_0>
        </list>
        <plainMap><n type="int" value="3"/></plainMap>
        <odd type="no::SuchType" value="kept as text"/>
        <wrong type="int" value="abc"/>
        <noValue type="QString"/>
        <bare/>
        <same type="int" value="1"/>
        <same type="int" value="2"/>
    </document>)";
    const QVariantMap map = read(xml);
    EXPECT_EQ(map.value("version"), QVariant(9));
    EXPECT_EQ(map.value("list"), QVariant(QVariantList{QVariantMap{{"model_type", ""}, {"n", 1}},
                                                       QVariantMap{{"model_type", "E"}, {"n", 2}}}));
    EXPECT_EQ(map.value("plainMap"), QVariant(QVariantMap{{"n", 3}}));
    EXPECT_EQ(map.value("odd"), QVariant("kept as text"));
    EXPECT_EQ(map.value("wrong"), QVariant("abc"));
    EXPECT_EQ(map.value("noValue"), QVariant(""));
    EXPECT_FALSE(map.contains("bare"));
    EXPECT_EQ(map.value("same"), QVariant(2));

    EXPECT_EQ(read("<document version=\"7\"/>").value("version"), QVariant("7"));
}

TEST_F(XmlSerializer, ConverterErrorDropsOnlyThatKey)
{
    folvane::test::logText(); // the log goes to a file from here on

    const QVariantMap map = read(R"(<document>
        <bad type="toolbox::paper::universal_t" value="10_xx"/>
        <good type="toolbox::paper::universal_t" value="10_mm"/>
    </document>)");
    EXPECT_TRUE(map.contains("bad"));
    EXPECT_FALSE(map.value("bad").isValid());
    EXPECT_EQ(map.value("good").value<universal_t>(), universal_t::fromString("10_mm"));

    EXPECT_TRUE(folvane::test::logText().contains(
        "An error occurred while reading key = bad : Incorrect size units specified (xx)"));
}

TEST_F(XmlSerializer, NonXmlReportsLineAndColumn)
{
    const std::string error = readError("<document>\n  <a type=\"int\" value=\"1\">\n</document>");
    EXPECT_EQ(error.rfind("Provided data does not represent XML document.\n", 0), 0u) << error;
    EXPECT_EQ(error.substr(error.rfind(':')), ": 3, 11") << error;

    EXPECT_EQ(readError("").rfind("Provided data does not represent XML document.\n", 0), 0u);
    EXPECT_EQ(readError("just text").rfind("Provided data does not represent XML document.\n", 0), 0u);
}

TEST_F(XmlSerializer, HostileFilesFailCleanly)
{
    // Nesting deep enough to exhaust the stack of a recursive reader.
    const int levels = 200000;
    QByteArray deep = "<document>";
    for (int i = 0; i < levels; ++i)
        deep += "<m>";
    for (int i = 0; i < levels; ++i)
        deep += "</m>";
    deep += "</document>";
    EXPECT_EQ(readError(deep),
              "Provided data does not represent XML document.\nelements nested deeper than 256 levels: 1, 778");

    // Entities that would expand to gigabytes.
    QByteArray laughs = "<!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\">";
    for (char c = 'b'; c <= 'k'; ++c) {
        laughs += QByteArray("<!ENTITY ") + c + " \"";
        for (int i = 0; i < 10; ++i)
            laughs += QByteArray("&") + char(c - 1) + ";";
        laughs += "\">";
    }
    laughs += "]><document><v type=\"QString\" value=\"&k;\"/></document>";
    EXPECT_EQ(readError(laughs).rfind("Provided data does not represent XML document.\n", 0), 0u);
}

TEST_F(XmlSerializer, NestingUpToTheLimitIsRead)
{
    // The document element, nested maps and the innermost value fill every level.
    const int maps = Xml::maximumDepth - 2;
    QByteArray xml = "<document>";
    for (int i = 0; i < maps; ++i)
        xml += "<m>";
    xml += "<m type=\"int\" value=\"1\"/>";
    for (int i = 0; i < maps; ++i)
        xml += "</m>";
    xml += "</document>";
    QVariant value = read(xml).value("m");
    for (int i = 1; i < maps; ++i)
        value = value.toMap().value("m");
    EXPECT_EQ(value.toMap().value("m"), QVariant(1));
}

TEST_F(XmlSerializer, ModelTypeMustBeText)
{
    try {
        write({{"root", QVariantMap{{"model_type", QVariant()}}}});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Plain value 'model_type' is not convertible to QString.");
    }
}

// U+FFFE and U+FFFF are no XML characters: a file holding them could not be
// read back, so the text is refused before anything is written.
TEST_F(XmlSerializer, TextThatXmlCanNotCarryIsRefusedBeforeWriting)
{
    for (const ushort code : {0xFFFE, 0xFFFF}) {
        SCOPED_TRACE(code);
        const QString label = QStringLiteral("Job ") + QChar(code);
        const QVariantMap maps[] = {
            {{"root", QVariantMap{{"label", label}}}},
            {{"root", QVariantMap{{"model_type", label}}}},
        };
        for (const QVariantMap& map : maps) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            try {
                Xml(handler()).serialize(map, &buffer);
                FAIL() << "no exception";
            } catch (const toolbox::error::exception& e) {
                EXPECT_FALSE(e.isFatal());
                EXPECT_THAT(e.what(), testing::HasSubstr("holds a character that XML can not carry"));
            }
            EXPECT_TRUE(buffer.data().isEmpty());
        }
    }
    // Other unusual characters still come back as they were.
    const QString odd = QStringLiteral("a") + QChar(0x01) + QChar(0xFDD0) + QChar(0) + QStringLiteral("b");
    EXPECT_EQ(read(write({{"label", odd}})).value("label"), odd);
}

TEST_F(XmlSerializer, WriteFailureIsReported)
{
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_THROW(Xml(handler()).serialize({{"a", 1}}, &readOnly), toolbox::error::exception);
}

TEST_F(XmlSerializer, LoadUpgradesSaveStampsCurrentVersion)
{
    QBuffer buffer;
    buffer.setData(R"(<document version="1"><version type="int" value="1"/><oldName type="QString" value="x"/>
                      <type type="QString" value="D"/></document>)");
    buffer.open(QIODevice::ReadOnly);
    const Xml serializer(handler(2));
    EXPECT_EQ(serializer.load(&buffer), (QVariantMap{{"name", "x"}, {"type", "D"}}));

    buffer.seek(0);
    EXPECT_EQ(serializer.deserialize(&buffer).value("oldName"), QVariant("x"));

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    serializer.save({{"version", 2}}, &out);
    EXPECT_TRUE(out.data().startsWith("<document version=\"2\">"));
}

TEST_F(XmlSerializer, NullHandlerIsRefused)
{
    try {
        Xml serializer(nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "VersionHandler can not be null.");
    }
}

} // namespace
