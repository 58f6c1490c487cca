// The translation editor's presenter over the real manager, its user folder in
// the test's temporary home, driven from JavaScript as the editor view drives it.
#include "tests/UserInterface/Translation/TsDataPrinting.h"
#include "tests/support/QStringPrinting.h"

#include "UserInterface/Translation/Merge.h"
#include "UserInterface/Translation/TranslationFiles.h"
#include "UserInterface/Translation/TranslationManager.h"
#include "UserInterface/Translation/TranslationsPresenter.h"
#include "basics/StandardFolders.h"
#include "basics/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace utils::translate;

// In the order of the presenter's list: the reference, then the other embedded translations. The
// user's translations come after them.
const QStringList builtInTitles{"English (embedded)", "Spanish (embedded)", "Русский (embedded)",
                                "中文语言包 (embedded)", "简体中文 (embedded)"};
// Also the index of the first user translation, as those follow the built-in ones.
const int builtInCount = 5;

// Takes the name as the list shows it and adds the suffix itself.
QString userFile(const QString& name)
{
    return appDataLocation() + "/lang/" + name + ".ts";
}

void writeUserFile(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(appDataLocation() + "/lang");
    aux::writeWholeFile(userFile(name), bytes);
}

tsdata readUserFile(const QString& name)
{
    return readTs(aux::readWholeFile(userFile(name)));
}

// Holds a manager, a presenter and a JavaScript engine in which the presenter is called "editor".
// A test writes its user files, calls open(), and then acts through js() or on the presenter
// itself. The presenter is null until open(), so titles(), rowCount() and edit() can't be used
// before it.
class TranslationEditor : public ::testing::Test
{
protected:
    // The presenter as the view gets it, after the user files are in place.
    TranslationsPresenter& open()
    {
        presenter = std::make_unique<TranslationsPresenter>(manager);
        // The engine would otherwise take ownership of an object without a parent and might delete
        // it, although the unique_ptr deletes it too.
        QQmlEngine::setObjectOwnership(presenter.get(), QQmlEngine::CppOwnership);
        engine.globalObject().setProperty("editor", engine.newQObject(presenter.get()));
        return *presenter;
    }

    // An exception fails the test.
    QJSValue js(const QString& program)
    {
        // An exception in the program comes back as an error value and not as a C++ exception, so
        // it would go unnoticed if it weren't checked here.
        const QJSValue value = engine.evaluate(program);
        EXPECT_FALSE(value.isError()) << program.toStdString() << ": " << value.toString().toStdString();
        return value;
    }

    // The message of the error the program raises; empty when none.
    QString jsError(const QString& program)
    {
        // Only the message is taken, as the error turned into a string would have its type name in
        // front.
        const QJSValue value = engine.evaluate(program);
        return value.isError() ? value.property("message").toString() : QString();
    }

    QStringList titles()
    {
        QStringList list;
        for (const QVariant& entry : presenter->translations())
            list.append(entry.toMap().value("title").toString());
        return list;
    }

    // The rows the view shows of the current translation, by role name.
    QVariantMap row(int index)
    {
        // Called through the engine, so this also checks that a script can reach the current
        // translation and its get().
        return js(QString("editor.currentTranslation.get(%1)").arg(index)).toVariant().toMap();
    }
    // Needs a current translation; with an empty list currentTranslation() is null.
    int rowCount() { return presenter->currentTranslation()->rowCount(); }
    // Counts the shown rows only, so a modified row hidden by the filter is not included.
    int modifiedRows()
    {
        int count = 0;
        for (int index = 0; index < rowCount(); ++index)
            count += row(index).value("modified").toBool() ? 1 : 0;
        return count;
    }

    // Sets the shown message's text and validity as the view's fields do.
    void edit(int index, const QString& text, bool ok)
    {
        // The index counts the shown rows, while the presenter finds a message by context, source
        // and comment, so these are read from the row first.
        const QVariantMap message = row(index);
        presenter->updateCurrentTranslationItem(message.value("context").toString(), message.value("source").toString(),
                                                text, message.value("comment").toString(), ok);
    }

