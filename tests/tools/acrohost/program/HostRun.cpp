/*
 * Lays out plug-in copies for the tests, runs the host program on them and collects what it
 * printed. The host and the scripted peer are separate processes, so a test reaches the peer
 * through two files in the temporary folder, whose paths runHost passes on in the environment. A
 * script must therefore be written before runHost is called, and the replies read after it
 * returns.
 */
#include "tests/tools/acrohost/program/HostRun.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace acrohost::program_test {
namespace {

// Inside the test's own temporary folder, which goes with the test.
QString newFolder()
{
    // Counts up within the process, giving layout1, layout2 and so on, so one test can lay out
    // several copies without a clash.
    static int count = 0;
    const QString folder = QDir::temp().filePath(QStringLiteral("layout%1").arg(++count));
    QDir().mkpath(folder);
    return folder;
}

QString copyPlugin(const QString& folder)
{
    QDir().mkpath(folder);
    const QString copy = folder + "/Folvane.acroplugin";
    // QFile::copy does not overwrite, so the folder must not hold a copy yet.
    EXPECT_TRUE(QFile::copy(ACROPLUGIN_FILE, copy));
    return copy;
}

QString peerFile(const char* name)
{
    return QDir::temp().filePath(name);
}

// The host's own limit, which ends a run that hangs.
int hostTimeoutSeconds(const QStringList& arguments)
{
    const int option = arguments.indexOf("--timeout");
    // Without the option, or with no value after it, 60 is assumed. A value that is no number,
    // such as "soon", counts as 0.
    return option >= 0 && option + 1 < arguments.size() ? arguments[option + 1].toInt() : 60;
}

} // namespace

HostRun runHost(const QStringList& arguments)
{
    QProcess host;
    // Starts from the test's own environment, so that the host sees the same home and temporary
    // folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FOLVANE_PEER_SCRIPT", peerFile("peer-script.txt"));
    environment.insert("FOLVANE_PEER_REPLIES", peerFile("peer-replies.txt"));
    host.setProcessEnvironment(environment);
    host.start(ACROHOST_PROGRAM, arguments);
    // In milliseconds: "--timeout 1" allows (1 + 60) × 1000, about a minute beyond the host's own
    // limit, which thus gets to act first.
    EXPECT_TRUE(host.waitForFinished((hostTimeoutSeconds(arguments) + 60) * 1000));
    HostRun run;
    // A crashed host gives -1, which can't be mistaken for one of its own exit codes.
    run.exitCode = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    // The plug-in's log shares the output.
    static const QRegularExpression reportLine("^(plugin|alert|url|window|item|shown): ");
    for (const QString& line : QString::fromUtf8(host.readAllStandardOutput()).split('\n')) {
        // Lines with another beginning, such as log entries, are left out of the report.
        if (reportLine.match(line).hasMatch())
            run.report.push_back(line.toStdString());
    }
    run.errors = QString::fromUtf8(host.readAllStandardError());
    return run;
}

std::vector<std::string> reportLines(const HostRun& run, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& line : run.report) {
        // Searching backwards from position 0 can match only at the start of the line.
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    }
    return found;
}

QString pluginWithoutApplication()
{
    return copyPlugin(newFolder());
}

QString pluginInBundle(const QString& application)
{
    const QString bundle = newFolder() + "/Folvane 3.app";
    QDir().mkpath(bundle + "/Contents/MacOS");
    if (!application.isEmpty()) {
        EXPECT_TRUE(QFile::link(application, bundle + "/Contents/MacOS/Folvane"));
    }
    // The plug-in lies in Resources, beside the MacOS folder that holds the link to the
    // application.
    return copyPlugin(bundle + "/Contents/Resources");
}

QString pluginWithScriptedPeer(const QStringList& steps)
{
    QFile script(peerFile("peer-script.txt"));
    // Opening for writing empties the file, so the steps of an earlier script don't remain. It is
    // closed on return, before a host can start the peer.
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write((steps.join('\n') + '\n').toUtf8());
    return pluginInBundle(SCRIPTED_PEER);
}

std::vector<std::string> peerReplies()
{
    QFile file(peerFile("peer-replies.txt"));
    std::vector<std::string> replies;
    // No file means that the peer recorded nothing, which is an empty list and no error.
    if (!file.open(QIODevice::ReadOnly))
        return replies;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The newline after the last reply leaves an empty piece at the end.
        if (!line.isEmpty())
            replies.push_back(QByteArray::fromBase64(line).toStdString());
    }
    return replies;
}

QString onePagePdf(const char* name)
{
    return QString::fromStdString(
        mupdf::test::writeTempFile(name, mupdf::test::buildPdf(mupdf::test::pageTree({"/MediaBox [0 0 100 50]"}))));
}

} // namespace acrohost::program_test
