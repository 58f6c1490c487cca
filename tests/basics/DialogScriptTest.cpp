#include "basics/DialogScript.h"
#include "tests/support/DialogLog.h"
#include "tests/support/QStringPrinting.h"

#include "basics/MsgBox.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

QList<QJsonObject> logLines()
{
    // The path is read from the environment on each call, so a changed variable takes effect at
    // once.
    return folvane::test::dialogLogLines(qEnvironmentVariable("FOLVANE_UI_LOG"));
}

} // namespace

TEST(DialogScript, EachCallTakesTheNextAnswerAndAnEmptyQueueAnswersEmpty)
{
    DialogScript& script = DialogScript::instance();
    script.push("/jobs/flyer.pdf");
    script.push("yes");

    DialogCall open("openFile", "Open PDF");
    open.path = "/jobs";
    open.filters = {{"PDF Documents", "pdf"}};
    EXPECT_EQ(script.answer(open), QString("/jobs/flyer.pdf"));
    EXPECT_EQ(script.answer({"yesNo", "Deleting Preset", "Sure?"}), QString("yes"));
    // The queue is used up by now. The answer is an empty string, not nullopt, which is what a
    // call gets when scripting is off.
    EXPECT_EQ(script.answer({"saveFile", "Save PDF Document"}), QString(""));

    const QVariantList calls = script.calls();
    ASSERT_EQ(calls.size(), 3);
    const QVariantMap opened = calls[0].toMap();
    EXPECT_EQ(opened["kind"].toString(), "openFile");
    EXPECT_EQ(opened["title"].toString(), "Open PDF");
    EXPECT_EQ(opened["path"].toString(), "/jobs");
    EXPECT_EQ(opened["filters"].toList(), QVariantList({QVariantList({"PDF Documents", "pdf"})}));
    EXPECT_EQ(opened["answer"].toString(), "/jobs/flyer.pdf");
    EXPECT_EQ(calls[1].toMap()["text"].toString(), "Sure?");
    EXPECT_EQ(calls[2].toMap()["answer"].toString(), "");
}

TEST(DialogScript, WritesOneJsonLinePerCallToTheLogWithEveryKey)
{
    DialogScript& script = DialogScript::instance();
    script.push("Rename");
    DialogCall menu("popupMenu", {});
    // The second entry is a separator, marked by its last field, with neither text nor shortcut.
    menu.entries = {{"Rename", "F2", true, false}, {{}, {}, true, true}};
    script.answer(menu);
    // The message box goes through the same script. "Rename" is already taken, so this call finds
    // an empty queue and must still be logged.
    MsgBox::alert("Fatal Error", "The program stopped", "See the log", nullptr);

    const QList<QJsonObject> lines = logLines();
    // Stops the test if a line is missing, since both are indexed below.
    ASSERT_EQ(lines.size(), 2);
    for (const QJsonObject& line : lines) {
        // QJsonObject returns its keys sorted, hence the alphabetical list. Keys that a kind of
        // dialog does not use, such as the alert's filters, must be there too.
        EXPECT_EQ(line.keys(),
                  QStringList({"answer", "details", "entries", "filters", "kind", "path", "text", "title"}));
    }
    const QJsonObject rename = lines[0]["entries"].toArray()[0].toObject();
    EXPECT_EQ(rename["text"].toString(), "Rename");
    EXPECT_EQ(rename["shortcut"].toString(), "F2");
    EXPECT_TRUE(rename["enabled"].toBool());
    EXPECT_TRUE(lines[0]["entries"].toArray()[1].toObject()["separator"].toBool());
    EXPECT_EQ(lines[0]["answer"].toString(), "Rename");
    EXPECT_EQ(lines[1]["kind"].toString(), "alert");
    EXPECT_EQ(lines[1]["title"].toString(), "Fatal Error");
    EXPECT_EQ(lines[1]["text"].toString(), "The program stopped");
    EXPECT_EQ(lines[1]["details"].toString(), "See the log");
}

TEST(DialogScript, OffItAnswersNothingAndRecordsNothing)
{
    DialogScript& script = DialogScript::instance();
    script.setScripted(false);
    // Pushing works while scripting is off: the call below must not use up this answer, which
    // comes out once scripting is on again.
    script.push("yes");
    EXPECT_EQ(script.answer({"yesNo", "Question"}), std::nullopt);
    EXPECT_TRUE(script.calls().isEmpty());
    EXPECT_TRUE(logLines().isEmpty());

    script.setScripted(true);
    EXPECT_EQ(script.answer({"yesNo", "Question"}), QString("yes"));
}

TEST(DialogScript, ClearForgetsAnswersAndCalls)
{
    DialogScript& script = DialogScript::instance();
    script.push("yes");
    script.answer({"info", "Folvane"});
    // Still queued when clear() runs. Without the clearing, the last call would answer "no"
    // instead of an empty string.
    script.push("no");
    script.clear();
    EXPECT_TRUE(script.calls().isEmpty());
    EXPECT_EQ(script.answer({"yesNo", "Question"}), QString(""));
}
