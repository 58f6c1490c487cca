/*
 * Checks the scripted mode of the program's windows, where a call takes its answer from a queue
 * and leaves a record instead of showing anything. The tests push answers into DialogScript, call
 * QmlUserInterface or message_box, and read the newest record back through lastCall. Answers are
 * taken in the order they were pushed, so pushes and calls have to line up. Script and record are
 * shared by the whole process, and the tests count on starting in scripted mode with both empty.
 * The last test looks at control flow instead: which calls run an event loop before they return.
 */
#include "UserInterface/Lumbrix/QmlUserInterface.h"
#include "tests/support/QStringPrinting.h"

#include "UserInterface/Lumbrix/message_box.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QVariantMap>

#include <functional>

#include <gtest/gtest.h>

namespace {

// At least one call must have been recorded, since last() may not be used on an empty list.
QVariantMap lastCall()
{
    return DialogScript::instance().calls().last().toMap();
}

} // namespace

TEST(ScriptedDialogs, PathDialogsAnswerFromTheQueueAndRecordTitleStartPathAndFilters)
{
    QmlUserInterface ui(nullptr, nullptr);
    DialogScript::instance().push("/presets/mine.fvPreset");
    // An empty answer stands for a cancelled dialog. It still uses up its place in the queue, so
    // the folder dialog further down gets the third answer.
    DialogScript::instance().push("");
    DialogScript::instance().push("/jobs/out");

    EXPECT_EQ(ui.openFileDialog("Import Preset", "/presets", {{"Folvane Presets", "fvPreset"}}),
              "/presets/mine.fvPreset");
    EXPECT_EQ(lastCall()["kind"].toString(), "openFile");
    EXPECT_EQ(lastCall()["title"].toString(), "Import Preset");
    EXPECT_EQ(lastCall()["path"].toString(), "/presets");
    // A filter is recorded as a list of its own, the name followed by the extension.
    EXPECT_EQ(lastCall()["filters"].toList(), QVariantList({QVariantList({"Folvane Presets", "fvPreset"})}));

    EXPECT_EQ(ui.saveFileDialog("Save PDF Document", "/jobs/card_Imposed.pdf", {{"PDF Documents", "pdf"}}), "");
    EXPECT_EQ(lastCall()["kind"].toString(), "saveFile");
    EXPECT_EQ(lastCall()["path"].toString(), "/jobs/card_Imposed.pdf");

    EXPECT_EQ(ui.openFolderDialog("Select output folder", "/jobs"), "/jobs/out");
    EXPECT_EQ(lastCall()["kind"].toString(), "openFolder");
    EXPECT_EQ(lastCall()["title"].toString(), "Select output folder");
}

TEST(ScriptedDialogs, AnEmptyQueueCancelsAnswersNoAndDismisses)
{
    QmlUserInterface ui(nullptr, nullptr);
    bool ran = false;
    EXPECT_EQ(ui.openFileDialog("Open", "", {}), "");
    EXPECT_FALSE(ui.yesNoMessage("Deleting Preset", "Sure?"));
    // The entry is enabled and has an action, so it is the lack of an answer that keeps it from
    // running.
    ui.popupMenu({{"Rename", {}, true, false, [&] { ran = true; }, false}}, {});
    ui.errorMessage("Error renaming preset", "Read-only folder");
    toolbox::qt::ui::message_box::info("Folvane", "Language Changed", "Please restart", nullptr);
    EXPECT_FALSE(ran);
    // Dismissed windows are recorded too: the file dialog, the question, the menu, the error and
    // the info box make five.
    EXPECT_EQ(DialogScript::instance().calls().size(), 5);
}

TEST(ScriptedDialogs, MessagesRecordTitleTextAndDetails)
{
    QmlUserInterface ui(nullptr, nullptr);
    // Each question takes one answer, so the same question asked twice gets yes and then no.
    DialogScript::instance().push("yes");
    DialogScript::instance().push("no");
    EXPECT_TRUE(ui.yesNoMessage("Updating Preset", "Update 'A4'?"));
    EXPECT_FALSE(ui.yesNoMessage("Updating Preset", "Update 'A4'?"));

    ui.errorMessage("Error deleting preset", "Permission denied");
    EXPECT_EQ(lastCall()["kind"].toString(), "error");
    EXPECT_EQ(lastCall()["text"].toString(), "Permission denied");

    toolbox::qt::ui::message_box::info("Folvane", "Folvane is busy with Export", "Please wait", nullptr);
    EXPECT_EQ(lastCall()["kind"].toString(), "info");
    // The info box's third argument is recorded as the details.
    EXPECT_EQ(lastCall()["details"].toString(), "Please wait");

    toolbox::qt::ui::message_box::alert("Folvane", "Error", "Error description", nullptr);
    EXPECT_EQ(lastCall()["kind"].toString(), "alert");
    // The title recorded is the first argument; "Error" is the second.
    EXPECT_EQ(lastCall()["title"].toString(), "Folvane");
}

