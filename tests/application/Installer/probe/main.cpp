// The program's installer mode as the presenter's tests run it in a child:
//
//   installer_child --install-plugins=<plan> --log-file=<log>
//
// Stands in for the Folvane program until its entry carries the mode.
#include "application/Installer/InstallerModes.h"
#include "toolbox/logger/log.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString optionValue(const QStringList& arguments, const QString& name)
{
    const QString prefix = "--" + name + "=";
    for (const QString& argument : arguments) {
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    toolbox::logger::log::instance().initialize(optionValue(arguments, "log-file").toStdString());
    return installPluginsFromPlan(optionValue(arguments, "install-plugins"));
}
