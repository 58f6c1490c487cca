/*
 * Checks both ways openFolder can go: with scripting off the folder is opened as a local file URL,
 * with scripting on it is only recorded as a "reveal" call.
 */
#include "basics/FileBrowser.h"

#include "basics/DialogScript.h"
#include "tests/support/UrlRecorder.h"

#include <gtest/gtest.h>

TEST(FileBrowser, OpensTheFolderItself)
{
    DialogScript::instance().setScripted(false);
    // Has to exist before openFolder runs to catch the URL.
    folvane::test::UrlRecorder recorder;
    aux::openFolder("/data/Quillmoor/Folvane/logs");
    EXPECT_EQ(recorder.opened, QList<QUrl>({QUrl::fromLocalFile("/data/Quillmoor/Folvane/logs")}));
}

TEST(FileBrowser, ScriptedModeRecordsTheFolderAndOpensNothing)
{
    folvane::test::UrlRecorder recorder;
    aux::openFolder("/data/logs");
    EXPECT_TRUE(recorder.opened.isEmpty());
    const QVariantMap call = DialogScript::instance().calls().last().toMap();
    EXPECT_EQ(call["kind"].toString(), "reveal");
    EXPECT_EQ(call["path"].toString(), "/data/logs");
}
