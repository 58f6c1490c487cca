/*
 * Checks the installer presenter's list, error texts and signal order against bundles and links
 * laid out on disk. Tests on PresenterList only read and toggle the list, while those on Presenter
 * call install(), which writes a plan to a temporary file and starts the program set through
 * setProgramPath(). What came of a run is read back from the presenter, the child's own log and
 * the links on disk. The program path and the environment variables belong to the whole process,
 * so each test arranges them before install() is called.
 */
#include "application/Installer/InstallerPresenter.h"
#include "application/Installer/PluginLink.h"
#include "tests/application/Installer/AcrobatLayout.h"
#include "tests/application/Presets/LogLines.h"
#include "tests/support/QStringPrinting.h"

#include "basics/ProgramPath.h"
#include "basics/StandardFolders.h"
#include "basics/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Keeps the order of the rows, so index i here is the index that toggle(i, ...) takes. A row
// without the "installed" key would read as false, as an invalid QVariant does.
QList<bool> installedStates(const InstallerPresenter& presenter)
{
    QList<bool> states;
    for (const QVariant& row : presenter.acrobats())
        states.append(row.toMap().value("installed").toBool());
    return states;
}

// Worked out at each call instead of being kept, since one test moves XDG_DATA_HOME and then
// expects the path to begin with the new folder.
QString childLogPath()
{
    return appDataLocation() + "/logs/installation-plugin-3.txt";
}

// The presenter's signals by name, in order.
struct SignalLog
{
    // The connections hold this and last as long as the presenter, so the log must stay where it
    // was constructed and outlive the last signal.
    explicit SignalLog(InstallerPresenter& presenter)
    {
        QObject::connect(&presenter, &InstallerPresenter::acrobatsChanged, [this] { names.append("acrobats"); });
        QObject::connect(&presenter, &InstallerPresenter::errorTitleChanged, [this] { names.append("errorTitle"); });
        QObject::connect(&presenter, &InstallerPresenter::errorDescriptionChanged,
                         [this] { names.append("errorDescription"); });
    }
    QStringList names;
};

using PresenterList = installer_test::AcrobatLayout;

// The presenter runs the built program's installer mode; directly as root, as CI runs.
class Presenter : public installer_test::AcrobatLayoutAsRoot
{
protected:
    void SetUp() override
    {
        AcrobatLayoutAsRoot::SetUp();
        // install() takes its child from this path; a test may replace it afterwards, as the one
        // with the failing script does.
        setProgramPath(FOLVANE_PROGRAM);
    }
    void TearDown() override { setProgramPath({}); }
};

} // namespace

TEST_F(PresenterList, ListsTheAcrobatsFound)
{
    const QString dc = addBundle("Adobe Acrobat DC/Acrobat.app", "23.1");
    addBundle("Adobe Acrobat 2020/Acrobat.app", "20.0");
    // DC alone gets a link, so its row must read true and the 2020 row false.
    QFile::link(pluginBundlePath(), pluginLink("DC"));

    const InstallerPresenter presenter;
    ASSERT_EQ(presenter.acrobats().size(), 2);
    EXPECT_EQ(presenter.acrobats().first().toMap(),
              (QVariantMap{{"name", "Acrobat 23.1"}, {"path", dc}, {"installed", true}, {"platform", QString()}}));
    EXPECT_EQ(installedStates(presenter), (QList<bool>{true, false}));
    EXPECT_TRUE(presenter.errorTitle().isEmpty());
    EXPECT_TRUE(presenter.errorDescription().isEmpty());
}

TEST_F(PresenterList, ToggleChangesOnlyWhatDiffers)
{
    addBundle("Adobe Acrobat DC/Acrobat.app", "23.1");
    InstallerPresenter presenter;
    SignalLog signalLog(presenter);

    // Three calls that change nothing: row 0 is false already, -1 lies before the list, and 1 is
    // one past the end of a list with one row.
    presenter.toggle(0, false);
    presenter.toggle(-1, true);
    presenter.toggle(1, true);
    EXPECT_TRUE(signalLog.names.isEmpty());
    EXPECT_EQ(installedStates(presenter), QList<bool>{false});

    presenter.toggle(0, true);
    EXPECT_EQ(signalLog.names, QStringList{"acrobats"});
    EXPECT_EQ(installedStates(presenter), QList<bool>{true});
}

TEST_F(Presenter, AnEmptyListStillRunsTheChild)
{
    InstallerPresenter presenter;
    SignalLog signalLog(presenter);
    presets_test::LogLines log;

    EXPECT_TRUE(presenter.install());
    EXPECT_EQ(presenter.errorTitle(), "");
    EXPECT_EQ(presenter.errorDescription(), "");
    // Both error signals come even after a success that leaves the texts empty, and they follow
    // the one for the list.
    EXPECT_EQ(signalLog.names, (QStringList{"acrobats", "errorTitle", "errorDescription"}));

    const QStringList lines = log.entries();
    ASSERT_EQ(lines.size(), 3);
    const QString planLine = "INFORMATION: Installation instructions stored to: ";
    ASSERT_TRUE(lines[0].startsWith(planLine));
    // The temporary file's name can't be known beforehand, so it is cut from the entry behind the
    // fixed words.
    const QString planPath = lines[0].mid(planLine.size());
    EXPECT_EQ(QFileInfo(planPath).path(), QDir::tempPath());
    EXPECT_EQ(lines[1], "INFORMATION: Log file is saved to: " + childLogPath());
    EXPECT_EQ(lines[2], "INFORMATION: Running child process with extra privileges");
    // The plan lived only for the run.
    EXPECT_FALSE(QFileInfo::exists(planPath));
    // This line stands in the child's own log, so it proves that the child ran to its end and was
    // not merely announced.
    EXPECT_TRUE(
        QString::fromUtf8(aux::readWholeFile(childLogPath())).contains("Installation done. Number of errors: 0"));
}

