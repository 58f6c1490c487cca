// The texts of the views come out under their own translation contexts.
#include "tests/UserInterface/Fixture/WindowTest.h"
#include "tests/UserInterface/Views/ViewItems.h"

#include "application/TestServer/ItemInput.h"

#include <QQuickItem>
#include <QTest>

namespace interface_test {
namespace {

class ViewTexts : public WindowTest
{
protected:
    static bool shows(const QString& text)
    {
        return QTest::qWaitFor([&] { return findItemShowing(text) != nullptr; });
    }
};

TEST_F(ViewTexts, EachViewTranslatesInItsContext)
{
    ProgramStart options;
    options.taggedTexts = true;
    start(options);
    EXPECT_TRUE(shows("[Welcome Page]Drop PDF file here"));
    EXPECT_TRUE(shows("[Welcome Page]Need Acrobat Plugin?"));
    spix::clickItem(item("welcomeInstaller"));
    EXPECT_TRUE(shows("[Installer]Acrobat plugin installer"));
    EXPECT_TRUE(shows("[Installer]Update Installation"));

    findItem("content")->setProperty("batchMode", true);
    EXPECT_TRUE(shows("[Batch]Batch Imposition"));
    EXPECT_TRUE(shows("[Batch]Start Processing"));
    EXPECT_TRUE(shows("[Batch]Drag and drop source PDF files here."));
    QMetaObject::invokeMethod(findItem("content"), "exitAllModes");

    findItem("content")->setProperty("hotFolders", true);
    EXPECT_TRUE(shows("[Hot Folders]Hot Folders"));
    EXPECT_TRUE(shows("[Hot Folders]Monitor Folders"));
    EXPECT_TRUE(shows("[Hot Folders]Right click here to add a hot folder"));
}

} // namespace
} // namespace interface_test
