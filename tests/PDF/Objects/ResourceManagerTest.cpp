/*
 * Tests how mark files are loaded from one folder per kind, when that happens and what is
 * announced or reported on the way. Each test writes files into the resource folders, calls init()
 * on the resource manager, and then asks the file manager what was loaded. The fixture records the
 * published kinds and the reported errors in two vectors. In a command-line run loading waits for
 * the first lookup of resource files, while in the interface mode init() loads at once and later
 * changes to the folders are picked up.
 */
#include "PDF/Objects/ResourceManager.h"
#include "PDF/Objects/ColorManager.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Objects/Services.h"
#include "basics/MessageDispatcher.h"
#include "tests/PDF/Objects/Eventually.h"
#include "tests/PDF/Objects/MuPDFServices.h"
#include "tests/support/QStringPrinting.h"
#include "toolbox/error/event.h"

#include <QDir>

using namespace pdf;
using pdf::test::builtInFile;
using pdf::test::eventually;
using pdf::test::writeFile;

namespace {

class ResourceManagerTest : public pdf::test::MuPDFServices
{
protected:
    void SetUp() override
    {
        // The base class sets up first; the recorders are added afterwards, but before a test
        // calls init(), so they see whatever init() triggers.
        MuPDFServices::SetUp();
        MessageDispatcher::instance().registerListener(
            "pdf::ResourceManager::ResourcesChanged",
            [this](MessageDispatcher::SenderPtr, const QVariant& kind) { published.push_back(kind.toInt()); });
        toolbox::error::dispatcher::instance().addCourier(
            [this](const toolbox::error::event& event) { reported.push_back(event); });
    }

    // Takes the folder from resourceDirectory(), the function that also names the folders for
    // rescanning, so test files land where the manager looks.
    static QString markPath(eResourceType type, const QString& name)
    {
        return resourceDirectory(type) + QDir::separator() + name;
    }

    // The name and the content are independent: a built-in PDF can be stored under a hidden name
    // or a wrong suffix. The result is the path of the written file.
    static QString addMark(eResourceType type, const QString& name, const char* builtIn = ":/Star Targets/Star.pdf")
    {
        return writeFile(markPath(type, name), builtInFile(builtIn));
    }

    // Calling this is itself a lookup and makes a command-line run load the folders. Sorting keeps
    // the expectations free of the order in which files were read.
    static QStringList loadedNames(eResourceType type)
    {
        QStringList names;
        for (const FileManager::sPDFFile& file : Services::fileManager()->resourceFiles(type))
            names << file.fileName;
        names.sort();
        return names;
    }

    // Kinds in the order they were announced, as numbers: star targets 0, bull eyes 1, colour bars
    // 2, custom marks 3.
    std::vector<int> published;
    std::vector<toolbox::error::event> reported;
};

} // namespace

// A command-line run loads the folders when a lookup first needs them.
TEST_F(ResourceManagerTest, FirstLookupLoadsEveryFolderInKindOrderWithThePlaceholders)
{
    addMark(eResourceType::StarTarget, "Star.pdf");
    addMark(eResourceType::StarTarget, "Big Star.pdf");
    Services::resourceManager()->init();
    EXPECT_TRUE(published.empty());
    // Asking for source documents must not count as a lookup of marks, so nothing has been
    // published after it.
    EXPECT_TRUE(Services::fileManager()->sourceDocuments().isEmpty());
    EXPECT_TRUE(published.empty());

    EXPECT_EQ(loadedNames(eResourceType::StarTarget), (QStringList{"Big Star.pdf", "Star.pdf"}));
    // Asking for star targets alone loads all four kinds, and kinds with empty folders are
    // announced too.
    EXPECT_EQ(published, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(loadedNames(eResourceType::StarTarget), (QStringList{"Big Star.pdf", "Star.pdf"}));
    // The second lookup added no duplicates. The count is the two star targets; placeholders are
    // asked for separately and are not part of it.
    EXPECT_EQ(Services::fileManager()->files().size(), 2);
    for (eResourceType type :
         {eResourceType::StarTarget, eResourceType::BullEye, eResourceType::ColorBar, eResourceType::CustomMark})
        EXPECT_TRUE(Services::fileManager()->placeholderFile(type));
    EXPECT_TRUE(reported.empty());

    // init() works once per manager; a repeated call is an error and not a reload.
    EXPECT_THROW(Services::resourceManager()->init(), std::runtime_error);
}

TEST_F(ResourceManagerTest, ColoursOfAJobWithoutMarkFilesLoadNoFolder)
{
    addMark(eResourceType::StarTarget, "Star.pdf");
    Services::resourceManager()->init();
    // The result is ignored, because the point is that asking for colours leaves the folders
    // unread.
    Services::colorManager()->colorNames(false);
    EXPECT_TRUE(published.empty());
}

TEST_F(ResourceManagerTest, OnlyVisiblePdfFilesCountWhateverTheSuffixCase)
{
    addMark(eResourceType::BullEye, "Upper.PDF", ":/Bull Eyes/BullEye.pdf");
    addMark(eResourceType::BullEye, ".hidden.pdf", ":/Bull Eyes/BullEye.pdf");
    // The content is a valid PDF, so the file is left out because of its name, not because it
    // fails to load.
    addMark(eResourceType::BullEye, "notes.txt", ":/Bull Eyes/BullEye.pdf");
    Services::resourceManager()->init();
    EXPECT_EQ(loadedNames(eResourceType::BullEye), QStringList{"Upper.PDF"});
}

// Where the user's folder of a kind cannot be made, its built-in files are read,
// and a sheet finds them by the path they were loaded from.
TEST_F(ResourceManagerTest, AKindReadFromItsBuiltInFilesIsFoundByName)
{
    MarkFolders folders = userMarkFolders();
    // Just this kind is redirected; the others keep the user's folders.
    folders[eResourceType::ColorBar] = builtInMarkFolder(eResourceType::ColorBar);
    Services::resourceManager()->init(folders);

    // The lookup ignores case: Default.PDF finds default.pdf, and the path below keeps the
    // spelling of the real file.
    const FileManager::sPDFFilePtr bar =
        Services::fileManager()->findResourceFile(eResourceType::ColorBar, "Default.PDF");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->path, ":/Color Bars/default.pdf");
    EXPECT_TRUE(bar->document);
    const FileManager::sPDFFilePtr byPath = Services::fileManager()->findResourceFileByPath(bar->path);
    ASSERT_TRUE(byPath);
    // Both lookups lead to the same document, so finding a file by path does not load it a second
    // time.
    EXPECT_EQ(byPath->document, bar->document);
    EXPECT_TRUE(reported.empty());
}

