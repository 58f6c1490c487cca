/*
 * Builds small folder trees under the temporary folder and checks what copyFolderFiles leaves in
 * the target: files from any depth side by side, without their subfolders.
 */
#include "basics/FolderCopy.h"
#include "tests/support/QStringPrinting.h"

#include "basics/WholeFile.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(CopyFolderFiles, CopiesNestedFilesFlatAndKeepsExistingOnes)
{
    const QDir temp = QDir::temp();
    temp.mkpath("source/nested/deeper");
    temp.mkpath("target");
    aux::writeWholeFile(temp.filePath("source/top.pdf"), "top");
    aux::writeWholeFile(temp.filePath("source/nested/deeper/inner.pdf"), "inner");
    aux::writeWholeFile(temp.filePath("source/kept.pdf"), "built-in");
    // The same name with other content on each side, so that the content read back tells which of
    // the two stayed.
    aux::writeWholeFile(temp.filePath("target/kept.pdf"), "user's own");

    aux::copyFolderFiles(temp.filePath("source"), temp.filePath("target"));

    const QDir target(temp.filePath("target"));
    EXPECT_EQ(target.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"inner.pdf", "kept.pdf", "top.pdf"}));
    EXPECT_EQ(aux::readWholeFile(target.filePath("inner.pdf")), "inner");
    EXPECT_EQ(aux::readWholeFile(target.filePath("kept.pdf")), "user's own");
}

TEST(CopyFolderFiles, MissingSourceCopiesNothing)
{
    QDir::temp().mkpath("target");
    aux::copyFolderFiles(QDir::temp().filePath("absent"), QDir::temp().filePath("target"));
    // Holds only if the target was empty before the call, so nothing may be left there by another
    // test.
    EXPECT_TRUE(QDir(QDir::temp().filePath("target")).isEmpty());
}
