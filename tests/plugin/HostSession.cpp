/*
 * Implements the helpers that the plug-in tests share. Constructing a HostSession binds the
 * plug-in's function tables to a host; the functions for documents, raises and streams call
 * through those tables and need a live session. The others turn host state or a thrown error into
 * plain text for comparison.
 */
#include "tests/plugin/HostSession.h"

#include "plugin/AcrobatAPI/CosStream.h"
#include "plugin/HostFrame.h"
#include "plugin/HostTableBinding.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace acrohost::test {

HostSession::HostSession()
{
    const bool bound = acrobat::sdk::bindHostTables(m_host.addExtension("test plug-in"), &Host::lookupTable);
    // ASSERT_TRUE cannot be used in a constructor, so a failed binding is reported and the test
    // carries on.
    EXPECT_TRUE(bound);
}

std::string windowTitles(const Host& host)
{
    // Two windows, the first in front and key, give "A front key; B; ", with the separator after
    // the last one too.
    std::string result;
    for (const Host::Window& window : host.windows())
        result += window.title + (window.front ? " front" : "") + (window.key ? " key" : "") + "; ";
    return result;
}

std::vector<std::string> alertTexts(const Host& host)
{
    std::vector<std::string> result;
    for (const Alert& alert : host.alerts())
        result.push_back(alert.title + ": " + alert.text);
    return result;
}

PDDoc openPdf(const QByteArray& pdf, const char* fileName)
{
    return openPath(mupdf::test::writeTempFile(fileName, pdf));
}

PDDoc openPath(const std::string& path)
{
    const ASPathName name =
        ASFileSysCreatePathName(ASGetDefaultFileSys(), ASAtomFromString("POSIXPath"), path.c_str(), nullptr);
    const PDDoc document = PDDocOpen(name, ASGetDefaultFileSys(), nullptr, false);
    // The path name is needed only for opening and is released here; the document stays open for
    // the caller.
    ASFileSysReleasePath(ASGetDefaultFileSys(), name);
    return document;
}

std::string raiseMessage(const std::function<void()>& body)
{
    std::string message = "no raise";
    // The message describes the exception being handled, so it has to be fetched inside the
    // handler. If body raises nothing, the initial text remains.
    acrobat::runInHostFrame(body, [&] { message = acrobat::debug::GetCurrentExceptionMessageString(); });
    return message;
}

std::string decodedStream(CosObj stream)
{
    std::ostringstream data;
    acrobat::cos::stream(stream, true).readRawBytes(data);
    return data.str();
}

std::string failureText(const std::function<void()>& body)
{
    try {
        // Only std::runtime_error and its subclasses become text; a std::invalid_argument, for
        // example, passes on to the test.
        body();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no failure";
}

} // namespace acrohost::test
