/*
 * Pins the text that the debug helpers produce for Cos objects, both the one-line form and the
 * nested dump. Both tests open the same small PDF in a host session and compare complete strings,
 * so a change in spacing, line breaks or number format fails here. The session has to exist before
 * the document is opened or an object is made.
 */
#include "plugin/AcrobatAPI/DebugStrings.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"

#include <gtest/gtest.h>

using acrohost::test::HostSession;

namespace {

QByteArray valuesFixture()
{
    // The page tree fills numbers 1 to 3, which makes the dictionary 4, the stream 5 and the array
    // 6. Both containers refer to 5, and the array does so twice.
    auto objects = mupdf::test::pageTree({"/MediaBox [0 0 10 10]"});
    objects.push_back("<< /A 1 /B [/N (s\\000t) 2.25 false] /R 5 0 R >>");
    objects.push_back(mupdf::test::streamObject("", "abc"));
    objects.push_back("[5 0 R 5 0 R null]");
    return mupdf::test::buildPdf(objects);
}

} // namespace

TEST(DebugStrings, ScalarsAsText)
{
    HostSession session;
    const CosDoc doc = PDDocGetCosDoc(acrohost::test::openPdf(valuesFixture()));
    const CosObj values = CosDocGetObjByID(doc, 4);
    const CosObj array = CosDictGetKeyString(values, "B");
    // Scalars give their bare value: a name loses its slash, a real gets six decimals, and a
    // string stops at its first zero byte, so s, zero, t reads as "s". Containers give only the
    // name of their type.
    const std::pair<CosObj, std::string> cases[] = {
        {CosNewNull(), "Null"},
        {CosDictGetKeyString(values, "A"), "1"},
        {CosArrayGet(array, 0), "N"},
        {CosArrayGet(array, 1), "s"},
        {CosArrayGet(array, 2), "2.250000"},
        {CosArrayGet(array, 3), "false"},
        {values, "Dictionary"},
        {array, "Array"},
        {CosDocGetObjByID(doc, 5), "Stream"},
    };
    for (const auto& [object, text] : cases)
        EXPECT_EQ(acrobat::debug::CosAsString(object), text);
}

TEST(DebugStrings, DeepDumpNestsAndVisitsIndirectObjectsOnce)
{
    HostSession session;
    const CosDoc doc = PDDocGetCosDoc(acrohost::test::openPdf(valuesFixture()));
    // Array elements carry the name of their type, as in "Name = N", while a scalar under a
    // dictionary key stands alone. The closing brackets follow a line break, after the
    // indentation, and the last element keeps its comma; the literal has to match this layout
    // exactly.
    EXPECT_EQ(acrobat::debug::CosAsDeepString(CosDocGetObjByID(doc, 4)), "Dictionary = {\n"
                                                                         "  A:   1\n"
                                                                         "  B:   Array = [\n"
                                                                         "    Name = N,\n"
                                                                         "    String = s,\n"
                                                                         "    Real = 2.250000,\n"
                                                                         "    Boolean = false,\n"
                                                                         "  \n]\n"
                                                                         "  R:   Stream = {\n"
                                                                         "    Dictionary = {\n"
                                                                         "      Length:       3\n"
                                                                         "    \n}  \n}\n"
                                                                         "\n}");
    // The second reference to 5 prints nothing but its separator, hence the two ",\n" in a row:
    // one ends the stream, the other the empty element. What was visited is remembered per call
    // only, since the stream was already dumped in full by the call above.
    EXPECT_EQ(acrobat::debug::CosAsDeepString(CosDocGetObjByID(doc, 6)), "Array = [\n"
                                                                         "  Stream = {\n"
                                                                         "    Dictionary = {\n"
                                                                         "      Length:       3\n"
                                                                         "    \n}  \n}"
                                                                         ",\n"
                                                                         ",\n"
                                                                         "  Null,\n"
                                                                         "\n]");
}
