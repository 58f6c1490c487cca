/*
 * Builds small PDFs with Separation colour spaces, feeds them to the service layer as source or
 * mark resources, and checks which colorant names the colour manager reports and which colours it
 * makes from them. The fixture installs a working document and then starts the MuPDF-backed
 * services, so files have to be opened and marks added after its setup. The collected names are
 * kept between questions. A change to the marks or a notice about the sources makes the manager
 * collect again, and a fake document counts its reads to show when that happens.
 */
#include "PDF/Objects/ColorManager.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFDocumentColorManager.h"
#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Objects/Services.h"
#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "app/model/TypeRegistration.h"
#include "app/model/marks/ColorBarParameters.h"
#include "app/model/marks/CustomMarkParameters.h"
#include "app/model/marks/MarksList.h"
#include "basics/MessageDispatcher.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/PDF/Objects/FakeEngine.h"
#include "tests/PDF/Objects/MuPDFServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QUndoStack>

using namespace pdf;
using Names = std::set<std::string>;

namespace {

// One page whose resources name Separation colour spaces of the given colorants.
QByteArray pdfWithSeparations(const std::vector<std::string>& colorants)
{
    // The running index keeps the resource keys apart: {"Gold", "All"} becomes /CS0 for Gold and
    // /CS1 for All, where one shared key would leave a dictionary with duplicates. Colorants are
    // written as raw PDF names, so pass them without spaces or delimiters.
    std::string spaces;
    int index = 0;
    for (const std::string& colorant : colorants)
        spaces += "/CS" + std::to_string(index++) + " [/Separation /" + colorant +
                  " /DeviceCMYK << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 0.2 0.8 0.1] /N 1 >>] ";
    return mupdf::test::buildPdf(
        mupdf::test::pageTree({"/MediaBox [0 0 200 100] /Resources << /ColorSpace << " + spaces + ">> >>"}));
}

class ColorManagerTest : public pdf::test::MuPDFServices
{
protected:
    void SetUp() override
    {
        app::model::registerMetaTypes();
        document = std::make_shared<app::model::FVDocument>(toolbox::qt::model::UndoStackPtr(new QUndoStack));
        // The hook reads the member when it is called, so it follows a later change of the
        // fixture's document. It is set before the base setup runs, so services started there can
        // already ask for the document.
        ServiceHooks::instance().workingDocument = [this] { return document; };
        MuPDFServices::SetUp();
    }

    ColorManager& colors() { return *Services::colorManager(); }

    void addResource(eResourceType type, const QString& name, const std::vector<std::string>& colorants)
    {
        // The file has to be on disk in the folder of its type before the file manager is given
        // the path.
        const QString path = resourceDirectory(type) + QDir::separator() + name;
        pdf::test::writeFile(path, pdfWithSeparations(colorants));
        Services::fileManager()->addResourceFile(path, type);
    }

    template <typename Mark>
    std::shared_ptr<Mark> addMark(const QString& image, bool enabled)
    {
        const auto marks = app::model::getDocumentModel(document.get())->marksList();
        // The list makes marks from a class name and the new one is fetched from the last
        // position, so this relies on append adding at the end. The check is not an ASSERT because
        // those cannot be used in a function that returns a value.
        EXPECT_TRUE(marks->append(QString::fromLatin1(Mark::staticMetaObject.className())));
        auto mark = std::dynamic_pointer_cast<Mark>(marks->at(marks->count() - 1));
        mark->set_image(image);
        mark->set_enabled(enabled);
        return mark;
    }

    std::shared_ptr<app::model::FVDocument> document;
};

// A document whose colour manager announces a source change while it is being read.
class InterruptingDocument : public pdf::test::FakeDocument
{
public:
    InterruptingDocument()
        : FakeDocument({})
    {
    }

    IPDFDocumentColorManagerPtr getColorManager() override;

    // Calls of getColorManager() so far, which tells how often a collection has read this
    // document.
    int reads = 0;
};

class OneSpotColor : public IPDFDocumentColorManager
{
public:
    std::vector<ColorSpacePtr> separationColors() const override
    {
        return {ColorUtility::csSeparationWithTargetColor("Gold", ColorUtility::fromCMYK(0, 0.2f, 0.8f, 0.1f))};
    }
};

IPDFDocumentColorManagerPtr InterruptingDocument::getColorManager()
{
    // Only the first read sends the notice: it sees 0, later ones see 1 or more. The count goes up
    // before publishing, so a read caused by the notice itself would not publish again. A notice
    // on each read would leave the names out of date forever.
    if (reads++ == 0)
        MessageDispatcher::instance().publish("pdf::SourceManager::SourcePDFsChanged", nullptr, QVariant());
    return std::make_shared<OneSpotColor>();
}

} // namespace