TEST(ScriptedDialogs, APopupMenuRunsTheEntryTheAnswerNames)
{
    QmlUserInterface ui(nullptr, nullptr);
    QStringList ran;
    // An entry's fields are its text, shortcut, whether it is enabled, whether it is a separator,
    // its action, and whether the action waits until the menu has closed.
    const QList<PopupMenuEntry> entries = {
        {"Source has annotations", {}, false, false, [&] { ran << "hint"; }, false},
        {{}, {}, true, true, {}, false},
        {"Zoom In", {}, true, false, [&] { ran << "in"; }, false},
        {"Rename", "F2", true, false, [&] { ran << "rename"; }, true},
    };

    // The second answer names a disabled entry that does have an action, so "hint" would show up
    // in the list if the enabled flag were ignored.
    for (const char* answer : {"Zoom In", "Source has annotations", "No such entry", ""}) {
        DialogScript::instance().push(answer);
        ui.popupMenu(entries, QPoint(5, 5));
    }
    EXPECT_EQ(ran, QStringList({"in"})) << "a disabled, unknown or empty answer runs nothing";

    // The newest record belongs to the empty answer: the entries are recorded even when the menu
    // is dismissed, disabled ones and separators included.
    const QVariantList recorded = lastCall()["entries"].toList();
    ASSERT_EQ(recorded.size(), 4);
    EXPECT_FALSE(recorded[0].toMap()["enabled"].toBool());
    EXPECT_TRUE(recorded[1].toMap()["separator"].toBool());
    EXPECT_EQ(recorded[3].toMap()["shortcut"].toString(), "F2");

    // Unlike "Zoom In", this entry has its last field set. Its action is left to the event loop,
    // so the list changes in processEvents and not in popupMenu.
    DialogScript::instance().push("Rename");
    ui.popupMenu(entries, QPoint(5, 5));
    EXPECT_EQ(ran, QStringList({"in"})) << "a run-after-close entry waits until the menu call returned";
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, QStringList({"in", "rename"}));
}

TEST(ScriptedDialogs, RevealRecordsThePathAndOpensNothing)
{
    QmlUserInterface ui(nullptr, nullptr);
    // No answer is pushed: a scripted reveal succeeds with an empty queue and records the path as
    // given, without encoding it.
    EXPECT_TRUE(ui.revealFile("/presets/My \"best\" \\ preset.fvPreset"));
    EXPECT_EQ(lastCall()["kind"].toString(), "reveal");
    EXPECT_EQ(lastCall()["path"].toString(), "/presets/My \"best\" \\ preset.fvPreset");
}

// The scene goes on under a window while the user reads it: a popup's fade,
// then its destruction, happen inside the call that shows the window.
TEST(ScriptedDialogs, EveryWindowButARevealAnswersFromAnEventLoopOfItsOwn)
{
    QmlUserInterface ui(nullptr, nullptr);
    // Modal here means that the call runs an event loop until it returns. The answers are left
    // out, as an empty queue still goes through that loop.
    const struct
    {
        const char* name;
        std::function<void()> call;
        bool modal;
    } calls[] = {
        {"error", [&] { ui.errorMessage("Error renaming preset", "Read-only folder"); }, true},
        {"yes or no", [&] { ui.yesNoMessage("Deleting Preset", "Sure?"); }, true},
        {"file", [&] { ui.saveFileDialog("Save PDF Document", "", {}); }, true},
        {"menu",
         [&] {
             ui.popupMenu({{"Rename", {}, true, false, {}, false}}, {});
         },
         true},
        {"info", [] { toolbox::qt::ui::message_box::info("Folvane", "Language Changed", "", nullptr); }, true},
        {"reveal", [] { QmlUserInterface::revealFile("/presets/A4.fvPreset"); }, false},
    };
    for (const auto& c : calls) {
        bool posted = false;
        bool faded = false;
        // A queued call is delivered by an event loop alone, so it has run by the time c.call()
        // returns just when the window ran one.
        QMetaObject::invokeMethod(
            qApp, [&] { posted = true; }, Qt::QueuedConnection);
        // The timer also needs the loop to last: a window that merely handled the pending events
        // once would set posted but return before the 50 ms are over.
        QTimer::singleShot(50, [&] { faded = true; });
        c.call();
        EXPECT_EQ(posted, c.modal) << c.name;
        EXPECT_EQ(faded, c.modal) << c.name;
        // Both lambdas hold references to this pass's variables. After the reveal they are still
        // pending, and they must run before the variables go out of scope.
        ASSERT_TRUE(QTest::qWaitFor([&] { return posted && faded; })) << c.name;
    }
}