    // Members are initialised in the order they are declared: the manager has to come before the
    // reference read from it, and the reference before the keys taken from that. All this happens
    // before the test body writes a user file, so the reference is the built-in one.
    const std::shared_ptr<TranslationManager> manager = std::make_shared<TranslationManager>();
    const tsdata reference = manager->referenceTranslation();
    // The first context and its first key make row 0 of an unfiltered translation, as the rows
    // follow the key order. The reference has to hold at least one message.
    const QString firstContext = reference.firstKey();
    const TranslationKey firstKey = reference.first().firstKey();
    std::unique_ptr<TranslationsPresenter> presenter;
    // Goes first, while the presenter it wraps is still there.
    QJSEngine engine;
};

// The sum over all contexts, which is the row count of an unfiltered translation, since the model
// has one row per message.
int countMessages(const tsdata& data)
{
    int count = 0;
    for (const TranslationMessages& messages : data)
        count += messages.size();
    return count;
}

TEST_F(TranslationEditor, ListsEveryReadableTranslationMergedWithTheReference)
{
    // Can't be parsed, so it has to be missing from the list without keeping "Mine" out of it.
    writeUserFile("Broken", "<TS><context>");
    // One message of the reference and one in a context the reference lacks. Merging has to drop
    // the second and add all the other messages of the reference, which the row count below
    // checks.
    writeUserFile("Mine", writeTs({{firstContext, {{firstKey, {"Mío", true}}}},
                                   {"No Such Context", {{{"Gone", ""}, {"Ido", true}}}}}));
    open();
    EXPECT_EQ(titles(), builtInTitles + QStringList{"Mine"});
    const QVariantMap mine = presenter->translations().last().toMap();
    EXPECT_EQ(mine, (QVariantMap{{"name", "Mine"}, {"user", true}, {"title", "Mine"}}));
    EXPECT_FALSE(presenter->translations().first().toMap().value("user").toBool());
    EXPECT_EQ(presenter->currentTranslationIndex(), 0);
    EXPECT_EQ(rowCount(), countMessages(reference));

    presenter->setCurrentTranslationIndex(builtInCount);
    EXPECT_EQ(rowCount(), countMessages(reference)) << "only the reference's messages";
    // The finished text from the file is kept, and modified is false because merging with the
    // reference on opening is not an edit.
    EXPECT_EQ(row(0), (QVariantMap{{"context", firstContext},
                                   {"source", firstKey.source},
                                   {"translation", "Mío"},
                                   {"comment", firstKey.comment},
                                   {"ok", true},
                                   {"modified", false}}));
}

TEST_F(TranslationEditor, OpensEvenWhenNoTranslationCanBeRead)
{
    // A user file named exactly like a built-in translation takes its place, so these five
    // unreadable files leave nothing to list.
    for (const QString name : {"English", "Spanish", "Русский", "中文语言包", "简体中文"})
        writeUserFile(name, "not a translation");
    open();
    EXPECT_TRUE(presenter->translations().isEmpty());
    EXPECT_EQ(presenter->currentTranslation(), nullptr);
    // With no translation to act on, each of these has to do nothing; js() fails the test if one
    // of them raises an error.
    js("editor.currentTranslationIndex = 3; editor.filter = 'a'; editor.hideTranslated = true;"
       "editor.updateCurrentTranslationItem('a', 'b', 'c', '', true); editor.cancelEditing()");
    EXPECT_EQ(presenter->currentTranslationIndex(), 0);
    // Saving is different: it raises an error with an empty list too, the same one as for an
    // embedded translation.
    EXPECT_EQ(jsError("editor.saveEditing()"), "Can't save embedded translation, please report this to support.");
}

