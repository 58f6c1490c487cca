/*
 * Checks, from a table of cases, whether compareFolders takes the folder found at a path now for
 * the one seen there before, for that folder on another device, or for another folder. Each row
 * gives two identities, whether the folder was missing in between and the verdict expected; one
 * parameterized test runs them all. The identities are plain numbers, so reused inodes and
 * remounts are tried without a real volume.
 */
#include "application/HotFolders/FolderIdentity.h"

#include <gtest/gtest.h>

namespace {

struct IdentityCase
{
    const char* name;
    FolderIdentity before;
    FolderIdentity now;
    // Decides between equal identities only where birth times are lacking: {1, 10, none} twice is
    // Same when this is false, Other when it is true. With equal birth times the folder is Same
    // either way.
    bool seenMissing;
    FolderReturn verdict;
};

void PrintTo(const IdentityCase& c, std::ostream* out)
{
    *out << c.name;
}

class FolderIdentityTest : public testing::TestWithParam<IdentityCase>
{ };

TEST_P(FolderIdentityTest, TellsTheFolderBackFromAnother)
{
    EXPECT_EQ(compareFolders(GetParam().before, GetParam().now, GetParam().seenMissing), GetParam().verdict);
}

// Device, inode and birth time, in that order. Against this one, {1, 10, 501} is another folder in
// the same inode, and {2, 10, 500} is the same folder on another device.
const FolderIdentity born{1, 10, 500};
const FolderIdentity unborn{1, 10, std::nullopt};
// On a volume that hands out inode numbers afresh.
const FolderIdentity unnumbered{1, 10, std::nullopt, false};

// The function at the end makes a row's name part of its test's name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Folders, FolderIdentityTest,
    testing::Values(
        IdentityCase{"ListedAgain", born, born, false, FolderReturn::Same},
        IdentityCase{"RenamedAwayAndBack", born, born, true, FolderReturn::Same},
        IdentityCase{"ListedAgainWithoutBirthTimes", unborn, unborn, false, FolderReturn::Same},
        // It may be a folder made again in the freed inode: nothing tells.
        IdentityCase{"BackWithoutBirthTimes", unborn, unborn, true, FolderReturn::Other},
        IdentityCase{"MadeAgainInTheFreedInode", born, {1, 10, 501}, true, FolderReturn::Other},
        IdentityCase{"ReplacedInTheFreedInodeBetweenListings", born, {1, 10, 501}, false, FolderReturn::Other},
        IdentityCase{"AnotherInode", born, {1, 11, 500}, false, FolderReturn::Other},
        IdentityCase{"Remounted", unborn, {2, 10, std::nullopt}, true, FolderReturn::Remounted},
        IdentityCase{"RemountedWithBirthTimes", born, {2, 10, 500}, true, FolderReturn::Remounted},
        IdentityCase{"AnotherInodeOnAnotherDevice", unborn, {2, 11, std::nullopt}, true, FolderReturn::Other},
        IdentityCase{"BornAgainOnAnotherDevice", born, {2, 10, 501}, true, FolderReturn::Other},
        IdentityCase{
            "RenumberedWhereNumbersTellNothing", unnumbered, {1, 17, std::nullopt, false}, false, FolderReturn::Same},
        IdentityCase{"RenumberedAndRemountedWhereNumbersTellNothing",
                     unnumbered,
                     {2, 17, std::nullopt, false},
                     true,
                     FolderReturn::Remounted},
        IdentityCase{
            "BackRenumberedWithoutBirthTimes", unnumbered, {1, 17, std::nullopt, false}, true, FolderReturn::Other},
        // The folder under a mount point, shown once the share went.
        IdentityCase{
            "UnderTheMountPointOfAShareThatWent", unnumbered, {2, 10, std::nullopt}, true, FolderReturn::Other},
        IdentityCase{
            "ShareMountedOverTheFolderWatched", unborn, {2, 10, std::nullopt, false}, false, FolderReturn::Other}),
    [](const testing::TestParamInfo<IdentityCase>& info) { return info.param.name; });

} // namespace
