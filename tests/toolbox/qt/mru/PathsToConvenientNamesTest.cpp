/*
 * Checks how a list of file paths is turned into short display names, and how changes to the list
 * affect both paths and names. The parameterised test sends whole lists through the constructor
 * and compares the names entry by entry. The other tests add, remove or clamp and then read
 * paths() again, in most cases with names(), since a change to one list has to show in the other.
 */
#include "toolbox/qt/mru/PathsToConvenientNames.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

using toolbox::qt::mru::PathsToConvenientNames;

namespace {

// names[i] is the name expected for paths[i], so both lists need the same length and order.
struct NamesCase
{
    QStringList paths;
    QStringList names;
};

class DisplayNames : public testing::TestWithParam<NamesCase>
{ };

} // namespace

TEST_P(DisplayNames, AreTheShortestThatTellEntriesApart)
{
    // The paths must come back unchanged and in order; shortening affects the names alone.
    const PathsToConvenientNames list(GetParam().paths);
    EXPECT_EQ(list.paths(), GetParam().paths);
    EXPECT_EQ(list.names(), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, DisplayNames,
    testing::Values(NamesCase{{"/Users/ann/jobs/2024/brochure.pdf", "/Users/ann/jobs/2025/brochure.pdf",
                               "/Users/ann/print/flyer.pdf"},
                              {".../2024/brochure.pdf", ".../2025/brochure.pdf", "flyer.pdf"}},
                    // Eliding would make the name longer than the path.
                    NamesCase{{"/a/x/f.pdf", "/b/x/f.pdf"}, {"/a/x/f.pdf", "/b/x/f.pdf"}},
                    NamesCase{{"/only/one.pdf"}, {"one.pdf"}},
                    // File names are grouped case-sensitively.
                    NamesCase{{"/a/Doc.pdf", "/b/doc.pdf"}, {"Doc.pdf", "doc.pdf"}},
                    // The longer entry keeps the pieces the shorter one does not reach.
                    NamesCase{{"/jobs/deep/er/f.pdf", "/jobs/f.pdf"}, {".../deep/er/f.pdf", ".../f.pdf"}},
                    // Copies of one path are kept and share one name.
                    NamesCase{{"/same/place/f.pdf", "/same/place/f.pdf"}, {".../f.pdf", ".../f.pdf"}}));

TEST(PathsToConvenientNames, AddFileMovesAPathInAnotherCaseToTheFront)
{
    PathsToConvenientNames list({"/a/one.pdf", "/b/Two.pdf", "/c/three.pdf"});
    // Matches "/b/Two.pdf" when case is ignored, so the old entry is replaced rather than doubled,
    // and the newly given spelling is the one kept.
    list.addFile("/B/two.PDF");
    EXPECT_EQ(list.paths(), QStringList({"/B/two.PDF", "/a/one.pdf", "/c/three.pdf"}));
    EXPECT_EQ(list.names(), QStringList({"two.PDF", "one.pdf", "three.pdf"}));
}

TEST(PathsToConvenientNames, RemoveFileIgnoresCaseAndRecomputesNames)
{
    PathsToConvenientNames list({"/a/f.pdf", "/b/f.pdf", "/c/g.pdf"});
    // With "/a/f.pdf" gone, f.pdf is unique, so the remaining entry needs no folder in its name.
    list.removeFile("/A/F.pdf");
    EXPECT_EQ(list.paths(), QStringList({"/b/f.pdf", "/c/g.pdf"}));
    EXPECT_EQ(list.names(), QStringList({"f.pdf", "g.pdf"}));
}

TEST(PathsToConvenientNames, EmptyPathsChangeNothing)
{
    PathsToConvenientNames list({"/a/f.pdf"});
    list.addFile("");
    list.removeFile("");
    EXPECT_EQ(list.paths(), QStringList({"/a/f.pdf"}));
}

TEST(PathsToConvenientNames, ClampToDropsTheOldest)
{
    PathsToConvenientNames list({"/1.pdf", "/2.pdf", "/3.pdf"});
    // The front of the list is the newest end, so clamping to 2 cuts "/3.pdf".
    list.clampTo(2);
    EXPECT_EQ(list.paths(), QStringList({"/1.pdf", "/2.pdf"}));
    EXPECT_EQ(list.names().size(), 2);
}

TEST(PathsToConvenientNames, RelativePathsEndTheirFolderWalk)
{
    // File name and folder x agree, so the names must reach a and b, the first pieces of paths
    // that have no root.
    const PathsToConvenientNames list({"a/x/f.pdf", "b/x/f.pdf"});
    EXPECT_EQ(list.names(), QStringList({"a/x/f.pdf", "b/x/f.pdf"}));
}