TEST_F(TranslationEditor, CurrentIndexIsKeptWithinTheListAndAnnouncedOnlyWhenItChanges)
{
    open();
    QSignalSpy changed(presenter.get(), &TranslationsPresenter::currentTranslationIndexChanged);
    // announced is the total of signals so far, not the number for one case. Writing 2 gives the
    // first signal; -5 is raised to 0 and gives the second, and writing 0 again adds none. 99 is
    // lowered to 4, the last of five entries, and gives the third; writing 4 again adds none.
    const struct
    {
        int written;
        int stored;
        int announced;
    } cases[] = {
        {2, 2, 1}, {-5, 0, 2}, {0, 0, 2}, {99, builtInCount - 1, 3}, {builtInCount - 1, builtInCount - 1, 3},
    };
    for (const auto& c : cases) {
        js(QString("editor.currentTranslationIndex = %1").arg(c.written));
        EXPECT_EQ(js("editor.currentTranslationIndex").toInt(), c.stored) << c.written;
        EXPECT_EQ(changed.size(), c.announced) << c.written;
    }
}

TEST_F(TranslationEditor, FilterIsStoredTrimmedAndShownMessagesFollowIt)
{
    writeUserFile("Mine", writeTs({{firstContext, {{firstKey, {"xABCx", false}}}}}));
    open();
    // Both spies start before the index is changed, so the count of 1 for
    // currentTranslationUpdated below also shows that changing the index does not send that
    // signal.
    QSignalSpy filterChanged(presenter.get(), &TranslationsPresenter::filterChanged);
    QSignalSpy updated(presenter.get(), &TranslationsPresenter::currentTranslationUpdated);
    presenter->setCurrentTranslationIndex(builtInCount);
    const int all = rowCount();

    js("editor.filter = ' Abc '");
    EXPECT_EQ(js("editor.filter").toString(), "Abc");
    EXPECT_EQ(filterChanged.size(), 1);
    EXPECT_EQ(updated.size(), 1);
    EXPECT_LT(rowCount(), all);
    // The texts of the reference may contain "abc" as well, so the test looks for its own row and
    // does not expect to find it alone.
    QStringList shown;
    for (int index = 0; index < rowCount(); ++index)
        shown.append(row(index).value("translation").toString());
    EXPECT_TRUE(shown.contains("xABCx")) << shown.join(", ").toStdString();
    // The same as the trimmed text already stored, so neither signal is sent again.
    js("editor.filter = 'Abc'");
    EXPECT_EQ(filterChanged.size(), 1);
    EXPECT_EQ(updated.size(), 1);

    // Another translation's messages, made before, take the filter when they come back.
    presenter->setCurrentTranslationIndex(0);
    js("editor.filter = ''");
    // The reference is shown now and "Mine" was merged with it, so both have the same number of
    // messages.
    EXPECT_EQ(rowCount(), all);
    // Set while the reference is shown; the rows of "Mine" have to follow it once they are current
    // again.
    js("editor.filter = 'xabcx'");
    presenter->setCurrentTranslationIndex(builtInCount);
    EXPECT_EQ(rowCount(), 1);
    presenter->setCurrentTranslationIndex(0);
    EXPECT_EQ(rowCount(), 0) << "the reference has no translations";
}

TEST_F(TranslationEditor, HidingTranslatedShowsExactlyTheUnfinishedMessagesAndDropsOneMarkedValid)
{
    writeUserFile("Mine", writeTs({{firstContext, {{firstKey, {"Fertig", true}}}}}));
    open();
    presenter->setCurrentTranslationIndex(builtInCount);
    QSignalSpy updated(presenter.get(), &TranslationsPresenter::currentTranslationUpdated);
    js("editor.hideTranslated = true");
    EXPECT_TRUE(js("editor.hideTranslated").toBool());
    EXPECT_EQ(updated.size(), 1);
    // Only "Fertig" is finished. The other messages of "Mine" were added from the reference and
    // are unfinished, so just one row is hidden.
    EXPECT_EQ(rowCount(), countMessages(reference) - 1);
    for (int index = 0; index < rowCount(); ++index)
        EXPECT_FALSE(row(index).value("ok").toBool()) << index;

    // Kept for comparison, because index 0 stands for another message once this one is hidden.
    const QVariantMap first = row(0);
    edit(0, "Hecho", true);
    // The edited message is finished now and leaves the rows at once, so two are hidden and the
    // next one has moved up to index 0.
    EXPECT_EQ(rowCount(), countMessages(reference) - 2);
    EXPECT_NE(row(0).value("source").toString(), first.value("source").toString());
    js("editor.hideTranslated = true");
    EXPECT_EQ(updated.size(), 2) << "the edit announces itself, writing the same flag does not";
}