class InterfaceResourceManagerTest : public ResourceManagerTest
{
protected:
    // Set in the constructor because GoogleTest runs it before SetUp(), so the mode is in place
    // when the base class prepares the services.
    InterfaceResourceManagerTest() { runMode = ServiceHooks::eRunMode::AcrobatInterface; }
};

// Only the interface watches the folders: a command-line run has no event loop.
TEST_F(InterfaceResourceManagerTest, FileAddedLaterIsPickedUpAndDeletedOnesStay)
{
    const QString first = addMark(eResourceType::ColorBar, "default.pdf", ":/Color Bars/default.pdf");
    Services::resourceManager()->init();
    // Drops the announcements made by init(), so the entries that follow come from the change to
    // the folder.
    published.clear();

    addMark(eResourceType::ColorBar, "second.pdf", ":/Color Bars/default.pdf");
    // The change arrives through the event loop some time after the write, so the test waits for
    // the state instead of checking at once.
    ASSERT_TRUE(eventually([] { return loadedNames(eResourceType::ColorBar).size() == 2; }));
    EXPECT_EQ(published.at(0), 2);

    published.clear();
    QFile::remove(first);
    ASSERT_TRUE(eventually([this] { return !published.empty(); }));
    // Removing the file causes an announcement, yet its entry stays in the list along with the
    // other one.
    EXPECT_EQ(loadedNames(eResourceType::ColorBar), (QStringList{"default.pdf", "second.pdf"}));
}

TEST_F(ResourceManagerTest, BrokenFileIsReportedOnceAndTheRestStillLoads)
{
    const QString broken = writeFile(markPath(eResourceType::CustomMark, "broken.pdf"), "%PDF-1.4 nothing else");
    addMark(eResourceType::CustomMark, "Approved.pdf", ":/Custom Marks/Approved.pdf");
    Services::resourceManager()->init();
    // The broken file has not been opened yet; the lookup on the next line opens it and causes the
    // report.
    EXPECT_TRUE(reported.empty());

    EXPECT_EQ(loadedNames(eResourceType::CustomMark), QStringList{"Approved.pdf"});
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].message(), "System file '" + broken.toStdString() + "' failed to load");
    EXPECT_FALSE(reported[0].description().empty());
    EXPECT_EQ(reported[0].eventType(), toolbox::error::event::show | toolbox::error::event::warning);
    // The text is the full signature of the loading method, so renaming it or changing its
    // parameters breaks this check.
    EXPECT_EQ(reported[0].where().function,
              "void pdf::ResourceManager::loadSingleResource(const QString &, pdf::eResourceType)");

    // The file is still broken and still in the folder, but a rescan does not report it again.
    Services::resourceManager()->rescanDirectory(resourceDirectory(eResourceType::CustomMark));
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(published.back(), 3);
}

// The interface alerts no warnings: it shows the user an error naming the file.
TEST_F(InterfaceResourceManagerTest, ABrokenFileIsAnErrorShownToTheUser)
{
    const QString broken = writeFile(markPath(eResourceType::ColorBar, "broken.pdf"), "%PDF-1.4 nothing else");
    Services::resourceManager()->init();

    // At once: the folders' list in the interface shows what was loaded.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].message(), "System file '" + broken.toStdString() + "' failed to load");
    EXPECT_EQ(reported[0].eventType(), toolbox::error::event::show);
}

TEST(ResourceFolders, FoldersLiveBelowTheApplicationDataImages)
{
    EXPECT_TRUE(resourceDirectory(eResourceType::CustomMark).endsWith("images/Custom Marks"));
    EXPECT_TRUE(resourceDirectory(eResourceType::StarTarget).startsWith(resourcesRootDirectory()));
    EXPECT_EQ(resourceDirectoryName(eResourceType::ColorBar), "Color Bars");
    try {
        // The kinds run from 0 to 3, so 4 is the first value without a folder and must throw
        // instead of giving an empty name.
        resourceDirectoryName(static_cast<eResourceType>(4));
        FAIL() << "kind 4 has a folder";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Unknow resource type passed to pdf::resourceDirectoryName().");
    }
}