TEST_F(ColorManagerTest, CollectsTheSourceAndTheResourcesOfEnabledMarks)
{
    pdf::test::writeFile(QDir::tempPath() + "/source.pdf", pdfWithSeparations({"Gold", "All"}));
    Services::fileManager()->openSourceFile(QDir::tempPath() + "/source.pdf");
    addResource(eResourceType::CustomMark, "Silver.pdf", {"Silver", "None"});
    addResource(eResourceType::ColorBar, "Bronze.pdf", {"Bronze"});
    addMark<app::model::CustomMarkParameters>("Silver.pdf", true);
    const auto colorBar = addMark<app::model::ColorBarParameters>("Bronze.pdf", false);
    addMark<app::model::CustomMarkParameters>("Not loaded.pdf", true);

    // With true the special names All and None are left out, with false they are included. Bronze
    // is missing from both because its mark is disabled, and the mark whose image was not added as
    // a resource contributes nothing and raises no error.
    EXPECT_EQ(colors().colorNames(true), (Names{"Gold", "Silver"}));
    EXPECT_EQ(colors().colorNames(false), (Names{"All", "Gold", "None", "Silver"}));

    // The marks listener delivers on the next turn of the event loop.
    colorBar->set_enabled(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(colors().colorNames(true), (Names{"Bronze", "Gold", "Silver"}));

    // Both enabled marks with a loaded image now name Silver.pdf, so Bronze drops out although its
    // file is still registered.
    colorBar->set_image("Silver.pdf");
    QCoreApplication::processEvents();
    EXPECT_EQ(colors().colorNames(true), (Names{"Gold", "Silver"}));
}

TEST_F(ColorManagerTest, NamesBecomeColours)
{
    pdf::test::writeFile(QDir::tempPath() + "/source.pdf", pdfWithSeparations({"Gold"}));
    Services::fileManager()->openSourceFile(QDir::tempPath() + "/source.pdf");

    // The empty name and the null colour's text give a null pointer, whereas an unknown colorant
    // further down throws.
    EXPECT_FALSE(colors().colorFromName(""));
    EXPECT_FALSE(colors().colorFromName("$Null"));
    const ColorPtr black = colors().colorFromName("$Cmyk::Black");
    ASSERT_TRUE(black);
    EXPECT_EQ(black->components(), (std::vector<float>{0, 0, 0, 1}));
    EXPECT_EQ(colors().colorFromName("$Separation::All")->colorSpace()->info()->separationName(), "All");

    const ColorPtr gold = colors().colorFromName("Gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->components(), std::vector<float>{1.0f});
    EXPECT_EQ(gold->colorSpace()->info()->separationName(), "Gold");
    // Asking twice gives the same space object but a new colour object, so changing one returned
    // colour leaves the other alone.
    EXPECT_EQ(colors().colorFromName("Gold")->colorSpace(), gold->colorSpace());
    EXPECT_NE(colors().colorFromName("Gold"), gold);

    try {
        colors().colorFromName("Copper");
        FAIL() << "an unknown colorant became a colour";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Color name doesn't represent Standard or known Separation color: Copper");
    }
}

TEST_F(ColorManagerTest, NoticeDuringACollectionIsNotLost)
{
    auto source = std::make_shared<InterruptingDocument>();
    // The fake goes straight into the file manager, so no file of this name has to exist.
    FileManager::sPDFFile entry;
    entry.document = source;
    Services::fileManager()->addFile("interrupting.pdf", entry);

    // The notice arrives during this first question, which still answers with what it collected.
    EXPECT_EQ(colors().colorNames(true), Names{"Gold"});
    EXPECT_EQ(source->reads, 1);
    // The notice came in while collecting: the next question collects again, the one after does not.
    colors().colorNames(true);
    EXPECT_EQ(source->reads, 2);
    colors().colorNames(true);
    EXPECT_EQ(source->reads, 2);
}