TEST_F(TranslationEditor, CloneWritesAUserTranslationAndMakesItCurrent)
{
    open();
    // Edits not saved stay with the original.
    presenter->currentTranslation();
    // Changes the first message of the embedded English in memory only; the clone made below must
    // not contain "Unsaved".
    edit(0, "Unsaved", true);
    QSignalSpy listChanged(presenter.get(), &TranslationsPresenter::translationsChanged);
    QSignalSpy indexChanged(presenter.get(), &TranslationsPresenter::currentTranslationIndexChanged);

    // The original is found without regard to case, although the manager itself tells "spanish"
    // from "Spanish".
    js("editor.clone('english', 'Mine')");
    // Equal to the reference as it was read, so the clone comes from the stored texts and not from
    // the edited rows.
    EXPECT_EQ(readUserFile("Mine"), reference);
    EXPECT_EQ(manager->userTranslations(), QStringList{"Mine"});
    EXPECT_EQ(titles(), builtInTitles + QStringList{"Mine"});
    EXPECT_TRUE(presenter->translations().last().toMap().value("user").toBool());
    // The only user translation, so it stands right after the five embedded ones, at index 5.
    EXPECT_EQ(presenter->currentTranslationIndex(), builtInCount);
    EXPECT_EQ(listChanged.size(), 1);
    EXPECT_EQ(indexChanged.size(), 1);
    EXPECT_EQ(modifiedRows(), 0);

    // A slash would be read as part of a path, so "a/b" is stored and listed as "a_b".
    js("editor.clone('Spanish', 'a/b'); editor.clone('Spanish', 'zed')");
    // User translations are sorted without regard to case here: "a_b", "Mine", "zed". By character
    // codes "Mine" would come first, as the manager lists them.
    EXPECT_EQ(titles(), builtInTitles + QStringList({"a_b", "Mine", "zed"}));
    // The translation cloned last, "zed", is current, at index 7.
    EXPECT_EQ(presenter->currentTranslationIndex(), builtInCount + 2);
    // A clone is written already merged with the reference, not as a plain copy of the original.
    EXPECT_EQ(readUserFile("a_b"), merge(manager->translation("Spanish"), reference));
}

TEST_F(TranslationEditor, RefusedClonesAndRenamesChangeNothing)
{
    writeUserFile("Mine", writeTs({}));
    open();
    // Neither the first entry nor the last, so a refused call that reset the index to either end
    // would be noticed.
    presenter->setCurrentTranslationIndex(2);
    // New names are compared with all translations, embedded or not, without regard to case:
    // "MINE" and "spanish" are taken, and "Mine" can't even become "mine". The translation to act
    // on is found the same way, which is why "spanish" is refused as embedded and not as unknown.
    const struct
    {
        const char* call;
        const char* message;
    } cases[] = {
        {"clone('Klingon', 'New')", "Can't clone \"Klingon\": no such translation found!"},
        {"clone('Spanish', 'MINE')", "Name \"MINE\" is already used, try choosing a different one."},
        {"clone('Mine', 'spanish')", "Name \"spanish\" is already used, try choosing a different one."},
        {"rename('Klingon', 'New')", "Can't rename \"Klingon\": no such translation found!"},
        {"rename('spanish', 'New')", "Can't rename \"spanish\": it is an embedded translation"},
        {"rename('Mine', 'mine')", "Name \"mine\" is already used, try choosing a different one."},
        {"rename('Mine', 'English')", "Name \"English\" is already used, try choosing a different one."},
        // Would write the hidden file ".ts", never listed again.
        {"clone('English', '')", "The translation name can't be empty"},
        {"clone('English', '   ')", "The translation name can't be empty"},
        {"rename('Mine', '')", "The translation name can't be empty"},
    };
    QSignalSpy listChanged(presenter.get(), &TranslationsPresenter::translationsChanged);
    QSignalSpy indexChanged(presenter.get(), &TranslationsPresenter::currentTranslationIndexChanged);
    for (const auto& c : cases) {
        EXPECT_EQ(jsError(QString("editor.") + c.call), c.message) << c.call;
        EXPECT_EQ(titles(), builtInTitles + QStringList{"Mine"}) << c.call;
        EXPECT_EQ(presenter->currentTranslationIndex(), 2) << c.call;
    }
    // Counted over all the refused calls together, so none of them announced a change.
    EXPECT_EQ(listChanged.size(), 0);
    EXPECT_EQ(indexChanged.size(), 0);
    EXPECT_EQ(manager->userTranslations(), QStringList{"Mine"});
    // QDir::Hidden is needed, as a file called ".ts" would otherwise be missing from the listing
    // and the check would pass without noticing it.
    EXPECT_EQ(QDir(appDataLocation() + "/lang").entryList(QDir::Files | QDir::Hidden), QStringList{"Mine.ts"});
}

