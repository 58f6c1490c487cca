// The mark image lists of `app`: folder files and images the marks use.
#include "tests/UserInterface/AppFixture.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/support/QStringPrinting.h"

#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Objects/ResourceManager.h"
#include "PDF/Objects/Services.h"
#include "UserInterface/ResourceList.h"
#include "app/model/marks/MarksList.h"
#include "basics/MessageDispatcher.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {

using interface_test::AppTest;
using pdf::eResourceType;

class ResourceLists : public AppTest
{
protected:
    // A one-page PDF in the kind's folder, not yet loaded.
    static QString addFolderFile(eResourceType kind, const QString& name)
    {
        const QString folder = pdf::resourceDirectory(kind);
        QDir().mkpath(folder);
        const QString path = folder + "/" + name;
        // The file is flushed and closed when the function returns, so its content is complete
        // before a caller loads it.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mupdf::test::buildPdf(mupdf::test::pageTree({"/MediaBox [0 0 20 20]"})));
        return path;
    }

    static void rescan(eResourceType kind)
    {
        // A file written to the folder is not seen until this scan has run.
        pdf::Services::resourceManager()->rescanDirectory(pdf::resourceDirectory(kind));
    }

    // A mark of the class drawing the image, last in the working document's list.
    void addMark(const char* className, const QString& image)
    {
        // The mark is made from its class name. It goes to the end of the list, which is why
        // last() below is the new one.
        ASSERT_TRUE(model().marksList()->append(QString::fromLatin1(className)));
        model().marksList()->get_itemsRaw().last()->setProperty("image", image);
    }

    QStringList items(const char* list) { return js(QString("app.%1.items").arg(list)).toStringList(); }
};

TEST_F(ResourceLists, FolderFilesAndMarkImagesAreListedOnceIgnoringCase)
{
    // Sorted with regard to case, "B.pdf" would come before "a.pdf". The name a.pdf is both in the
    // folder and on a mark and must appear once; C.pdf is known from a mark alone.
    addFolderFile(eResourceType::StarTarget, "B.pdf");
    addFolderFile(eResourceType::StarTarget, "a.pdf");
    rescan(eResourceType::StarTarget);
    addMark("app::model::StarTargetParameters", "a.pdf");
    addMark("app::model::StarTargetParameters", "C.pdf");
    addMark("app::model::BullEyeParameters", "eye.pdf");

    EXPECT_EQ(items("starTargetImages"), QStringList({"a.pdf", "B.pdf", "C.pdf"}));
    // An image counts for the kind of mark that uses it, so eye.pdf is missing from the custom
    // marks' list.
    EXPECT_TRUE(items("bullEyeImages").contains("eye.pdf"));
    EXPECT_FALSE(items("customMarkImages").contains("eye.pdf"));
    EXPECT_EQ(js("app.starTargetImages.indexOf('B.pdf')").toInt(), 1);
    // Sorting ignores case, but the lookup does not: "A.pdf" is not found although "a.pdf" is at
    // index 0.
    EXPECT_EQ(js("app.starTargetImages.indexOf('A.pdf')").toInt(), -1);
}

TEST_F(ResourceLists, OnlyTheirOwnKindsFolderChangeOrAMarksChangeRebuildsThem)
{
    QObject* stars = app().starTargetImages();
    QSignalSpy starsChanged(stars, SIGNAL(itemsChanged()));
    // This read builds the list without announcing a change: the count is still 0 further down.
    EXPECT_TRUE(items("starTargetImages").isEmpty());

    const QString resourcesChanged = "pdf::ResourceManager::ResourcesChanged";
    // The value sent is the kind of resource whose folder changed. Kind 2 is not the star
    // targets', so their list stays quiet.
    MessageDispatcher::instance().publish(resourcesChanged, nullptr, 2);
    EXPECT_EQ(starsChanged.size(), 0);
    // Text that is not a number converts to 0, which is the kind this list answers to.
    MessageDispatcher::instance().publish(resourcesChanged, nullptr, "not a kind"); // counts as 0
    EXPECT_EQ(starsChanged.size(), 1);

    QList<QSignalSpy*> every;
    for (QObject* list :
         {app().starTargetImages(), app().bullEyeImages(), app().colorBarImages(), app().customMarkImages()})
        every.append(new QSignalSpy(list, SIGNAL(itemsChanged())));
    addMark("app::model::CustomMarkParameters", "logo.pdf");
    for (QSignalSpy* spy : every) {
        // At least one and not exactly one, because addMark changes the marks twice, by appending
        // the mark and by setting its image. A marks change names no kind, so all four lists
        // answer it.
        EXPECT_GE(spy->size(), 1);
        delete spy;
    }
    EXPECT_TRUE(items("customMarkImages").contains("logo.pdf"));
}

TEST_F(ResourceLists, AnEmptyListIsBuiltAgainAtEveryRead)
{
    // This first read finds nothing. If the empty result were kept, the file loaded next would
    // stay unseen, as no message tells the list about it.
    EXPECT_TRUE(items("starTargetImages").isEmpty());
    // Loaded without any announcement: only a list that kept nothing sees it.
    pdf::ResourceManager::loadSingleResource(addFolderFile(eResourceType::StarTarget, "late.pdf"),
                                             eResourceType::StarTarget);
    EXPECT_EQ(items("starTargetImages"), QStringList{"late.pdf"});
}

} // namespace
