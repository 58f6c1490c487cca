#pragma once

#include <string>

// Where the plug-in lies and where it finds the application.
namespace platform::path {

// The folder that holds the plug-in's own file, links resolved.
std::string bundlePath();

// The application's executable for the plug-in's own file.
std::string folvaneExecutablePath();

// The application's executable for a plug-in file, links resolved first:
// inside an application bundle's Contents/Resources folder, that bundle's
// executable, whatever the bundle's name; elsewhere the one of
// "Folvane 3.app" beside the plug-in.
std::string folvaneExecutablePathFor(const std::string& pluginFile);

} // namespace platform::path