TEST_F(TranslationEditor, RenameMovesTheFileAndReSortsTheEntryWithItsUnsavedEdits)
{
    writeUserFile("Mine", writeTs({}));
    writeUserFile("Other", writeTs({}));
    open();
    presenter->setCurrentTranslationIndex(builtInCount);
    // Compared by address after the rename: the entry has to keep its model, as one read anew from
    // the file would lack the unsaved edit.
    QAbstractItemModel* shown = presenter->currentTranslation();
    edit(1, "Unsaved", false);

    js("editor.rename('mine', 'Zulu')");
    EXPECT_EQ(titles(), builtInTitles + QStringList({"Other", "Zulu"}));
    // "Zulu" sorts after "Other", so the entry moves from index 5 to 6 and the current index
    // follows it.
    EXPECT_EQ(presenter->currentTranslationIndex(), builtInCount + 1);
    EXPECT_EQ(manager->userTranslations(), QStringList({"Other", "Zulu"}));
    EXPECT_EQ(presenter->currentTranslation(), shown);
    EXPECT_EQ(row(1).value("translation").toString(), "Unsaved");
    EXPECT_TRUE(row(1).value("modified").toBool());
}

TEST_F(TranslationEditor, RenameRefusedByTheFileSystemChangesNothing)
{
    writeUserFile("Mine", writeTs({}));
    open();
    // The list was read on opening and still names "Mine", so the rename gets as far as the file
    // system and fails there.
    QFile::remove(userFile("Mine"));
    EXPECT_EQ(
        jsError("editor.rename('Mine', 'Gone')"),
        QString("Can't rename \"%1\" to \"%2\": Source file does not exist.").arg(userFile("Mine"), userFile("Gone")));
    // The list is changed only once the file has been moved, so the entry keeps its old name.
    EXPECT_EQ(titles(), builtInTitles + QStringList{"Mine"});
    EXPECT_EQ(presenter->currentTranslationIndex(), 0);
}

TEST_F(TranslationEditor, DeletingRemovesTheFileAndKeepsAnEntryCurrent)
{
    for (const QString name : {"A", "B", "C"})
        writeUserFile(name, writeTs({}));
    open();
    // Index 0 is current after opening, the embedded English.
    EXPECT_EQ(jsError("editor.deleteTranslation()"), "Can't delete embedded translation");

    QStringList signalled;
    QObject::connect(presenter.get(), &TranslationsPresenter::currentTranslationIndexChanged,
                     [&signalled] { signalled.append("index"); });
    QObject::connect(presenter.get(), &TranslationsPresenter::translationsChanged,
                     [&signalled] { signalled.append("list"); });
    // Index 6 is "B", the middle one of the three, so an entry follows it after the deletion.
    presenter->setCurrentTranslationIndex(builtInCount + 1);
    js("editor.deleteTranslation()");
    EXPECT_FALSE(QFile::exists(userFile("B")));
    EXPECT_EQ(titles(), builtInTitles + QStringList({"A", "C"}));
    EXPECT_EQ(presenter->currentTranslationIndex(), builtInCount + 1) << "the next one, C";
    // The first "index" comes from choosing "B" above. Deleting sends the second although the
    // number stays 6, because it now stands for "C", and then sends "list".
    EXPECT_EQ(signalled, QStringList({"index", "index", "list"}));

    // Deletes "C", the last entry. Index 6 would then lie past the end, so the current one becomes
    // 5.
    js("editor.deleteTranslation()");
    EXPECT_EQ(titles(), builtInTitles + QStringList{"A"});
    EXPECT_EQ(presenter->currentTranslationIndex(), builtInCount) << "the new last one, A";

    // With the file already gone the removal fails, and "A" has to stay in the list.
    QFile::remove(userFile("A"));
    EXPECT_EQ(jsError("editor.deleteTranslation()"),
              QString("Unable to delete translation at \"%1\": No such file or directory").arg(userFile("A")));
    EXPECT_EQ(titles(), builtInTitles + QStringList{"A"});
}

