#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace acrohost::program_test {

struct HostRun
{
    int exitCode = -1;
    // The report's lines.
    std::vector<std::string> report;
    QString errors;
};

// Report lines of an "Impose..." run: the item enabled once the run is over,
// and the progress window, which shows no title.
inline const std::string runEnabled = "item: FVV3:Menu:Run \"Impose...\" enabled";
inline const std::string progressWindow = "window: \"\"";

// The report's lines that begin with prefix, such as "alert: ".
std::vector<std::string> reportLines(const HostRun& run, const std::string& prefix);

// The built acrohost run to its end with the arguments, in the test's
// environment; given up a minute after the host's own --timeout.
HostRun runHost(const QStringList& arguments);

// A copy of the built plug-in file alone in a new folder: no application
// lies where it looks for one.
QString pluginWithoutApplication();

// A copy of the built plug-in file inside a new "Folvane 3.app" whose
// application is a link to `application`, or which has none when it is empty.
QString pluginInBundle(const QString& application);

// A copy of the built plug-in file inside a new "Folvane 3.app" whose
// application is the scripted peer, which will play these steps (see
// peer/ScriptedPeer.cpp).
QString pluginWithScriptedPeer(const QStringList& steps);

// The replies the scripted peer received, decoded.
std::vector<std::string> peerReplies();

// A one-page PDF, written to a new temporary file.
QString onePagePdf(const char* name);

} // namespace acrohost::program_test
