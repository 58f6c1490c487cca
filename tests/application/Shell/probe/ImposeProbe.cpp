// A command-line imposition driven through the application controller: the
// program started in-process with the arguments given, then the source opened,
// the run's preset loaded and every sheet imposed into the output.
//
//   impose_probe <preset> <program arguments, ending with in.pdf out.pdf>
//
// Prints "imposed" and ends with 0 unless an error event ends the run first.
#include "application/Shell/AppController.h"
#include "application/Shell/Application.h"
#include "application/Shell/ProgramEntry.h"
#include "application/Shell/StartupOptions.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    const QString preset = QString::fromLocal8Bit(argv[1]);
    std::vector<char*> programArguments{argv[0]};
    programArguments.insert(programArguments.end(), argv + 2, argv + argc);
    int programArgumentCount = static_cast<int>(programArguments.size());
    const std::shared_ptr<Application> application = createApplication(programArgumentCount, programArguments.data());

    const QStringList files = StartupOptions::instance().parser()->filenames();
    AppController& controller = AppController::instance();
    controller.openSourceDocument(files.at(0));
    controller.loadPreset(preset);
    controller.imposeWholeDocumentConsole(files.at(1));
    std::cout << "imposed" << std::endl;
    return 0;
}
