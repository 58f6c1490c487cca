#include "tools/acrohost/program/Options.h"
#include "tools/acrohost/program/Run.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    // Runs without a display, as on servers.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    using namespace acrohost::program;
    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "acrohost: " << e.what() << "\n" << usage << std::endl;
        return failed;
    }
    // Before the plug-in's windows, which use the host's Qt. Qt sees none of
    // the options: it has a "--plugin" of its own.
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    try {
        return run(options, std::cout);
    } catch (const std::exception& e) {
        std::cerr << "acrohost: " << e.what() << std::endl;
    }
    return failed;
}
