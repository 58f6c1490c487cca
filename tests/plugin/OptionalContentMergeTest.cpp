/*
 * Checks which optional content groups of placed source pages end up in the output's OCProperties,
 * and in which state. Sources are loaded into AcrobatFactory, placed on a stream by their handles,
 * and the lists are read once finalize has returned the output document. The second test also
 * saves that document and reads it back, to tie the groups used by the placed forms to the
 * registered ones by object number.
 */
#include "PDF/MuPDF/Document.h"
#include "plugin/AcrobatAPI/DebugStrings.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "plugin/VozaruzArorary/AcrobatOStream.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/OutputReading.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"
#include "tests/plugin/OutputFixtures.h"
#include "tests/plugin/WireValues.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/document/HostDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace acrobat;
using acrohost::test::HostSession;
using acrohost::test::placement;
using acrohost::test::rect;

namespace {

AcrobatFactory& factory()
{
    return AcrobatFactory::instance();
}

// Groups A (on), B (on and off) and C (in neither list) are used by the page;
// D is listed off but used by nothing.
QByteArray layeredSource()
{
    auto objects = mupdf::test::pageTree(
        {"/MediaBox [0 0 100 100] /Contents 8 0 R /Resources << /Properties << /A 4 0 R /B 5 0 R /C 6 0 R >> >>"});
    // Replaces object 1, the catalog. With one page as object 3, the four groups pushed next
    // become 4 to 7 and the content stream 8, as the references here and in the page expect.
    objects[0] = "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [4 0 R 5 0 R 6 0 R 7 0 R] "
                 "/D << /ON [4 0 R 5 0 R] /OFF [5 0 R 7 0 R] >> >> >>";
    for (const char* name : {"A", "B", "C", "D"})
        objects.push_back(std::string("<< /Type /OCG /Name (") + name + ") >>");
    objects.push_back(mupdf::test::streamObject("", "/OC /A BDC 0 0 10 10 re f EMC /OC /B BDC 10 10 10 10 re f EMC "
                                                    "/OC /C BDC 20 20 10 10 re f EMC"));
    return mupdf::test::buildPdf(objects);
}

CosObj entry(CosObj dictionary, const char* key)
{
    return CosDictGetKeyString(dictionary, key);
}

// The group names of an array, and their object numbers in ids.
std::string names(CosObj array, std::vector<ASUns32>* ids = nullptr)
{
    // Numbers are appended in the order of the names, so ids[0] belongs to the first name in the
    // text. A vector that already has entries keeps them.
    std::string text;
    for (ASTArraySize i = 0; i < CosArrayLength(array); ++i) {
        const CosObj group = CosArrayGet(array, i);
        text += (text.empty() ? "" : " ") + debug::CosAsString(entry(group, "Name"));
        if (ids)
            ids->push_back(CosObjGetID(group));
    }
    return text;
}

} // namespace

TEST(OptionalContentMerge, SourcesWithoutGroupsLeaveEmptyLists)
{
    HostSession session;
    std::get<0>(factory().loadDocument(mupdf::test::writeTempFile("plain.pdf", acrohost::test::twoPageSource())));
    const auto stream = factory().createOStream("Plain");
    stream->beginPage(rect(0, 0, 200, 300), fvpipe::Rotation0);
    stream->addPage(placement("document_0", 0, {}, {}));
    const CosObj properties = entry(CosDocGetRoot(stream->finalize()->getCosDoc()), "OCProperties");
    EXPECT_EQ(CosArrayLength(entry(properties, "OCGs")), 0);
    const CosObj configuration = entry(properties, "D");
    for (const char* key : {"ON", "OFF", "Order"}) {
        // The type is checked as well as the length, so a key that is missing altogether does not
        // pass for an empty list.
        EXPECT_EQ(CosObjGetType(entry(configuration, key)), CosArray) << key;
        EXPECT_EQ(CosArrayLength(entry(configuration, key)), 0) << key;
    }
}

// Handles document_2 and document_10 name the same file; the groups are
// registered in the order of the handles as text.
TEST(OptionalContentMerge, UsedGroupsAreRegisteredWithTheirSourceStates)
{
    HostSession session;
    const std::string source = mupdf::test::writeTempFile("layered.pdf", layeredSource());
    std::get<0>(factory().loadDocument(source));
    // The stream's own output document takes document_1, which is why the loads below start at
    // document_2.
    const auto stream = factory().createOStream("Layers");
    // Loads up to 10 because that is the first number whose text sorts out of numeric order:
    // "document_10" comes before "document_2".
    for (int handle = 2; handle <= 10; ++handle)
        ASSERT_EQ(std::get<0>(factory().loadDocument(source))->handle(), "document_" + std::to_string(handle));
    stream->beginPage(rect(0, 0, 200, 100), fvpipe::Rotation0);
    // Placed first, this page becomes form Fm0 and the one from document_10 becomes Fm1.
    // Registration runs the other way round, which lets the checks tell the two orders apart.
    stream->addPage(placement("document_2", 0, {}, {}));
    stream->addPage(placement("document_10", 0, pdf::Transform2D(1, 0, 0, 1, 100, 0), {}));
    stream->endPage();
    const AcrobatDocumentPtr output = stream->finalize();

    const CosObj properties = entry(CosDocGetRoot(output->getCosDoc()), "OCProperties");
    const CosObj configuration = entry(properties, "D");
    std::vector<ASUns32> registered;
    // One A and B for each handle. C is used but in neither list, and D is listed but unused, so
    // both are left out.
    EXPECT_EQ(names(entry(properties, "OCGs"), &registered), "A B A B");
    EXPECT_EQ(names(entry(configuration, "Order")), "A B A B");
    std::vector<ASUns32> on;
    std::vector<ASUns32> off;
    EXPECT_EQ(names(entry(configuration, "ON"), &on), "A A");
    EXPECT_EQ(names(entry(configuration, "OFF"), &off), "B B") << "on and off is off";
    // Equal names do not prove separate groups; four different object numbers do.
    EXPECT_EQ(std::set<ASUns32>(registered.begin(), registered.end()).size(), 4u) << "a copy per handle";

    // The host's own record of the states must agree with the ON and OFF lists, with no further
    // group in it.
    const std::map<int, bool> states = acrohost::documentOf(output->getPDDoc()).optionalContentStates;
    EXPECT_EQ(states, (std::map<int, bool>{
                          {int(on[0]), true}, {int(on[1]), true}, {int(off[0]), false}, {int(off[1]), false}}));

    const std::string path = acrohost::test::savedCopy(output->getPDDoc(), "layers.pdf");
    ASSERT_EQ(mupdf::test::runTool("qpdf", {"--check", QString::fromStdString(path)}), 0);
    const auto written = acrohost::test::readBack(path);
    pdf_document* pdf = written->getDocument();
    // Group A as used by the page from document_10. Its number in the saved file is compared with
    // the number the host gave before saving, so this relies on saving to keep object numbers.
    const int second =
        mupdf::test::numberOf(mupdf::test::pageEntry(pdf, 0, "Resources/XObject/Fm1/Resources/Properties/A"));
    EXPECT_EQ(ASUns32(second), registered[0]) << "document_10 first";
    // Looked up through the form's resources, since no list in OCProperties leads to C.
    const int unlisted =
        mupdf::test::numberOf(mupdf::test::pageEntry(pdf, 0, "Resources/XObject/Fm0/Resources/Properties/C"));
    EXPECT_NE(unlisted, 0) << "a group in neither list is copied";
    EXPECT_EQ(std::count(registered.begin(), registered.end(), ASUns32(unlisted)), 0) << "but not registered";
}
