/*
 * Checks that opening a folder hands its file URL to the desktop, or in scripted mode only adds an
 * entry to the DialogScript calls. A recorder registered as the handler for file URLs catches what
 * would otherwise reach the desktop.
 */
#include "application/Basics/FileBrowser.h"

#include "application/Basics/DialogScript.h"

#include <QDesktopServices>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Qt calls the handler by its name through the meta-object, so this has to stay a slot named
    // as in setUrlHandler.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

TEST(FileBrowser, OpensTheFolderItself)
{
    DialogScript::instance().setScripted(false);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    aux::openFolder("/data/Quillmoor/Folvane/logs");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(recorder.opened, QList<QUrl>({QUrl::fromLocalFile("/data/Quillmoor/Folvane/logs")}));
}

TEST(FileBrowser, ScriptedModeRecordsTheFolderAndOpensNothing)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    aux::openFolder("/data/logs");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_TRUE(recorder.opened.isEmpty());
    const QVariantMap call = DialogScript::instance().calls().last().toMap();
    EXPECT_EQ(call["kind"].toString(), "reveal");
    EXPECT_EQ(call["path"].toString(), "/data/logs");
}

#include "FileBrowserTest.moc"
