// folvane_screenshots [--language=<name>] <source PDF> <preset> <output folder> [picture...]
// Starts the program on the job as the interface tests do and writes one PNG
// picture of the main window per state of ScreenStates.cpp into the folder;
// only the pictures named, when some are. With a language, as the Language
// menu names it, the program starts in that interface. The job is a copy of the source in
// the Documents folder of a sample home (SampleHome.h), so that a picture
// shows the same paths wherever and whenever it is taken.
// On an X display (such as Xvfb) the menus show the desktop's standard keys,
// which the offscreen platform does not know.
#include "UserInterface/QMLController.h"
#include "tests/UserInterface/Fixture/MenuDriving.h"
#include "tests/UserInterface/Fixture/PopupDriving.h"
#include "tests/UserInterface/Fixture/ProgramRun.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tools/screenshots/SampleHome.h"
#include "tools/screenshots/ScreenStates.h"
#include "tools/screenshots/StillWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

// The name of the job's PDF in the sample's Documents folder.
const char jobName[] = "Paper Ink and Fold.pdf";

std::vector<const screenshots::ScreenState*> statesNamed(const QStringList& pictures)
{
    std::vector<const screenshots::ScreenState*> chosen;
    for (const screenshots::ScreenState& state : screenshots::screenStates()) {
        if (pictures.isEmpty() || pictures.contains(QLatin1String(state.file)))
            chosen.push_back(&state);
    }
    for (const QString& picture : pictures) {
        const bool known = std::any_of(chosen.begin(), chosen.end(),
                                       [&](const screenshots::ScreenState* state) { return picture == state->file; });
        if (!known)
            throw std::runtime_error("there is no picture " + picture.toStdString());
    }
    return chosen;
}

QString copyIntoDocuments(const QString& pdf)
{
    const QString copy = QDir(screenshots::sampleDocuments()).filePath(QLatin1String(jobName));
    if (!QFile::copy(pdf, copy))
        throw std::runtime_error("cannot copy " + pdf.toStdString());
    return copy;
}

void takePictures(const QString& language, const QString& pdf, const QString& preset, const QDir& folder,
                  const QStringList& pictures)
{
    const std::vector<const screenshots::ScreenState*> states = statesNamed(pictures);
    interface_test::ProgramStart start;
    start.pdf = copyIntoDocuments(pdf);
    start.preset = preset;
    start.language = language;
    start.rasterCopies = false;
    interface_test::ProgramRun run(start);
    // A blinking cursor would make no two pictures alike.
    QApplication::setCursorFlashTime(0);
    // A picture of the empty window is no picture of the job.
    if (!declarative::QMLController::instance().hasWorkingDocument())
        throw std::runtime_error("the program did not open " + pdf.toStdString());
    if (!QDir().mkpath(folder.path()))
        throw std::runtime_error("cannot make the folder " + folder.path().toStdString());
    for (const screenshots::ScreenState* state : states) {
        state->show();
        const QImage picture = state->picture ? state->picture() : screenshots::stillWindow();
        interface_test::closeMenus();
        if (interface_test::shownPopup() && !interface_test::closeShownPopup())
            throw std::runtime_error(std::string("the popup of ") + state->file + " does not close");
        if (state->leave)
            state->leave();
        if (!picture.save(folder.filePath(QString::fromLatin1(state->file)), "PNG"))
            throw std::runtime_error(std::string("cannot write ") + state->file);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray languageOption = "--language=";
    QString language;
    int first = 1;
    if (argc > 1 && QByteArray(argv[1]).startsWith(languageOption)) {
        language = QString::fromUtf8(QByteArray(argv[1]).mid(languageOption.size()));
        ++first;
    }
    if (argc - first < 3) {
        std::fprintf(stderr, "Usage: %s [--language=<name>] <source PDF> <preset> <output folder> [picture...]\n",
                     argv[0]);
        return 2;
    }
    // Absolute before the run's own home and temporary folders are made.
    const QString pdf = QFileInfo(QString::fromLocal8Bit(argv[first])).absoluteFilePath();
    const QString preset = QFileInfo(QString::fromLocal8Bit(argv[first + 1])).absoluteFilePath();
    const QDir folder(QFileInfo(QString::fromLocal8Bit(argv[first + 2])).absoluteFilePath());
    QStringList pictures;
    for (int index = first + 3; index < argc; ++index)
        pictures.append(QString::fromLocal8Bit(argv[index]));
    try {
        screenshots::enterSampleHome();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "No screenshots: %s\n", failure.what());
        return 1;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    folvane::test::IsolatedEnvironment environment;
    screenshots::useSampleHome();
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    else if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    try {
        takePictures(language, pdf, preset, folder, pictures);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "No screenshots: %s\n", failure.what());
        return 1;
    }
    return 0;
}
