/*
 * Checks which resources and contents a wrapped page reports, and that path names turn into text
 * and back. The page tests build a one-page PDF, open it in the host and wrap the acquired page,
 * so a HostSession has to exist before firstPage is called.
 */
#include "plugin/AcrobatAPI/PDPage.h"
#include "plugin/AcrobatAPI/PathNames.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace acrobat;
using acrohost::test::HostSession;

namespace {

// Extra objects are appended after the catalog, the page tree and the page, which take numbers 1
// to 3. The first extra object is therefore 4, the number the entries passed in refer to.
std::shared_ptr<pd::page> firstPage(const std::string& pageEntries, const std::string& treeEntries = "",
                                    const std::vector<std::string>& objects = {})
{
    auto all = mupdf::test::pageTree({"/MediaBox [0 0 10 10] " + pageEntries}, treeEntries);
    all.insert(all.end(), objects.begin(), objects.end());
    const PDDoc document = acrohost::test::openPdf(mupdf::test::buildPdf(all));
    return std::make_shared<pd::page>(PDDocAcquirePage(document, 0), false);
}

} // namespace

TEST(PageWrappers, ResourcesOwnInheritedOrNone)
{
    HostSession session;
    EXPECT_EQ(firstPage("")->resources(), nullptr);
    EXPECT_EQ(firstPage("/Resources 7")->resources(), nullptr) << "not a dictionary";
    EXPECT_TRUE(firstPage("/Resources << /ProcSet [/PDF] >>")->resources()->hasKey("ProcSet"));

    // Only the parent node has the Resources entry. The page must report that very object, number
    // 4, and not a copy.
    const auto inheriting = firstPage("", "/Resources 4 0 R", {"<< /Font << >> >>"});
    const auto inherited = inheriting->resources();
    ASSERT_NE(inherited, nullptr);
    EXPECT_EQ(inherited->cosId(), 4u);
}

TEST(PageWrappers, ContentsAsStoredOrNone)
{
    HostSession session;
    EXPECT_EQ(firstPage("")->contents(), nullptr);
    // An array of streams is handed over as an array, neither joined nor reduced to its first
    // stream.
    const auto array = firstPage("/Contents [4 0 R 4 0 R]", "", {mupdf::test::streamObject("", "")})->contents();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->type(), CosArray);
    const auto stream = firstPage("/Contents 4 0 R", "", {mupdf::test::streamObject("", "")})->contents();
    EXPECT_EQ(stream->type(), CosStream);
    EXPECT_EQ(stream->cosId(), 4u);
}

TEST(PageWrappers, PathNamesAndTheirTexts)
{
    HostSession session;
    EXPECT_EQ(path::pathNameFromPathString(""), nullptr);
    // The text has a space and a two-byte UTF-8 letter, so the round trip shows that bytes outside
    // ASCII survive.
    const std::string text = "/tmp/Folvane Jobs/sheet \xC3\xA9.pdf";
    const ASPathName name = path::pathNameFromPathString(text);
    const ASFileSys fileSys = ASGetDefaultFileSys();
    EXPECT_EQ(path::pathStringFromPathName(fileSys, name), text);

    // Once released, the name is unknown to the host, and the wrapper must turn that into an
    // exception rather than an empty text.
    ASFileSysReleasePath(fileSys, name);
    try {
        path::pathStringFromPathName(fileSys, name);
        ADD_FAILURE() << "a released path name has no text";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can not read filename path as string.");
    }
}
