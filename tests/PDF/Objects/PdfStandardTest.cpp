/*
 * Builds small XMP packets from string helpers and checks which standard name a fake document
 * reports for them. The helpers nest: one writes the inner elements, description() wraps them in
 * an RDF description, xmp() closes the packet, and standardOf() passes the bytes and an
 * information dictionary to FakeDocument and returns pdfStandard(). A single table drives the
 * test. Its cases fix the precedence of the sources: a PDF/A extension schema wins over PDF/X,
 * PDF/X over PDF/E, and the information dictionary counts when the XMP yields nothing.
 */
#include "tests/PDF/Objects/FakeEngine.h"

#include <gtest/gtest.h>

using pdf::test::FakeDocument;

namespace {

// The descriptions go in as ready markup without escaping, so several can be joined with + before
// the call and end up as siblings in one rdf:RDF.
QByteArray xmp(const QString& descriptions)
{
    return QStringLiteral("<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                          "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
                          "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">%1</rdf:RDF>"
                          "</x:xmpmeta><?xpacket end=\"w\"?>")
        .arg(descriptions)
        .toUtf8();
}

// Both placeholders are filled by one arg() call, so a percent sign followed by a digit in the
// content is not taken for a placeholder.
QString description(const QString& content, const QString& attributes = {})
{
    return QStringLiteral("<rdf:Description rdf:about=\"\" %2>%1</rdf:Description>").arg(content, attributes);
}

QString pdfxVersion(const QString& text)
{
    return description(QStringLiteral("<pdfxid:GTS_PDFXVersion>%1</pdfxid:GTS_PDFXVersion>").arg(text),
                       QStringLiteral("xmlns:pdfxid=\"http://www.npes.org/pdfx/ns/id/\""));
}

QString pdfeVersion(const QString& text)
{
    return description(QStringLiteral("<pdfe:ISO_PDFEVersion>%1</pdfe:ISO_PDFEVersion>").arg(text),
                       QStringLiteral("xmlns:pdfe=\"http://www.aiim.org/pdfe/ns/id/\""));
}

QString property(const QString& name)
{
    return QStringLiteral("<rdf:li rdf:parseType=\"Resource\"><pdfaProperty:name>%1</pdfaProperty:name>"
                          "<pdfaProperty:valueType>Text</pdfaProperty:valueType></rdf:li>")
        .arg(name);
}

// Each schema made here lists the same two properties, part and conformance. Two schemas therefore
// differ in their URI and prefix alone, and detection cannot tell them apart by their properties.
QString schemaBody(const QString& uri, const QString& prefix)
{
    return QStringLiteral("<pdfaSchema:namespaceURI>%1</pdfaSchema:namespaceURI>"
                          "<pdfaSchema:prefix>%2</pdfaSchema:prefix>"
                          "<pdfaSchema:property><rdf:Seq>%3</rdf:Seq></pdfaSchema:property>")
        .arg(uri, prefix, property("part") + property("conformance"));
}

// An extension-schema description declaring the PDF/A identification schema.
QString pdfaExtension(const QString& uri = QStringLiteral("http://www.aiim.org/pdfa/ns/id/"), bool nested = false)
{
    const QString body = schemaBody(uri, QStringLiteral("pdfaid"));
    // RDF allows a structured list item in two forms: the fields directly under an rdf:li with
    // parseType Resource, or inside a nested rdf:Description. The flag picks the second form, and
    // the table expects both to be found.
    const QString item = nested ? QStringLiteral("<rdf:li><rdf:Description>%1</rdf:Description></rdf:li>").arg(body)
                                : QStringLiteral("<rdf:li rdf:parseType=\"Resource\">%1</rdf:li>").arg(body);
    // This unrelated schema stands first in the bag, so detection that looked at the first entry
    // alone would miss the PDF/A one.
    const QString otherSchema =
        QStringLiteral("<rdf:li rdf:parseType=\"Resource\">%1</rdf:li>")
            .arg(schemaBody(QStringLiteral("http://ns.example.com/custom/"), QStringLiteral("custom")));
    return description(
        QStringLiteral("<pdfaExtension:schemas><rdf:Bag>%1%2</rdf:Bag></pdfaExtension:schemas>").arg(otherSchema, item),
        QStringLiteral("xmlns:pdfaExtension=\"http://www.aiim.org/pdfa/ns/extension/\" "
                       "xmlns:pdfaSchema=\"http://www.aiim.org/pdfa/ns/schema#\" "
                       "xmlns:pdfaProperty=\"http://www.aiim.org/pdfa/ns/property#\""));
}

QString pdfaIdentification(const QString& content, const QString& attributes = {})
{
    // The trailing space after the namespace keeps the caller's attributes apart from it within
    // the same tag.
    return description(content, QStringLiteral("xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" ") + attributes);
}

std::string standardOf(const QByteArray& metadata, const std::map<std::string, std::string>& info = {})
{
    // The document gets no pages, so the result rests on the metadata and the dictionary.
    return FakeDocument({}, metadata, info).pdfStandard();
}

} // namespace

TEST(PdfStandard, DetectionTable)
{
    struct Case
    {
        const char* what;
        QByteArray metadata;
        std::map<std::string, std::string> info;
        std::string standard;
    };
    // Serves as a marker for the fallback: a case that passes it and expects PDF/X-1a:2001 shows
    // that the XMP named no standard, while one that expects something else shows that the XMP
    // won.
    const std::map<std::string, std::string> infoX{{"GTS_PDFXVersion", "PDF/X-1a:2001"}};
    // A bare version gets the prefix, so "4" becomes PDF/X-4, while text already starting with
    // PDF/X in whatever case stays as written. For PDF/A, part 2 and conformance B give PDF/A-2.B,
    // and a missing conformance drops the dot as well. With the namespace in capitals the values
    // are still read but the name is left off, hence "2.B". The 200000 nested elements must
    // neither crash the detection nor hide the dictionary's entry.
    const Case cases[] = {
        {"PDF/X version element", xmp(pdfxVersion("PDF/X-4")), {}, "PDF/X-4"},
        {"bare PDF/X version", xmp(pdfxVersion("4")), {}, "PDF/X-4"},
        {"version in other case", xmp(pdfxVersion("pdf/x-3:2002")), {}, "pdf/x-3:2002"},
        {"empty PDF/X version", xmp(pdfxVersion("")), {}, "PDF/X"},
        {"PDF/E version", xmp(pdfeVersion("PDF/E-1")), {}, "PDF/E-1"},
        {"PDF/X before PDF/E", xmp(pdfeVersion("PDF/E-1") + pdfxVersion("PDF/X-4")), {}, "PDF/X-4"},
        {"PDF/A part and conformance as attributes",
         xmp(pdfaExtension() + pdfaIdentification({}, "pdfaid:part=\"2\" pdfaid:conformance=\"B\"")),
         {},
         "PDF/A-2.B"},
        {"PDF/A part only, as element",
         xmp(pdfaExtension() + pdfaIdentification("<pdfaid:part>1</pdfaid:part>")),
         {},
         "PDF/A-1"},
        {"PDF/A schema in a nested description",
         xmp(pdfaExtension(QStringLiteral("http://www.aiim.org/pdfa/ns/id/"), true) +
             pdfaIdentification({}, "pdfaid:part=\"3\" pdfaid:conformance=\"U\"")),
         {},
         "PDF/A-3.U"},
        {"PDF/A namespace in other case names no standard",
         xmp(pdfaExtension(QStringLiteral("HTTP://WWW.AIIM.ORG/PDFA/NS/ID/")) +
             pdfaIdentification({}, "pdfaid:part=\"2\" pdfaid:conformance=\"B\"")),
         {},
         "2.B"},
        {"schema found ends the detection", xmp(pdfaExtension() + pdfxVersion("PDF/X-4")), infoX, "PDF/A"},
        {"PDF/A identification without extension schema", xmp(pdfaIdentification({}, "pdfaid:part=\"1\"")), infoX,
         "PDF/X-1a:2001"},
        {"PDF/X version as attribute is not read",
         xmp(description({}, "xmlns:pdfxid=\"http://www.npes.org/pdfx/ns/id/\" pdfxid:GTS_PDFXVersion=\"PDF/X-4\"")),
         {},
         ""},
        {"information dictionary", QByteArray(), infoX, "PDF/X-1a:2001"},
        {"bare version in the information dictionary", QByteArray(), {{"GTS_PDFXVersion", "1a:2001"}}, "PDF/X-1a:2001"},
        {"malformed XMP falls through", QByteArray("<x:xmpmeta><rdf:RDF><rdf:Description>"), infoX, "PDF/X-1a:2001"},
        {"deeply nested XMP falls through", QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000),
         infoX, "PDF/X-1a:2001"},
        {"nothing", QByteArray(), {}, ""},
    };
    for (const Case& test : cases)
        EXPECT_EQ(standardOf(test.metadata, test.info), test.standard) << test.what;
}