TEST_F(Presenter, AfterInstallingTheListShowsTheLinksOnDisk)
{
    addBundle("Adobe Acrobat DC/Acrobat.app", "23.1");
    addBundle("Adobe Acrobat 2020/Acrobat.app", "20.0");
    const QString dc = pluginLink("DC");
    const QString v2020 = pluginLink("2020");
    // DC starts with a link to some other copy, so switching row 0 off has something to remove,
    // while 2020 starts without a link.
    QFile::link("/elsewhere/Folvane.acroplugin", dc);

    InstallerPresenter presenter;
    presenter.toggle(0, false);
    presenter.toggle(1, true);
    EXPECT_TRUE(presenter.install());
    EXPECT_EQ(installedStates(presenter), (QList<bool>{false, true}));
    EXPECT_FALSE(existsOrIsLink(dc));
    EXPECT_EQ(linkTarget(v2020), bundledPlugin());
}

TEST_F(Presenter, PlanAndLogPathsWithBlanksAndQuotesReachTheChild)
{
    // The name holds what a shell would split, unquote or expand. The plan lies below it through
    // TMPDIR and the log through XDG_DATA_HOME, so both paths must reach the child unchanged.
    const QString awkward = QDir::temp().filePath("a b 'single' \"double\" $HOME");
    QDir().mkpath(awkward + "/tmp");
    QDir().mkpath(awkward + "/data");
    qputenv("XDG_DATA_HOME", QFile::encodeName(awkward + "/data"));
    addBundle("Adobe Acrobat 2020/Acrobat.app", "20.0");
    const QString link = pluginLink("2020");
    // QDir::temp() follows TMPDIR and the bundles lie there, so the variable is moved only once
    // the bundle is in place.
    qputenv("TMPDIR", QFile::encodeName(awkward + "/tmp"));

    InstallerPresenter presenter;
    presenter.toggle(0, true);
    EXPECT_TRUE(presenter.install()) << presenter.errorDescription().toStdString();
    EXPECT_TRUE(childLogPath().startsWith(awkward));
    EXPECT_TRUE(QString::fromUtf8(aux::readWholeFile(childLogPath())).contains("Installing " + link + "... OK"));
    EXPECT_TRUE(existsOrIsLink(link));
}

TEST_F(Presenter, AFailedRunShowsItsTextsAndTheRealState)
{
    addBundle("Adobe Acrobat 2020/Acrobat.app", "20.0");
    pluginLink("2020");
    const QString script = QDir::temp().filePath("failing installer");
    aux::writeWholeFile(script, "#!/bin/sh\nexit 2\n");
    // The script needs both rights: execute to be started, and read for /bin/sh to load it.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner);
    setProgramPath(script);

    InstallerPresenter presenter;
    presenter.toggle(0, true);
    // Connected after the toggle, so that the signals recorded are those of install() alone.
    SignalLog signalLog(presenter);
    EXPECT_FALSE(presenter.install());
    EXPECT_EQ(presenter.errorTitle(), "Fatal error");
    // The toggle had set the row to true. It is false again because no link was made: the list
    // follows the disk after a failed run too.
    EXPECT_EQ(installedStates(presenter), QList<bool>{false});
    EXPECT_EQ(signalLog.names, (QStringList{"acrobats", "errorTitle", "errorDescription"}));
}

TEST_F(Presenter, WithoutATemporaryFileNothingRuns)
{
    addBundle("Adobe Acrobat 2020/Acrobat.app", "20.0");
    const QString link = pluginLink("2020");
    presets_test::LogLines log;
    // No file can be made inside a file, not even by root.
    const QString file = QDir::temp().filePath("a file");
    aux::writeWholeFile(file, "");
    qputenv("TMPDIR", QFile::encodeName(file));

    InstallerPresenter presenter;
    presenter.toggle(0, true);
    SignalLog signalLog(presenter);
    EXPECT_FALSE(presenter.install());
    EXPECT_EQ(presenter.errorTitle(), "Unable to install extensions.");
    EXPECT_EQ(presenter.errorDescription(), "Please contact the developers.");
    // No "acrobats" here: the run ends before a child starts, so the list is left alone and row 0
    // keeps the toggled true although no link exists.
    EXPECT_EQ(signalLog.names, (QStringList{"errorTitle", "errorDescription"}));
    EXPECT_EQ(log.entries(), QStringList{"ERROR: Can't install extensions: failed to create a temporary file"});
    EXPECT_EQ(installedStates(presenter), QList<bool>{true});
    EXPECT_FALSE(existsOrIsLink(link));
}