TEST_F(TranslationEditor, TranslationPathOnlyOfAUserTranslation)
{
    writeUserFile("Mine", writeTs({}));
    open();
    EXPECT_EQ(jsError("editor.translationPath()"), "Can't get the path of embedded translation");
    presenter->setCurrentTranslationIndex(builtInCount);
    EXPECT_EQ(js("editor.translationPath()").toString(), userFile("Mine"));
}

TEST_F(TranslationEditor, SavingWritesTheEditsAndClearsModified)
{
    open();
    js("editor.clone('English', 'Mine')");
    // The clone is current, but its messages have not been asked for yet, so there is nothing to
    // save. The next call of currentTranslation() makes them.
    EXPECT_EQ(jsError("editor.saveEditing()"),
              "The translation is not ready to be saved, please report this to support.");
    // Called for its effect and not for its result: the messages have to be there before they can
    // be edited and saved.
    presenter->currentTranslation();
    edit(0, "Erste", true);
    EXPECT_EQ(modifiedRows(), 1);
    QSignalSpy rowsChanged(presenter->currentTranslation(), &QAbstractItemModel::dataChanged);
    js("editor.saveEditing()");
    EXPECT_EQ(readUserFile("Mine").value(firstContext).value(firstKey), (TranslationEntry{"Erste", true}));
    EXPECT_EQ(modifiedRows(), 0);
    // Clearing the flag of the one edited row is announced once, and the unchanged rows send
    // nothing.
    EXPECT_EQ(rowsChanged.size(), 1);

    presenter->setCurrentTranslationIndex(0);
    // Makes the messages of the embedded translation ready, so that the refusal below is due to
    // its being embedded and not to missing messages.
    presenter->currentTranslation();
    EXPECT_EQ(jsError("editor.saveEditing()"), "Can't save embedded translation, please report this to support.");
}

TEST_F(TranslationEditor, AFailedSaveKeepsTheEditsModifiedAndRaisesTheWriteError)
{
    writeUserFile("Mine", writeTs({}));
    open();
    presenter->setCurrentTranslationIndex(builtInCount);
    edit(0, "Erste", true);
    // The file has to go before a directory of the same name can be made; opening that for writing
    // then fails.
    QFile::remove(userFile("Mine"));
    QDir().mkpath(userFile("Mine"));
    EXPECT_EQ(jsError("editor.saveEditing()"), "Can't open the file: " + userFile("Mine") + ": Is a directory");
    // The flag has to outlast the failed write, or the edit would pass for saved.
    EXPECT_EQ(modifiedRows(), 1);
}

TEST_F(TranslationEditor, CancellingShowsTheTextsLastSaved)
{
    writeUserFile("Mine", writeTs({}));
    open();
    presenter->setCurrentTranslationIndex(builtInCount);
    edit(0, "Erste", true);
    js("editor.saveEditing()");
    // Two edits after the save: one changes the saved row again, the other a row that was never
    // saved. Cancelling has to bring back "Erste" for the first and the empty text for the second.
    edit(0, "Andere", false);
    edit(1, "Zweite", true);
    QSignalSpy indexChanged(presenter.get(), &TranslationsPresenter::currentTranslationIndexChanged);
    js("editor.cancelEditing()");
    // The signal is sent although "Mine" is still the current translation, as the checks of its
    // rows below show.
    EXPECT_EQ(indexChanged.size(), 1);
    EXPECT_EQ(row(0).value("translation").toString(), "Erste");
    EXPECT_TRUE(row(0).value("ok").toBool());
    EXPECT_EQ(row(1).value("translation").toString(), "");
    EXPECT_EQ(modifiedRows(), 0);
}

