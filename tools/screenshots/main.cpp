// folvane_screenshots <source PDF> <preset> <output folder>
// Starts the program on the job as the interface tests do and writes one PNG
// picture of the main window per state of ScreenStates.cpp into the folder.
// On an X display (such as Xvfb) the menus show the desktop's standard keys,
// which the offscreen platform does not know.
#include "UserInterface/QMLController.h"
#include "tests/UserInterface/Fixture/MenuDriving.h"
#include "tests/UserInterface/Fixture/PopupDriving.h"
#include "tests/UserInterface/Fixture/ProgramRun.h"
#include "tests/UserInterface/Fixture/WindowPictures.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tools/screenshots/ScreenStates.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

void takePictures(const QString& pdf, const QString& preset, const QDir& folder)
{
    interface_test::ProgramStart start;
    start.pdf = pdf;
    start.preset = preset;
    interface_test::ProgramRun run(start);
    // A picture of the empty window is no picture of the job.
    if (!declarative::QMLController::instance().hasWorkingDocument())
        throw std::runtime_error("the program did not open " + pdf.toStdString());
    if (!QDir().mkpath(folder.path()))
        throw std::runtime_error("cannot make the folder " + folder.path().toStdString());
    for (const screenshots::ScreenState& state : screenshots::screenStates()) {
        state.show();
        const QImage picture = state.picture ? state.picture() : interface_test::grabWindow();
        interface_test::closeMenus();
        if (interface_test::shownPopup() && !interface_test::closeShownPopup())
            throw std::runtime_error(std::string("the popup of ") + state.file + " does not close");
        if (state.leave)
            state.leave();
        if (!picture.save(folder.filePath(QString::fromLatin1(state.file)), "PNG"))
            throw std::runtime_error(std::string("cannot write ") + state.file);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "Usage: %s <source PDF> <preset> <output folder>\n", argv[0]);
        return 2;
    }
    // Absolute before the run's own home and temporary folders are made.
    const QString pdf = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString preset = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const QDir folder(QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath());
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    folvane::test::IsolatedEnvironment environment;
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    else if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    try {
        takePictures(pdf, preset, folder);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "No screenshots: %s\n", failure.what());
        return 1;
    }
    return 0;
}
