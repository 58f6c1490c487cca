#include "tests/plugin/HostSession.h"

#include "plugin/HostFrame.h"
#include "plugin/HostTableBinding.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <gtest/gtest.h>

namespace acrohost::test {

HostSession::HostSession()
{
    const bool bound = acrobat::sdk::bindHostTables(m_host.addExtension("test plug-in"), &Host::lookupTable);
    EXPECT_TRUE(bound);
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
    ASFileSysReleasePath(ASGetDefaultFileSys(), name);
    return document;
}

std::string raiseMessage(const std::function<void()>& body)
{
    std::string message = "no raise";
    acrobat::runInHostFrame(body, [&] { message = acrobat::debug::GetCurrentExceptionMessageString(); });
    return message;
}

} // namespace acrohost::test