TEST_F(TranslationEditor, UpdatingAMessageTheTranslationLacksOnlyAnnounces)
{
    open();
    presenter->currentTranslation();
    QSignalSpy updated(presenter.get(), &TranslationsPresenter::currentTranslationUpdated);
    // No message has this key, so the update changes nothing, raises no error and is still
    // announced.
    js("editor.updateCurrentTranslationItem('No Such Context', 'No such text', 'x', '', true)");
    EXPECT_EQ(updated.size(), 1);
    EXPECT_EQ(modifiedRows(), 0);
}

TEST_F(TranslationEditor, MergingTakesTheFileTextsAsUnsavedEdits)
{
    // The first two messages, in the first two contexts or both in the first.
    const auto firstMessages = [this](const TranslationEntry& first, const TranslationEntry& second) {
        tsdata data{{firstContext, {{firstKey, first}}}};
        // The second message is the next one of the first context or, if that has only one, the
        // first of the next context. In both cases the two are rows 0 and 1, which the checks
        // below read.
        if (reference.first().size() > 1)
            data[firstContext].insert(std::next(reference.first().cbegin()).key(), second);
        else
            data[std::next(reference.cbegin()).key()].insert(std::next(reference.cbegin())->firstKey(), second);
        return data;
    };
    writeUserFile("Mine", writeTs(firstMessages({"Fertig", true}, {"Halb", false})));
    const QString file = appDataLocation() + "/other.ts";
    // Nothing here can be taken: "Neu" is unfinished and "Fertig" is finished, and "Halb" is the
    // same on both sides.
    aux::writeWholeFile(file, writeTs(firstMessages({"Neu", false}, {"Halb", false})));
    open();
    EXPECT_EQ(jsError(QString("editor.mergeTranslation('%1')").arg(file)), "Can't merge into embedded translation");
    presenter->setCurrentTranslationIndex(builtInCount);
    // "Mine" is current, but its messages have not been made yet; currentTranslation() below does
    // that, and the same call then succeeds.
    EXPECT_EQ(jsError(QString("editor.mergeTranslation('%1')").arg(file)),
              "The translation is not ready to be merged, please report this to support.");

    presenter->currentTranslation();
    js(QString("editor.mergeTranslation('%1')").arg(file));
    EXPECT_EQ(row(0).value("translation").toString(), "Fertig") << "a finished text is not undone";
    EXPECT_EQ(row(1).value("translation").toString(), "Halb");
    EXPECT_EQ(modifiedRows(), 0) << "nothing differed that could be taken";

    // "Ganz" is finished and replaces the unfinished "Halb", while "Fertig" is the same on both
    // sides, so one row becomes modified.
    aux::writeWholeFile(file, writeTs(firstMessages({"Fertig", true}, {"Ganz", true})));
    js(QString("editor.mergeTranslation('%1')").arg(file));
    EXPECT_EQ(row(1).value("translation").toString(), "Ganz");
    EXPECT_EQ(modifiedRows(), 1);
    EXPECT_EQ(readUserFile("Mine"), firstMessages({"Fertig", true}, {"Halb", false})) << "nothing written";

    // Well-formed XML with a different root element, so it is refused for its format and not as a
    // parse error.
    aux::writeWholeFile(file, "<html/>");
    EXPECT_EQ(jsError(QString("editor.mergeTranslation('%1')").arg(file)), "The translation file has incorrect format");
    // The refused file leaves the rows alone: the one modified by the merge before is still so.
    EXPECT_EQ(modifiedRows(), 1);
}

TEST_F(TranslationEditor, ARefusalCalledFromCppIsThrown)
{
    // This presenter is never handed to a JavaScript engine, so there is none to raise the error
    // in and it arrives as a C++ exception. Its current entry is the embedded English, which can't
    // be deleted.
    TranslationsPresenter unpublished(manager);
    EXPECT_THROW(unpublished.deleteTranslation(), std::runtime_error);
}

} // namespace
