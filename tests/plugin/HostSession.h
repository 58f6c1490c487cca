#pragma once

#include "plugin/sdk/HFT.h"
#include "tools/acrohost/Host.h"

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

namespace acrohost::test {

// A running host with the plug-in's tables bound to it, as a loaded plug-in
// has them.
class HostSession
{
public:
    HostSession();

    Host& host() { return m_host; }

private:
    Host m_host;
};

// The viewer's windows as "title[ front][ key]; " each, in the order opened.
std::string windowTitles(const Host& host);

// The host's alerts, each as "<title>: <text>".
std::vector<std::string> alertTexts(const Host& host);

// Opens the file in the host.
PDDoc openPath(const std::string& path);

// Writes the PDF to a new temporary file and opens it in the host.
PDDoc openPdf(const QByteArray& pdf, const char* fileName = "source.pdf");

// What body raised, as the plug-in's frame handler describes it; "no raise"
// when it raised nothing.
std::string raiseMessage(const std::function<void()>& body);

// A stream's data with its filters applied.
std::string decodedStream(CosObj stream);

// The text of the std::runtime_error body threw; "no failure" when it threw none.
std::string failureText(const std::function<void()>& body);

} // namespace acrohost::test
